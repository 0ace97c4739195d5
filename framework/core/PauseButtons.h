#pragma once
// Buttons that pause, unpause or toggle the game's pause (PauseManager). A button's click
// calls OnButtonClick, wired in the scene data to the button's click event.
#include "engine/core/Component.h"

namespace Vorn {

// Requests the pause state of its field `pause`.
class PauseButton : public Engine::Behaviour {
public:
    void OnButtonClick();
    bool pause = false;
};

class PauseToggleButton : public Engine::Behaviour {
public:
    void OnButtonClick();
};

}  // namespace Vorn
