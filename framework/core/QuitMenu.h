#pragma once
// Asks before quitting: Escape (the phone's back key) opens a quit box, and a second Escape
// while it is open closes it again. Accept quits the application; cancel or a tap beside the
// box closes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace Vorn {

class WarningPanel;

class QuitMenu : public Engine::Behaviour {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    Engine::Ref<WarningPanel> panel;

    void OnEnable() override;
    void OnDisable() override;

    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnKey(Engine::KeyCode key);
    bool IsOpen() const;
};

}  // namespace Vorn
