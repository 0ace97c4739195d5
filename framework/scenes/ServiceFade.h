#pragma once
// The full-screen fade layer that covers the screen during scene transitions (and video
// playback). One fade job at a time moves the layer's opacity over a duration in real time,
// so fades run while the game's time scale is 0. Listeners hear when the screen begins to get
// dark and when it is fully visible again; the loading widgets on the layer are shown and
// hidden with it. Main thread only.
//
//   ServiceFade::FadeScreen(1.0f, 0.5f, [] { /* covered */ });
//   ServiceFade::FadeScreen(0.0f, 0.5f, nullptr, Engine::Color::Black());
//
// The layer is the service agent made on first use from the resource template "FadeScreen",
// as the first child of the service canvas: a canvas group (the opacity) and a full-screen
// graphic (the colour); it starts hidden and is active only while it covers something. Without the template every fade calls back at once and still tells the
// listeners.
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/core/AgentObject.h"
#include "framework/scenes/IFadeCallbackReceiver.h"

namespace Vorn {

class ServiceFade : public AgentObject<ServiceFade> {
public:
    static constexpr const char* prefab_path = "FadeScreen";

    // Fades with the layer's own colour.
    static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, std::function<void()> callback);
    // A transparent colour (0,0,0,0) means the layer's own colour. Returns the fade's routine,
    // or no handle when the fade finished at once. A running fade is finished first (its
    // callback runs) with a warning.
    static Engine::RoutineHandle FadeScreen(float target_alpha, float duration, std::function<void()> callback,
                                            Engine::Color background_color);
    // Finishes a running fade and sets the opacity directly: no notices, no (de)activation.
    static void SetAlpha(float target_alpha);
    // The layer's opacity now; 0 without a layer.
    static float GetAlpha();
    static bool IsFading() { return fadeJob != nullptr; }
    static void ShowLoadingUI();
    static void HideLoadingUI();

    static void AddReceiver(IFadeCallbackReceiver* receiver);
    static void RemoveReceiver(IFadeCallbackReceiver* receiver);
    template <class T>
    static T* FindReceiver() {
        for (auto& entry : fade_receivers)
            if (entry.IsAlive())
                if (auto* found = dynamic_cast<T*>(entry.receiver)) return found;
        return nullptr;
    }
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(fade_receivers, [](const Receiver& entry) { return dynamic_cast<T*>(entry.receiver) != nullptr; });
    }

    // Older forms: fade to 0 when `open`, else to 1; the form with a group does nothing.
    static void SceneTransition(bool open, std::function<void()> callback, float fade_time);
    static void SceneTransition(bool open, std::function<void()> callback, Engine::CanvasGroup* fade_group,
                                float fade_time);

    // Forgets the running fade and every listener (a new runtime, tests).
    static void ResetState();

    Engine::Ref<Engine::CanvasGroup> fade_group;  // its alpha is the fade's
    std::vector<Engine::Ref<Engine::Entity>> children;
    Engine::Ref<Engine::Graphic> background;  // its colour is the fade's colour
    Engine::Color default_color;

private:
    struct Receiver {
        IFadeCallbackReceiver* receiver = nullptr;
        // Set when the receiver is an engine Object, so a destroyed one is skipped.
        std::weak_ptr<Engine::detail::LifeToken> token;
        bool isObject = false;
        bool IsAlive() const;
    };
    struct FadeJob {
        float multiplier = 0.0f;
        float alpha = 0.0f;
        Engine::Ref<Engine::CanvasGroup> target;
        std::function<void()> callback;
        Engine::RoutineHandle job;
        bool finished = false;
    };

    void OnAgentAwake() override;

    static bool CheckLayer();
    static void FinishRunningJob();
    static void Arrive(const std::shared_ptr<FadeJob>& job);
    static Engine::Routine RunJob(std::shared_ptr<FadeJob> job);
    static void CallBack(std::function<void()> callback);
    static void TellBeganToGetDark();
    static void TellBecameFullyVisible();
    static void Tell(bool dark);
    static void SetLayerActive(bool active);

    static inline std::vector<Receiver> fade_receivers;
    static inline std::shared_ptr<FadeJob> fadeJob;
};

namespace Linker {
// The same component under a second name authored data may use.
class ServiceFade : public Vorn::ServiceFade {};
}  // namespace Linker

}  // namespace Vorn
