#pragma once
// Inside the tween library: the tweens of one runtime and their update in the frame's Tweens
// phase. One manager per runtime, made on first use and gone with the runtime (its tweens then
// read as inactive).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace Engine::TweenInternal {

class TweenManager {
public:
    // The manager of the current runtime, made and hooked into its frame when missing.
    // Throws std::logic_error when no runtime exists.
    static TweenManager& Current();
    // The manager of the current runtime if it has one.
    static TweenManager* Existing();

    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A new top-level tween: it first advances in the next frame's Tweens phase.
    void Add(const std::shared_ptr<TweenCore>& core);
    // One frame: every top-level tween made before this frame advances once.
    void Update(double scaledDelta, double unscaledDelta);

    // Calls visit for every live top-level tween (those made this frame included). The list
    // may change during the walk; tweens added by visit are not visited.
    void ForEach(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit);

    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    void Reserve(size_t tweens);

private:
    void Sweep(std::vector<std::shared_ptr<TweenCore>>& list);

    Runtime& runtime_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // made since the last update began
    Ease defaultEase_ = Ease::OutQuad;
    unsigned long long sweptAt_ = 0;  // departures at the last sweep
};

// A tween of the current runtime, playing, with the default ease. Throws
// std::invalid_argument for a negative or non-finite duration.
std::shared_ptr<TweenCore> NewCore(CoreKind kind, std::unique_ptr<TweenPlugin> plugin, float duration, Object* target);
Tween MakeTween(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target);

}  // namespace Engine::TweenInternal
