/*
 * Shows the panel while the game is paused and keeps the screen awake as long as it is open. The
 * pause event drives ShowPannel; clicks and the Escape key only change PauseManager, and the panel
 * follows through that event. Pause changes during a full-screen advert are skipped and caught up
 * one frame after it closes.
 */
#include "framework/core/PausePanel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Platform.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/KeyListener.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PauseManager.h"

namespace Vorn {

using ADS::Core::AdsInterop;

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports only changes, so a pause that began earlier has to be picked up here.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause() += Engine::Delegate<void(bool)>::Bind(this, &PausePanel::OnPause);
    AdsInterop::OnFullscreenAdVisibilityChanged() += Engine::Delegate<void(bool)>::Bind(this, &PausePanel::OnAdvertVisibility);
    if (show_on_esc) KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::Callback::Bind(this, &PausePanel::OnKey));
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    PauseManager::OnPause() -= Engine::Delegate<void(bool)>::Bind(this, &PausePanel::OnPause);
    AdsInterop::OnFullscreenAdVisibilityChanged() -= Engine::Delegate<void(bool)>::Bind(this, &PausePanel::OnAdvertVisibility);
    // Disabling the panel ends the pause. The panel has already unsubscribed, so this does not
    // call back into OnPause.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    if (show_on_esc) KeyListener::OnKeyPressed() -= KeyListener::Callback::Bind(this, &PausePanel::OnKey);
    // No longer told about the pause: close now, which also gives the screen its sleep back.
    if (pannelVisible) ShowPannel(false, false);
}

void PausePanel::OnPause(bool pause) {
    if (AdsInterop::isFullscreenAdVisible()) return;
    ShowPannel(pause, true);
}

void PausePanel::OnAdvertVisibility(bool visible) {
    if (visible) return;
    // The advert's own code may unpause right after closing: look once that has settled.
    NextFrameCall::Add([this] { SyncWithPause(); }, this);
}

void PausePanel::SyncWithPause() {
    // A frame has passed since the request: the panel may be disabled by now, or another advert
    // may be showing.
    if (!IsActiveAndEnabled() || AdsInterop::isFullscreenAdVisible()) return;
    if (PauseManager::IsPaused() != pannelVisible) ShowPannel(PauseManager::IsPaused(), true);
}

void PausePanel::OnKey(Engine::KeyCode key) {
    if (key == Engine::KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Read once, before the first change below, so that the panel's own never-sleep value is not
    // taken for the default.
    if (defaultSleepTimeout == kSleepTimeoutNotRead) defaultSleepTimeout = Engine::Platform::SleepTimeout();
    // The screen already stays awake, so there is nothing to switch or restore.
    if (defaultSleepTimeout == kNeverSleep) return;
    Engine::Platform::SetSleepTimeout(param ? kNeverSleep : defaultSleepTimeout);
}

void PausePanel::OnApplicationPause(bool paused) {
    // Coming back does not unpause. SetPause also locks out the application's events, so the game
    // stays paused until code or the player ends it.
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

}  // namespace Vorn
