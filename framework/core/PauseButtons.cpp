/*
 * Clicks go straight to PauseManager, so neither button tracks the current pause itself.
 */
#include "framework/core/PauseButtons.h"

#include "framework/core/PauseManager.h"

namespace Vorn {

void PauseButton::OnButtonClick() { PauseManager::SetPause(pause); }

void PauseToggleButton::OnButtonClick() { PauseManager::TogglePause(); }

}  // namespace Vorn
