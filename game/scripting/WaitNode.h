#pragma once
// Waits its time, in scaled game time or in real time, then completes. A repeated Do restarts
// the wait from zero; disabling the component drops the wait.
#include "game/scripting/DoableNode.h"

namespace Doable {

class WaitNode : public DoableNode {
public:
    bool Cancel() override;
    // From the first start with a time other than 0 until a Cancel or a disabling; completing
    // does not end it.
    bool isUsed() const override { return holdsRoutine_; }
    bool isRealtime() const { return m_realtime; }
    void SetRealtime(bool realtime) { m_realtime = realtime; }

    bool m_realtime = false;

protected:
    // Stops the current wait and waits anew; a time of 0 is over at once, inside Do.
    void DoNode() override;
    void OnDisable() override;
    // What happens when the wait is over: the completion, unless a kind does more first.
    virtual void OnWaitOver() { Complete(); }
    // Starts `action` after the node's time, on this node; the handle is kept for Cancel.
    void StartDelay(std::function<void()> action);
    // Stops the wait, if one is held, without completing; true when one was held.
    bool StopDelay();
    // The wait has not run out yet.
    bool IsWaiting() const { return m_routine.IsRunning(); }

private:
    Engine::RoutineHandle m_routine;
    bool holdsRoutine_ = false;
};

}  // namespace Doable
