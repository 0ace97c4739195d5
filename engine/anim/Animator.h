#pragma once
// Runs an authored state machine (AnimatorController) on its entity: parameters set from
// game code pick transitions, states play clips on the entity and its children, and
// behaviours on the same entity hear which state was entered and left.
//
// Each frame, in the Animation phase: the current state's time advances (scaled or unscaled,
// times the animator's and the state's speed); then at most one transition is taken ("Any"
// transitions first, then the current state's, in authored order); then the pose is written.
// Taking a transition switches the current state at once (exit handlers and StateExited for
// the old state, then enter handlers for the new one) and cross-fades the pose over the
// transition's duration; no other transition is taken while a cross-fade runs.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationHook.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

class Animator;

// Behaviours on the animator's entity that implement this hear every state change, in
// component order. A handler that throws is logged; the others still run.
class IAnimatorStateHandler {
public:
    virtual ~IAnimatorStateHandler() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;           // empty without a controller
    float normalizedTime = 0;   // passes so far: 0.5 is half-way through the first; goes past 1
    float length = 0;           // seconds of one pass
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
    std::string name;
    float length = 0;
};

class Animator : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- controller ----
    // By file path or content path; false (logged) when it cannot be loaded, which leaves the
    // animator without a controller.
    bool SetControllerPath(const std::string& path);
    const std::string& GetControllerPath() const { return controllerPath_; }
    // Starts over at the entry state with default parameters; null removes the controller.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* GetController() const { return controller_.get(); }

    // ---- parameters ----
    // An unknown name or a parameter of another type is a warning (once per name) and changes
    // nothing; getters then answer false / 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Stays set until a transition that tests it is taken, which clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // ---- playback ----
    AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed);  // throws std::invalid_argument unless finite and >= 0
    // Whether disabling keeps the state and parameters; by default re-enabling starts over
    // at the entry state with default parameters.
    bool GetKeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Switches to the state at once (exit and enter handlers run) and writes its pose at
    // `normalizedTime`. False, with a warning, for an unknown state or no controller.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Writes the pose of a state at `normalizedTime` without entering it: no handlers, the
    // current state stays (scrubbing a timeline). False for an unknown state.
    bool Sample(std::string_view stateName, float normalizedTime);
    // Seconds of one pass of a state; 0 for an unknown state.
    float GetStateLength(std::string_view stateName) const;
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInTransition() const { return fadeFrom_ >= 0; }
    bool HasState(std::string_view stateName) const;
    // Every clip of the controller with its length; a state's length for a clip the
    // controller names without curves.
    std::vector<AnimatorClipInfo> GetClips() const;
    // 0 for an unknown clip.
    float GetClipLength(std::string_view clipName) const;

    // Raised with the name of every state left, after the exit handlers.
    Event<std::string>& StateExited() { return stateExited_; }

    // Advances by `seconds` of the animator's clock (before its speed) and writes the pose.
    // The frame loop calls it; tests and tools may call it to step by hand.
    void Tick(float seconds);

private:
    int FindTransition(float previous, float current) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void TakeTransition(const AnimatorTransition& transition);
    void Enter(int state, float normalizedTime);
    void EnterEntryStateIfNeeded();
    void ResetToEntry();
    void WritePose();
    const ClipBinding& BindingFor(int state);
    float ClipTime(int state, float normalized) const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    template <class F>
    void NotifyHandlers(F&& call);

    std::string controllerPath_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<std::unique_ptr<ClipBinding>> bindings_;
    mutable std::set<std::string, std::less<>> warned_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1.0f;
    bool keepStateOnDisable_ = false;
    bool wasDisabled_ = false;

    int current_ = -1;  // -1 until the entry state is entered
    float normalized_ = 0.0f;
    int fadeFrom_ = -1;
    float fadeFromNormalized_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;

    Event<std::string> stateExited_;
    AnimationHook hook_;
};

}  // namespace Engine
