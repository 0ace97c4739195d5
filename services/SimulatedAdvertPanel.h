#pragma once
// Draws the desktop's simulated adverts: while a full-screen advert shows, a dark panel over
// everything with the label "Advertisement (simulated)", the seconds left of a rewarded one
// and a close button ("AdvertClose", so scripted runs can tap it); each showing banner as a
// labelled strip where the banner sits. The panel takes every tap, as a phone's advert does.
// Made by the advertising manager when its SDK has such a view; lives on the service
// container, so it outlasts scenes.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/core/AgentObject.h"

namespace Vorn::ADS {

class SimulatedAdvertPanel : public AgentObject<SimulatedAdvertPanel> {
public:
    // Above the service canvas and its fade: a phone draws its adverts over everything.
    static constexpr int sortOrder = 32767;

    void Update() override;

private:
    void OnAgentAwake() override;
    Engine::Entity& Strip();

    Engine::Ref<Engine::Entity> canvas_;
    Engine::Ref<Engine::Entity> fullscreen_;
    Engine::Ref<Engine::Text> label_;
    std::vector<Engine::Ref<Engine::Entity>> banners_;
};

}  // namespace Vorn::ADS
