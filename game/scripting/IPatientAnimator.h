#pragma once
// The patient's face, as the scripted nodes ask it for a state. The patient's own animator
// (the cabinet's) implements it; the nodes know only this.
#include <cstdint>

namespace Velmora {

enum class PatientAnimationState : int32_t {
    IdleMouthClosed = 0,
    IdleMouthOpen = 128,
    OpenMouth = 129,
    FearMouthOpen = 130,
    PainMouthOpen = 131,
};

class IPatientAnimator {
public:
    virtual ~IPatientAnimator() = default;
    virtual void SetState(PatientAnimationState state, bool loop) = 0;
};

}  // namespace Velmora
