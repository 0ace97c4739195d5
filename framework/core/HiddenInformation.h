#pragma once
// The developer menu's way in: tapping the object that carries HiddenInformation six times
// within 8 s of game time (counted from the first tap) replaces the scene by the run-time
// scene "HiddenMenu" and asks for the access code from the settings record; the right code
// opens the menu, built from code with its fixed controls and the sections other libraries
// registered (HiddenMenuExtension.h). Closing the menu loads the scene that was open before.
// Taps count in every build: the access code guards the menu.
//
// A tap is a UI click on the object or a press on its 2D shape; one press that reaches the
// object both ways counts once. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/MouseMessages.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class RectTransform;
}

namespace Vorn {

class HiddenInformation : public Engine::Behaviour,
                          public Engine::IPointerClickHandler,
                          public Engine::IPointerDownHandler,
                          public Engine::MouseMessages {
public:
    class HiddenWindow;
    class TestHelper;

    static constexpr const char* kMenuScene = "HiddenMenu";
    static constexpr int kTapsOnDevice = 5;  // the gate opens on the tap after this many
    static constexpr int kTapsInEditor = 3;
    static constexpr float kTapWindowSeconds = 8.0f;

    // Line builders: each subscriber adds one line (70 high) to the menu's vertical list.
    static SafeEventAccess<void(Engine::RectTransform&)> onCreateGUI() { return {createGUI}; }
    // Set once the menu window was built, for the rest of the process.
    static bool isOpened() { return opened; }

    // Replaces the current scene by "HiddenMenu" with the access gate.
    static void ShowAccessWindow();
    // Builds the menu window on a new simple canvas; Close returns to `backToSceneName`.
    static void ShowWindow(const std::string& backToSceneName);

    // What the menu asks of higher layers, plugged in by them: the store's review dialog, and
    // letting the sounds follow the tester's time scale. Without them the row only logs.
    static inline std::function<void()> rateApp;
    static inline std::function<void(bool)> audioFollowsTimeScale;

    // The access code, from the settings record at creation.
    std::string passValue;
    bool active = true;
    int clicksInRow = 0;

    void Awake() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnMouseDown() override;

private:
    friend class HiddenWindow;
    void Tap();

    Engine::RoutineHandle resetCall_;
    long long pointerDownFrame_ = -1;
    long long mouseDownFrame_ = -1;
    bool clickCountedByShape_ = false;

    static inline SafeEvent<void(Engine::RectTransform&)> createGUI;
    static inline bool opened = false;
};

}  // namespace Vorn
