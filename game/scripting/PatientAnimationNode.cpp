/*
 * Asks the face for its state, and completes even when no target can take it.
 */
#include "game/scripting/PatientAnimationNode.h"

namespace Doable::Custom {

void PatientAnimationNode::OnWaitOver() {
    if (auto* face = dynamic_cast<Velmora::IPatientAnimator*>(m_target.Get())) face->SetState(m_animation, m_loop);
    Complete();
}

}  // namespace Doable::Custom
