#pragma once
// The game's pause. Pausing sets the time scale to 0 (and keeps it there at every fixed step
// while paused, overruling code that restores it), pauses the audio listener and raises the
// pause event; unpausing undoes it. The application's own pause (going to the background)
// pauses and unpauses the game too, except while a full-screen advert is on screen and while
// code holds the pause: a pause requested by code locks out the application's events until
// code unpauses. Main thread only.
//
//   PauseManager::OnPause() += Engine::Delegate<void(bool)>::Bind(this, &Panel::OnPaused);
//   PauseManager::SetPause(true);
#include "framework/core/SafeEvent.h"

namespace Engine {
class Routine;
}

namespace Vorn {

class PauseManager {
public:
    // Raised with the new state, once per change.
    static SafeEventAccess<void(bool)> OnPause() { return {pauseEvent}; }
    static bool IsPaused() { return pauseState; }
    // Applies the state and locks (true) or unlocks (false) the application's own pause.
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!pauseState); }

    // Start-up hook (after the first scene loads): from then on the application's pause
    // reaches the game.
    static void StaticAwake();

private:
    static void OnApplicationPause(bool appPause);
    static void Apply(bool pause);
    static Engine::Routine UpdateTimeScale();

    static inline SafeEvent<void(bool)> pauseEvent;
    static inline bool pauseState = false;
    static inline bool allowAppPause = true;
};

}  // namespace Vorn
