#pragma once
// The two hosts on the win window: each plays its first animation once, then loops its idle.
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"

namespace Velmora {

class DentistPanelCharacter : public Engine::Behaviour {
public:
    void Init();

    bool _startOnAwake = false;
    bool _startOnStart = false;
    Engine::Ref<Engine::SkeletonGraphic> _dravo;
    Engine::Ref<Engine::SkeletonGraphic> _quibb;
    std::string _firstAnimation;
    std::string _idleAnimation;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::TrackEntry> Greet(Engine::SkeletonGraphic* host);
    void Release(Engine::Ref<Engine::TrackEntry>& entry);

    Engine::Ref<Engine::TrackEntry> _trackEntryDravo;
    Engine::Ref<Engine::TrackEntry> _trackEntryQuibb;
    Engine::Event<Engine::TrackEntry&>::Handler idleAfterwards_;
};

}  // namespace Velmora
