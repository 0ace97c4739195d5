#pragma once
// Scene switches designers wire in scenes without code: a tap (GoToSceneButton) and the
// device's back key (SwitchBackToScene). A text name, when set, wins over the Scenes value.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/scenes/Scenes.h"

namespace Vorn {

// Switches on a click of its object (it needs a shape or graphic that pointers hit); a button
// on the same object that is not interactable holds the clicks back.
class GoToSceneButton : public PointerClickBase {
public:
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;

    // What a click does; also callable from wired events.
    void Click();

protected:
    void Click(Engine::PointerEventData& data) override;
};

// Switches when the back key (Escape) is pressed; key presses are not heard while a
// transition runs.
class SwitchBackToScene : public Engine::Behaviour {
public:
    std::string sceneName;
    Scenes target_scene = Scenes::None;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeyPressed(Engine::KeyCode key);
};

}  // namespace Vorn
