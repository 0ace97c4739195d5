#pragma once
// Two aids of the errand games: the blinking drink number of the drinks machine and the
// pointing hand of the pharmacy. They know the games only through the small faces below,
// which the drinks machine and the pharmacy implement.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/scripting/PulsationObject.h"

namespace Velmora::Reception {

// What the help numbers ask of the drinks machine.
class DrinksMachineBase : public MiniGameTaskController {
public:
    virtual bool IsActive() const = 0;
    virtual int DrinkIndex() const = 0;
};

// The pulse of the drink to choose, 4 s after the start; any group button's release ends it.
class NumbersHelpManager : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StopHelper(Button* button);

    std::vector<Engine::Ref<UI::PulsationObject>> m_listButtons;
    Engine::Ref<DrinksMachineBase> m_mashineController;

private:
    UI::PulsationObject* Pulse() const;

    Engine::Event<Button*>::Handler m_handler;
    Engine::RoutineHandle m_start;
};

// The pharmacy's hand: it points, and 7 s later a stroke effect shows where the pill goes.
class HandHelper : public Engine::Behaviour {
public:
    void OnDisable() override;

    // The effect's root plays itself when it is made (its nodes start on enable).
    void ShowHelper(Engine::Ref<Engine::EntityTemplate> effect);
    // Back to rest; the pill is hidden when the hand arrives.
    void HideHelper(Engine::Ref<Engine::Entity> pill);
    Engine::Vector3 PillowPosition() const;
    Engine::Entity* stroke() const { return m_stroke.Get(); }

    Engine::Ref<Engine::Transform> m_posHand;
    Engine::Ref<Engine::Transform> m_defaultPosHand;
    Engine::Ref<Engine::Transform> m_handPillowPos;

private:
    Engine::Ref<Engine::Entity> m_stroke;
    Engine::RoutineHandle m_tween;
    Engine::Tween m_move;
};

}  // namespace Velmora::Reception
