#pragma once
// A registry of tweens started through it (delayed calls, moves, paths), so that a scene can
// kill all of them together. Finished tweens leave the registry as new ones arrive, so it
// holds about as many tweens as are alive. Main thread only.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

class QVirtual {
public:
    // The callback after the delay, in real time unless told otherwise; with an owner it
    // never runs once the owner is destroyed.
    static Engine::Tween DelayedCall(float delay, Engine::TweenCallback callback, bool ignoreTimeScale = true,
                                     Engine::Object* owner = nullptr);
    static Engine::Tween DoMove(Engine::Transform& transform, const Engine::Vector3& position, float duration,
                                bool snapping = false);
    static Engine::Tween DoLocalMoveX(Engine::Transform& transform, float x, float duration, bool snapping = false);
    static Engine::Tween DoPath(Engine::Transform& transform, std::vector<Engine::Vector3> path, float duration,
                                Engine::PathType pathType = Engine::PathType::Linear, int resolution = 10);

    // Registers the tween (once); returns it.
    static Engine::Tween AddToQueue(Engine::Tween tween);
    // Kills every registered tween that still runs, without completing it, and empties the
    // registry.
    static void KillAll();
    static void KillTween(Engine::Tween tween, bool complete = false);

    // Registered tweens, finished ones that were not swept yet included.
    static size_t Count() { return TweenQueue.size(); }

private:
    static inline std::vector<Engine::Tween> TweenQueue;
    static inline size_t sweepAt = 64;
};
