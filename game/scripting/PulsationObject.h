#pragma once
// The endless attention pulse: up by a fifth, back, up by a tenth, back, each over `duration`,
// then a 2 s rest, again and again. Once stopped it stays stopped.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Velmora::UI {

class PulsationObject : public Engine::Behaviour {
public:
    static constexpr float kRest = 2.0f;

    float duration = 5.0f;
    Engine::Vector3 defaultScale;
    bool isActive = true;

    void StartPulsation();
    // Leaves the scale where it is and refuses every later start.
    void StopPulsation();
    void OnDestroy() override { sequance.Kill(); }

private:
    Engine::Sequence sequance;
};

}  // namespace Velmora::UI
