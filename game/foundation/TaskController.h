#pragma once
// A three-state task: Idle, then Active when started, then Completed when finished, never
// back. Each step raises its event once. A deriving task may set `m_state` itself before its
// first frame (to Completed, for a task that is not needed this visit).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Velmora {

enum class TaskState : uint8_t { Idle = 0, Active = 1, Completed = 2 };

class TaskController : public Engine::Behaviour {
public:
    // Only from Idle: becomes Active, then OnTaskStarted.
    void StartTask();
    // Only from Active: becomes Completed, then OnTaskFinished.
    void FinishTask();

    bool isActive() const { return m_state == TaskState::Active; }
    bool isCompleted() const { return m_state == TaskState::Completed; }
    TaskState state() const { return m_state; }
    Engine::EventList<>& started() { return m_started; }
    Engine::EventList<>& completed() { return m_completed; }

    Engine::EventList<> m_started;
    Engine::EventList<> m_completed;

protected:
    TaskController() = default;
    // Overrides call the base to keep the events.
    virtual void OnTaskStarted() { m_started.Invoke(); }
    virtual void OnTaskFinished() { m_completed.Invoke(); }

    TaskState m_state = TaskState::Idle;
};

}  // namespace Velmora
