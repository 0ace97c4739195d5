#include "framework/core/QVirtual.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

Engine::Tween QVirtual::DelayedCall(float delay, Engine::TweenCallback callback, bool ignoreTimeScale,
                                    Engine::Object* owner) {
    if (owner) return AddToQueue(Engine::Tweens::DelayedCall(owner, delay, std::move(callback), ignoreTimeScale));
    return AddToQueue(Engine::Tweens::DelayedCall(delay, std::move(callback), ignoreTimeScale));
}

Engine::Tween QVirtual::DoMove(Engine::Transform& transform, const Engine::Vector3& position, float duration,
                               bool snapping) {
    return AddToQueue(Engine::Tweens::Move(transform, position, duration, snapping));
}

Engine::Tween QVirtual::DoLocalMoveX(Engine::Transform& transform, float x, float duration, bool snapping) {
    return AddToQueue(Engine::Tweens::LocalMoveX(transform, x, duration, snapping));
}

Engine::Tween QVirtual::DoPath(Engine::Transform& transform, std::vector<Engine::Vector3> path, float duration,
                               Engine::PathType pathType, int resolution) {
    Engine::PathOptions options;
    options.type = pathType;
    options.resolution = resolution;
    return AddToQueue(Engine::Tweens::Path(transform, std::move(path), duration, options));
}

Engine::Tween QVirtual::AddToQueue(Engine::Tween tween) {
    if (TweenQueue.size() >= sweepAt) {
        // Without this sweep every tween started during a run would stay here for good.
        std::erase_if(TweenQueue, [](const Engine::Tween& t) { return !t.IsActive(); });
        sweepAt = std::max<size_t>(64, TweenQueue.size() * 2);
    }
    if (std::find(TweenQueue.begin(), TweenQueue.end(), tween) == TweenQueue.end()) TweenQueue.push_back(tween);
    return tween;
}

void QVirtual::KillAll() {
    std::vector<Engine::Tween> tweens;
    tweens.swap(TweenQueue);  // a kill callback may register new tweens
    for (Engine::Tween& tween : tweens)
        if (tween.IsActive()) tween.Kill(false);
    sweepAt = 64;
}

void QVirtual::KillTween(Engine::Tween tween, bool complete) {
    if (tween.IsActive()) tween.Kill(complete);
}
