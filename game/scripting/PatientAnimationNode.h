#pragma once
// A wait node that, once its wait is over, asks the patient's face for a state, then completes.
#include "game/scripting/IPatientAnimator.h"
#include "game/scripting/WaitNode.h"

namespace Doable::Custom {

class PatientAnimationNode : public Doable::WaitNode {
public:
    // A component that implements IPatientAnimator.
    Engine::Ref<Engine::Behaviour> m_target;
    Velmora::PatientAnimationState m_animation = Velmora::PatientAnimationState::IdleMouthClosed;
    bool m_loop = false;

protected:
    void OnWaitOver() override;
};

}  // namespace Doable::Custom
