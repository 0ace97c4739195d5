#pragma once
// Buttons that pause, unpause or toggle the game's pause (PauseManager). They sit on a UI
// button and hear its clicks through ButtonClickHandler.
#include "framework/core/ButtonClickHandler.h"

namespace Vorn {

// Requests the pause state of its field `pause`.
class PauseButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
    bool pause = false;
};

class PauseToggleButton : public ButtonClickHandler {
public:
    void OnButtonClick() override;
};

}  // namespace Vorn
