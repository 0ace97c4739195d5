/*
 * Runs the node's delay as a routine that ends in OnWaitOver, and drops it on a new Do, Cancel or
 * disabling.
 */
#include "game/scripting/WaitNode.h"

namespace Doable {

void WaitNode::DoNode() {
    StopDelay();
    if (m_time == 0.0f) {
        OnWaitOver();
        return;
    }
    StartDelay([this] { OnWaitOver(); });
}

void WaitNode::StartDelay(std::function<void()> action) {
    // On an inactive or disabled component nothing is held, so StopDelay returns false.
    holdsRoutine_ = IsActiveAndEnabled();
    m_routine = StartRoutine(DelayRoutine(std::move(action), m_time, m_realtime));
}

bool WaitNode::StopDelay() {
    if (!holdsRoutine_) return false;
    StopRoutine(m_routine);
    m_routine = {};
    holdsRoutine_ = false;
    return true;
}

bool WaitNode::Cancel() { return StopDelay(); }

void WaitNode::OnDisable() { StopDelay(); }

}  // namespace Doable
