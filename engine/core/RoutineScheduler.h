#pragma once
// Runs the routines of one runtime: starts them, resumes them in their frame phase when
// their wait is over, and stops them with their owners.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Behaviour& owner);
    void StopEverything();

    // Frame phases: after the updates, after rendering, and after each fixed step.
    void RunUpdatePhase();
    void RunEndOfFramePhase();
    void RunFixedStepPhase();

    size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    template <class Ready>
    void RunWhere(Ready ready);

    std::vector<std::shared_ptr<RoutineState>> active_;
};

}  // namespace Engine
