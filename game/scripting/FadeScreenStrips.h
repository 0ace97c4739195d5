#pragma once
// The game's part of the loading screen. The fade layer ("FadeScreen") is the framework's and
// knows no game types, so the strips that run while a scene loads (a `LoadScreenController`
// over a progress strip and a strip of patients) live in their own template. This component,
// kept on the persistent systems object, hears the fade begin to darken and adds one copy of
// that template to the layer as one of its loading widgets: the layer then shows and hides the
// strips with its others, and they move while the screen is dark.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "framework/scenes/IFadeCallbackReceiver.h"

namespace Velmora::UI {

class FadeScreenStrips : public Engine::Behaviour, public Vorn::IFadeCallbackReceiver {
public:
    static constexpr const char* kDefaultTemplate = "FadeScreen/LoadingStrips";
    std::string m_template = kDefaultTemplate;

    // The strips of the current fade layer, null before the first fade.
    Engine::Entity* strips() const { return m_strips.Get(); }

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Entity> m_strips;
    bool m_reportedMissing = false;
};

}  // namespace Velmora::UI
