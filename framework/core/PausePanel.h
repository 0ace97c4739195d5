#pragma once
// The pause menu: a dialog panel that shows itself while the game is paused (PauseManager)
// and is hidden otherwise; Escape (the phone's back key) toggles the pause, a tap on its
// blocker resumes. While it is shown the screen does not go to sleep. A full-screen advert
// that pauses the game does not open it; if the game is still paused once the advert has
// closed, the panel shows then.
#include "engine/input/KeyCode.h"
#include "framework/core/DialoguePanel.h"

namespace Vorn {

class PausePanel : public DialoguePanel {
public:
    static constexpr int kSleepTimeoutNotRead = -10;
    static constexpr int kNeverSleep = -1;

    bool show_on_esc = true;
    // Going to the background does not pause the game by itself.
    bool ignore_application_pause = true;
    // The screen sleep time-out found at the first show or hide.
    int defaultSleepTimeout = kSleepTimeoutNotRead;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

    void ShowPannel(bool param, bool use_tween) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnBlockerClick() override;

private:
    void OnPause(bool pause);
    void OnKey(Engine::KeyCode key);
    void OnAdvertVisibility(bool visible);
    void SyncWithPause();
};

}  // namespace Vorn
