/*
 * Chains steps through their completion callbacks: each step's end plays the next, and the last
 * one's end calls AddLoop, which starts over or completes. The constructor takes one finger from
 * the pool and gives it to all steps; Complete and Stop release it. The callbacks hold this
 * tutorial's address, so it must stay in place while its steps can still complete. Show, Hide,
 * Pause and NextStep act on the active step, which PlayPrimitive records.
 */
#include "game/scripting/FingerTutorial.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "game/scripting/FingerManager.h"
#include "game/scripting/FingerUtils.h"

namespace Vorn_Tutorials {

FingerTutorial::FingerTutorial(std::vector<Step> steps) : primitiveList_(std::move(steps)) {
    if (primitiveList_.empty()) throw std::invalid_argument("primitives: a finger tutorial needs at least one step");
    // Every step is checked before a finger is taken, so a throw here leaves none occupied.
    for (const Step& step : primitiveList_)
        if (!step) throw std::invalid_argument("primitives: a finger tutorial step is empty");
    firstPrimitive_ = primitiveList_.front().get();
    finger_ = FingerManager::GetAvaliableFinger();
    for (const Step& step : primitiveList_) step->SetFinger(finger_.Get());
    if (primitiveList_.size() == 1) {
        // One step: the tutorial ends with it, however often the step itself repeats.
        firstPrimitive_->onCompleteCallbacks.push_back([this] { Complete(); });
        firstPrimitive_->onCompleteCallbacks.push_back([this] { Stop(); });
        lastPrimitive_ = firstPrimitive_;
        return;
    }
    // Three steps are linked 0 to 1 and 1 to 2, and step 2 gets AddLoop below. The raw pointer
    // stays valid because primitiveList_ shares ownership of the step.
    for (size_t i = 0; i + 1 < primitiveList_.size(); ++i) {
        TutorialPrimitiveBase* next = primitiveList_[i + 1].get();
        primitiveList_[i]->onCompleteCallbacks.push_back([this, next] { PlayPrimitive(*next); });
    }
    lastPrimitive_ = primitiveList_.back().get();
    lastPrimitive_->onCompleteCallbacks.push_back([this] { AddLoop(); });
}

FingerTutorial::~FingerTutorial() {
    FingerManager::Remove(this);
    if (!primitiveList_.empty()) Stop();
}

void FingerTutorial::PlayPrimitive(TutorialPrimitiveBase& step) {
    activePrimitive_ = &step;
    step.Play();
}

void FingerTutorial::AddLoop() {
    // Counts down in place: with loops at 2, the first pass leaves 1 and replays, the second
    // leaves 0 and completes. Zero or a negative count still gives one pass.
    loops -= 1;
    if (loops <= 0) {
        if (activePrimitive_) activePrimitive_->Kill();
        Complete();
        return;
    }
    if (firstPrimitive_) PlayPrimitive(*firstPrimitive_);
}

void FingerTutorial::Complete() {
    FingerUtils::KillAndClear(hideFingerTween);
    // Released before the callbacks run, so a tutorial started by one of them can be given this
    // finger.
    if (finger_) finger_->Release();
    StartCallbacks(OnCompleteCallbacks);
    isPlaying = false;
}

void FingerTutorial::Stop() {
    FingerUtils::KillAndClear(hideFingerTween);
    for (const Step& step : primitiveList_) step->Kill();
    if (finger_) finger_->Release();
    isPlaying = false;
}

void FingerTutorial::Play() {
    if (!firstPrimitive_) return;
    FingerUtils::KillAndClear(hideFingerTween);
    if (activePrimitive_) activePrimitive_->Kill();
    PlayPrimitive(*firstPrimitive_);
    if (finger_) finger_->Resume();
    isPlaying = true;
}

void FingerTutorial::Show() {
    if (!activePrimitive_) return;
    FingerUtils::KillAndClear(hideFingerTween);
    if (finger_) finger_->Show();
    // Hide killed the step's tweens, so the step is played again; the chain stays at this step
    // instead of returning to the first.
    activePrimitive_->Play();
    isPlaying = true;
}

void FingerTutorial::Hide() {
    if (finger_) finger_->Hide();
    if (activePrimitive_) activePrimitive_->Kill();
    FingerUtils::KillAndClear(hideFingerTween);
    // Animates nothing: it only drives onUpdateCallback while the killed step no longer can.
    // Whatever is called next kills it first, or the callback would run twice per update.
    hideFingerTween = Engine::Tweens::Virtual(0.0f, 1.0f, FingerUtils::INFINITY_LENGTH, [](float) {})
                          .SetLoops(-1)
                          .SetEase(Engine::Ease::Linear)
                          .OnUpdate([this] {
                              if (onUpdateCallback) StartCallbacks({onUpdateCallback});
                          });
    isPlaying = false;
}

void FingerTutorial::Pause() {
    FingerUtils::KillAndClear(hideFingerTween);
    if (activePrimitive_) activePrimitive_->Pause();
    if (finger_) finger_->Pause();
    isPlaying = false;
}

void FingerTutorial::NextStep() {
    FingerUtils::KillAndClear(hideFingerTween);
    // Completing a step runs its completion callbacks, and those are the chain: the next step
    // plays, or after the last one a loop is counted.
    if (activePrimitive_) activePrimitive_->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(HintCallback callback) {
    if (callback) OnCompleteCallbacks.push_back(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(HintCallback callback) {
    // The steps get copies first; the move comes last because it may leave the callback empty.
    for (const Step& step : primitiveList_) step->OnUpdate(callback);
    onUpdateCallback = std::move(callback);
    return *this;
}

}  // namespace Vorn_Tutorials
