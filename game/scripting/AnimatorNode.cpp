/*
 * Writes one animator parameter when the wait ends, then completes the node.
 */
#include "game/scripting/AnimatorNode.h"

namespace Doable {

void AnimatorNode::OnWaitOver() {
    Engine::Animator* animator = m_value.animator.Get();
    if (!animator) return;
    const std::string& name = m_value.propertyName;
    switch (m_value.type) {
        // Int reads the float's bits: a stored 1.0f gives 1065353216, not 1.
        case AnimatorValue::ValueType::Int: animator->SetInteger(name, m_value.intValue()); break;
        case AnimatorValue::ValueType::Float: animator->SetFloat(name, m_value.floatValue); break;
        case AnimatorValue::ValueType::Bool: animator->SetBool(name, m_value.boolValue()); break;
        case AnimatorValue::ValueType::Trigger:
            // Any nonzero value sets the trigger; zero clears it.
            if (m_value.boolValue()) animator->SetTrigger(name);
            else animator->ResetTrigger(name);
            break;
    }
    Complete();
}

}  // namespace Doable
