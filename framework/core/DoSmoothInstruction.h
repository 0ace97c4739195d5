#pragma once
// A routine step that moves a number or a 3-vector towards a target at constant speed, with
// loops, yoyo and callbacks. Await it from a routine; it steps once per frame:
//
//   auto move = std::make_shared<Vorn::DoSmoothInstruction>(0.0f, 10.0f, 2.0f, [&](float v) { bar = v; });
//   move->SetLoop(2, true).OnComplete([&] { done = true; });
//   co_await move;
//
// The speed is the distance from start to target divided by the duration; a duration not
// above 0 reports the target in the first step and completes. Scaled frame time unless
// SetUnscaleTime(true).
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"

namespace Vorn {

class DoSmoothInstruction : public Engine::CustomWait {
public:
    DoSmoothInstruction(const Engine::Vector3& current, const Engine::Vector3& target, float duration,
                        std::function<void(Engine::Vector3)> changeVector);
    DoSmoothInstruction(float current, float target, float duration, std::function<void(float)> changeFloat);

    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    // Adds a completion callback; earlier ones stay.
    DoSmoothInstruction& OnComplete(std::function<void()> callback);
    // Total runs: 1 and 0 mean one run, 3 three runs, -1 for ever. With yoyo the runs go back
    // and forth instead of restarting.
    DoSmoothInstruction& SetLoop(int loopCount = -1, bool likeYoyo = false);
    // Runs from the target to the current value instead.
    DoSmoothInstruction& From();

    // One step; false once the last run has ended.
    bool KeepWaiting() override;

    const Engine::Vector3& Current() const { return current; }
    const Engine::Vector3& Target() const { return target; }

private:
    void Notify();

    Engine::Vector3 startValue;
    Engine::Vector3 current;
    Engine::Vector3 target;
    float multiplier = 0.0f;
    bool likeVector;
    bool unscaledTime = false;
    int loopCount = 0;
    bool likeYoyo = false;
    std::vector<std::function<void()>> complete;
    std::function<void(float)> changeFloat;
    std::function<void(Engine::Vector3)> changeVector;
};

}  // namespace Vorn
