#pragma once
// One scene transition: configured by fluent calls in the frame it is requested, started by
// the scene loader in the next frame, used once. The default kind is TransitionHandlerMain;
// SceneLoaderBase applies them (SwitchToScene, SwitchViaEmpty, SimulateTransition).
//
//   SceneLoaderBase::SwitchToScene("Map")->FadeInDuration(1.0f).VisibleLoading(false);
//
// A refused request returns null, so check the result before chaining. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/math/Color.h"
#include "framework/scenes/ISceneOffer.h"

namespace Vorn::SceneManagement {

class SceneLoaderBase;

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr uint8_t loadStateAwake = 0;
    static constexpr uint8_t loadStateWaitOfPrepare = 1;
    static constexpr uint8_t loadStatePrepare = 2;
    // How long a transition waits for a full-screen advert to report its end before it
    // goes on without it (real seconds).
    static inline float advert_wait_timeout = 60.0f;

    // A duration below 0 takes the settings' transition duration, for both fades.
    TransitionHandler(std::string target, float duration);
    virtual ~TransitionHandler() = default;
    TransitionHandler(const TransitionHandler&) = delete;
    TransitionHandler& operator=(const TransitionHandler&) = delete;

    float fade_out_duration = 0.0f;
    float fade_in_duration = 0.0f;
    float animation_duration = 0.0f;  // least time from the load step's start to the end of the load
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    Engine::Color fade_color = Engine::Color::Clear();  // transparent: the fade layer's own colour
    std::string target_scene;
    uint8_t loadState = loadStateAwake;
    bool allow_done_transition = true;  // the activation gate
    std::optional<Engine::RoutineHandle> loadAction;  // set once loading began: the handler is used

    // ---- configuration, each returning the handler ----
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& FadeColor(Engine::Color color);
    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& HandleILoadable(bool handle);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    virtual TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
    TransitionHandler& AnimationDuration(float duration);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    // Aborts the running transition: its load stops and the screen becomes visible at once.
    static void Stop();

    // The handler's class name as log lines show it.
    std::string ClassName() const;
    bool IsCompleted() const { return completed_; }

protected:
    friend class SceneLoaderBase;

    virtual void PrepareTransition() = 0;
    // An offer that redirected this transition has finished its scene.
    virtual void CompleteOffer(ISceneOffer& /*offer*/) {}
    virtual Engine::Routine LoadAction() = 0;
    // Fades out and uninstalls the handler; a new request is accepted from then on.
    virtual void Complete();

    // Accepts the handler for the next frame, or logs why not.
    bool IsValid();
    void NextFrameInit();
    // Starts the load routine on the persistent runner unless it started already.
    void ContinueLoad();
    // Checks the offers and goes on with the load, at once or once the advert closed.
    OfferReply CheckAllOffers(const std::string& current_scene, std::function<void()> onAdvert = nullptr);
    // Continues once the full-screen advert reports its end, it is already hidden, or the
    // wait timed out. `showAdvert` runs after the subscription, before the state is read.
    void WaitForAdvertEnd(std::function<void()> then, std::function<void()> showAdvert = nullptr);
    // Starts loading the target (falling back to the first scene), applies the gate and the
    // least duration, reports the progress through `progress` until the load is done.
    // Leaves `operation` null when not even the first scene could load (reported).
    Engine::Routine LoadTargetScene(std::shared_ptr<TransitionHandler> self,
                                    std::shared_ptr<Engine::SceneLoadOperation>& operation, double startTime,
                                    std::function<float(float)> progress);
    // The scene cannot load and is the first scene: a clear error with a retry.
    void ReportMissingFirstScene();

    bool completed_ = false;

private:
    bool StartLoad(std::shared_ptr<Engine::SceneLoadOperation>& operation, Engine::LoadSceneMode mode);
};

}  // namespace Vorn::SceneManagement
