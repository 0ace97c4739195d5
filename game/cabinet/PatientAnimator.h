#pragma once
// The patient's face: head, mouth and tongue animations per face state. A state set without
// looping plays once and falls back to the idle face (open after the open-mouth states,
// closed after the open idle face).
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/scripting/IPatientAnimator.h"

namespace Velmora {

struct PatientAnimationPair {
    PatientAnimationState state = PatientAnimationState::IdleMouthClosed;
    std::string headAnim;
    std::string mouthAnim;
    std::string tongueAnim;
};

class PatientAnimator : public Engine::Behaviour, public IPatientAnimator {
public:
    void Start() override;
    void OnDestroy() override;

    void SetState(PatientAnimationState state, bool loop) override;
    void IdleOpenState() { SetState(PatientAnimationState::IdleMouthOpen, true); }
    void IdleClosedState() { SetState(PatientAnimationState::IdleMouthClosed, true); }
    PatientAnimationState state() const { return m_state; }
    bool returnPending() const { return static_cast<bool>(m_returnCall); }

    PatientAnimationState m_defaultState = PatientAnimationState::IdleMouthClosed;
    Engine::Ref<Engine::SkeletonAnimation> m_headAnim;
    Engine::Ref<Engine::SkeletonAnimation> m_mouthAnim;
    Engine::Ref<Engine::SkeletonAnimation> m_tongueAnim;
    std::vector<PatientAnimationPair> m_pairs;

private:
    PatientAnimationState m_state = PatientAnimationState::IdleMouthClosed;
    Engine::RoutineHandle m_returnCall;
};

}  // namespace Velmora
