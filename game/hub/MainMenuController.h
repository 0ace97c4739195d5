#pragma once
// The main menu: it greets the child once per run, keeps or draws the family member who
// stands in it, draws a visit, and sends Play to the map, or straight to the patients
// reception once the map's last level is done.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/BaseSceneController.h"
#include "game/hub/MainMenuPersonType.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/LevelObject.h"
#include "framework/scenes/SceneSwitchComponents.h"

namespace Velmora::MainMenu {

class MainMenuController : public BaseSceneController {
public:
    // Before the family character reads the member it stores.
    static constexpr int kExecutionOrder = -40;

    void Start() override;

    // Uniform among the 16 family members.
    static MainMenuPersonType GetRandomPerson();

    Engine::Ref<Doable::DoableNode> m_firstPhraseNode;
    std::vector<Engine::Ref<DentistTask>> m_tasks;
    Engine::Ref<DB::LevelObject> m_lastMapLevel;
    Engine::Ref<Engine::Button> m_button;
};

}  // namespace Velmora::MainMenu

namespace Velmora {

// The full-size family character of the main menu: it shows the skin named after the family
// member under "SelectedPerson" (or its own default, which it then stores).
class FullSizePatientLoader : public Engine::Behaviour {
public:
    void Start() override;

    MainMenuPersonType m_defaultPerson = MainMenuPersonType::CatDaughter;
    Engine::Ref<Engine::SkeletonAnimation> m_skelAnim;
};

}  // namespace Velmora

// A home button of a later scene: on a road that started at the reception or the checkout it
// leads to the main menu.
class MainMenuTargetScene : public Engine::Behaviour {
public:
    void Start() override;

    Engine::Ref<Vorn::GoToSceneButton> _menuButton;
};
