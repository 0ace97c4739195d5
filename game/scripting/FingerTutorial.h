#pragma once
// A chained finger hint: one or more steps played one after another on one pooled finger,
// repeated `loops` times (a one-step tutorial ends with its step, whatever its loops), hidden
// while the child acts and shown again. The tutorial owns its steps; destroying it stops it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/scripting/Finger.h"
#include "game/scripting/TutorialPrimitiveBase.h"

namespace Vorn_Tutorials {

class FingerTutorial {
public:
    using Step = std::shared_ptr<TutorialPrimitiveBase>;

    FingerTutorial() = default;  // no steps, no finger: not playable
    explicit FingerTutorial(Step step) : FingerTutorial(std::vector<Step>{std::move(step)}) {}
    // Throws std::invalid_argument for no steps or an empty one.
    explicit FingerTutorial(std::vector<Step> steps);
    ~FingerTutorial();
    FingerTutorial(const FingerTutorial&) = delete;
    FingerTutorial& operator=(const FingerTutorial&) = delete;

    HintCallbacks OnCompleteCallbacks;
    int loops = 1;

    Finger* finger() const { return finger_.Get(); }
    void setFinger(Finger* value) { finger_ = value; }
    bool IsPlaying() const { return isPlaying; }
    TutorialPrimitiveBase* activePrimitive() const { return activePrimitive_; }
    const std::vector<Step>& primitiveList() const { return primitiveList_; }

    void Play();
    // Ends at once, no completion callbacks, and gives the finger back.
    void Stop();
    void Show();
    // Hides the finger; the update callback keeps running, so the caller can decide when to
    // show it again.
    void Hide();
    void Pause();
    void NextStep();

    FingerTutorial& OnComplete(HintCallback callback);
    FingerTutorial& OnUpdate(HintCallback callback);
    FingerTutorial& SetLoops(int count) {
        loops = count;
        return *this;
    }
    FingerTutorial& OnStepComplete(HintCallback) { return *this; }

    void PlayPrimitive(TutorialPrimitiveBase& step);
    void AddLoop();
    void Complete();
    static void StartCallbacks(const HintCallbacks& callbacks) { TutorialPrimitiveBase::StartCallbacks(callbacks); }

private:
    Engine::Ref<Finger> finger_;
    TutorialPrimitiveBase* activePrimitive_ = nullptr;
    TutorialPrimitiveBase* firstPrimitive_ = nullptr;
    TutorialPrimitiveBase* lastPrimitive_ = nullptr;
    bool isPlaying = false;
    Engine::Tween hideFingerTween;
    HintCallback onUpdateCallback;
    std::vector<Step> primitiveList_;
};

}  // namespace Vorn_Tutorials
