/*
 * Turns pause requests from code and from the application into one state, which Apply passes to
 * the time scale, the audio listener and the event. SetPause also moves the lock that
 * OnApplicationPause respects.
 */
#include "framework/core/PauseManager.h"

#include <string>

#include "engine/audio/AudioListenerState.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/VornDebug.h"

namespace Vorn {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause() += Engine::Delegate<void(bool)>::Static(&PauseManager::OnApplicationPause);
}

void PauseManager::OnApplicationPause(bool appPause) {
    // Resume events are dropped too, so returning to the application does not end a pause held by
    // code.
    if (!allowAppPause || ADS::Core::AdsInterop::isFullscreenAdVisible()) return;
    VornDebugExtensions::Log(VornDebug::SceneLoader, std::string("App pause changed to ") + (appPause ? "True" : "False") +
                                                         " by the application's pause event");
    Apply(appPause);
}

void PauseManager::SetPause(bool pause) {
    // Equal values mean the lock must change: true while events are allowed locks, false while
    // they are locked unlocks.
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        VornDebugExtensions::Log(VornDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
    }
    Apply(pause);
}

void PauseManager::Apply(bool pause) {
    if (pause == pauseState) return;
    // Set first, because the routine and the listeners read it.
    pauseState = pause;
    Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    Engine::AudioListenerState::SetPaused(pause);
    if (pause) CoroutineHandler::Start(UpdateTimeScale());
    pauseEvent.Invoke(pause);
}

Engine::Routine PauseManager::UpdateTimeScale() {
    while (pauseState) {
        co_await Engine::NextFixedStep{};
        // Checked again, since the game may have been unpaused during the wait.
        if (pauseState) Engine::Time::SetTimeScale(0.0f);
    }
}

}  // namespace Vorn
