/*
 * Lets the base node finish first, then raises m_action.
 */
#include "game/scripting/ActionNode.h"

namespace Doable {

void ActionNode::OnComplete() {
    WaitNode::OnComplete();
    m_action.Invoke();
}

}  // namespace Doable
