#pragma once
// Slides the instrument panel to an end marker, and optionally back after a second.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Velmora::UI {

class MovePanel : public Engine::Behaviour {
public:
    static constexpr float kWaitBeforeReturn = 1.0f;  // scaled seconds

    Engine::Ref<Engine::Transform> _posEnd;
    float _durationPanel = 0.5f;
    Engine::Event<> OnMoveBackPanel;

    void MovePanelInstruments();
    void MoveAndMoveBackPanel();

    void Start() override;

private:
    Engine::Tween MoveToEnd();

    Engine::Vector3 _posStart;
    bool m_started = false;
};

}  // namespace Velmora::UI
