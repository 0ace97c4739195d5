// The framework's own rows of the developer menu.
#include "engine/core/RectTransform.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"

namespace Vorn {

// The static flag supplies the toggle's starting state, and the callback writes each change
// straight back to it.
void VornSettings::AddUnlockProgressToHiddenMenu(Engine::RectTransform& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress,
                                 [](CanvasConstructor::ChangeToggle&, bool on) { isUnlockedProgress = on; });
}

// The starting state is read once, when the row is built; later changes flow one way, from the
// toggle through SetDebugToggle.
void Utility::VornDebugExtensions::AddDebugToggleToHiddenMenu(Engine::RectTransform& parent) {
    CanvasConstructor::AddToggle(parent, "Debug Vorn", IsDebugToggleOn(),
                                 [](CanvasConstructor::ChangeToggle&, bool on) { SetDebugToggle(on); });
}

}  // namespace Vorn
