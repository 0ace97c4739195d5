#pragma once
// Sums the time of each of the frame's hook phases (input, physics, tweens, animation, audio,
// drawing, ...), each from its first hook to its last. Made while a runtime is current.
#include <chrono>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"

namespace Bench {

class PhaseClocks {
public:
    using Clock = std::chrono::steady_clock;

    PhaseClocks() {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        for (int phase = 0; phase < Engine::kFramePhaseCount; ++phase) {
            const auto p = static_cast<Engine::FramePhase>(phase);
            hooks_.push_back(runtime.AddHook(p, [this, phase] { start_[phase] = Clock::now(); },
                                             std::numeric_limits<int>::min()));
            hooks_.push_back(runtime.AddHook(
                p, [this, phase] { ms[phase] += std::chrono::duration<double, std::milli>(Clock::now() - start_[phase]).count(); },
                std::numeric_limits<int>::max()));
        }
    }
    ~PhaseClocks() {
        if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull())
            for (Engine::Runtime::HookId id : hooks_) runtime->RemoveHook(id);
    }
    PhaseClocks(const PhaseClocks&) = delete;
    PhaseClocks& operator=(const PhaseClocks&) = delete;

    double Of(Engine::FramePhase phase) const { return ms[static_cast<int>(phase)]; }
    double All() const {
        double sum = 0;
        for (double one : ms) sum += one;
        return sum;
    }
    double ms[Engine::kFramePhaseCount] = {};

private:
    std::vector<Engine::Runtime::HookId> hooks_;
    Clock::time_point start_[Engine::kFramePhaseCount];
};

}  // namespace Bench
