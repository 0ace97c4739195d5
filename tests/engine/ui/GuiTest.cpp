/*
 * Tests the immediate-mode GUI, where a control is a call made in OnGui that draws it and returns
 * its new state or whether it was clicked. Panel keeps the values between frames by passing its
 * fields in and storing what comes back. The tests move and press the mouse in screen coordinates,
 * step frames and then read those fields.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Gui.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Rects are top-left based: on the 320x240 screen, GUI y 10..50 is screen y 190..230.
class Panel : public GuiBehaviour {
public:
    int clicks = 0;
    bool muted = false;
    float volume = 0.5f;
    Vector2 scroll;
    int inner = 0;
    bool throwNow = false;
    void OnGui() override {
        // Thrown before the first control, so a failing frame adds nothing from this panel.
        if (throwNow) throw std::runtime_error("panel broke");
        Gui::Label({10, 0, 200, 10}, "Developer");
        if (Gui::Button({10, 10, 100, 40}, "Coins")) ++clicks;
        muted = Gui::Toggle({10, 60, 100, 30}, muted, "Mute");
        volume = Gui::HorizontalSlider({10, 100, 200, 20}, volume, 0, 1);
        scroll = Gui::BeginScrollView({220, 10, 90, 100}, scroll, {0, 0, 90, 300});
        // Inside the scroll view, rects are relative to its content: at scroll 0 this button
        // covers GUI y 10..40.
        if (Gui::Button({0, 0, 90, 30}, "Inner")) ++inner;
        Gui::EndScrollView();
    }
};

// GUI y grows downward and screen y upward, so y is flipped on the 240-pixel height: GUI 30 is
// screen 210.
Vector2 Screen(float guiX, float guiY) { return {guiX, 240 - guiY}; }

}  // namespace

TEST(ImmediateGui, ButtonsTogglesAndSlidersAnswerTheMouse) {
    UiScene scene;
    Panel& panel = Entity::Create("panel").AddComponent<Panel>();
    scene.harness.Step();
    EXPECT_GT(Gui::CommandCount(), 5u);

    scene.driver.Click(Screen(50, 30));
    EXPECT_EQ(panel.clicks, 1) << "true in exactly one frame per click";
    scene.harness.Step(3);
    EXPECT_EQ(panel.clicks, 1);

    // Pressed on the button, released off it: no click.
    Input::InjectMouseMove(Screen(50, 30));
    scene.harness.Step();
    // Press, move and release each get a frame of their own, so the button sees them one after the
    // other.
    Input::InjectMouseDown(0, Screen(50, 30));
    scene.harness.Step();
    Input::InjectMouseMove(Screen(150, 200));
    scene.harness.Step();
    Input::InjectMouseUp(0, Screen(150, 200));
    scene.harness.Step();
    EXPECT_EQ(panel.clicks, 1);

    scene.driver.Click(Screen(20, 75));
    EXPECT_TRUE(panel.muted);
    scene.driver.Click(Screen(20, 75));
    EXPECT_FALSE(panel.muted);

    // The slider starts at x 10 and is 200 wide: (160 - 10) / 200 = 0.75.
    scene.driver.Click(Screen(160, 110));  // three quarters along the slider
    EXPECT_NEAR(panel.volume, 0.75f, 0.01f);
    scene.driver.Click(Screen(400, 110));
    EXPECT_NEAR(panel.volume, 0.75f, 0.01f) << "a press outside does not move it";

    // Touches act as the mouse too.
    scene.driver.Tap(Screen(50, 30));
    EXPECT_EQ(panel.clicks, 2);

    Input::InjectMouseMove(Screen(50, 30));
    scene.harness.Step();
    EXPECT_TRUE(Gui::IsPointerOverGui());
    Input::InjectMouseMove(Screen(150, 200));
    scene.harness.Step();
    EXPECT_FALSE(Gui::IsPointerOverGui()) << "game input there is not under the overlay";
}

TEST(ImmediateGui, AreasMoveTheOriginAndClip) {
    class AreaPanel : public GuiBehaviour {
    public:
        int clicks = 0;
        void OnGui() override {
            Gui::BeginArea({100, 100, 50, 50});
            Gui::Box({0, 0, 50, 50}, "area");
            // On the screen the button starts at (110, 110) and would reach x 210, but the area
            // ends at x 150. So a click at 120 counts and one at 180 does not.
            if (Gui::Button({10, 10, 100, 30}, "Wide")) ++clicks;  // sticks out of the area
            Gui::EndArea();
        }
    };
    UiScene scene;
    AreaPanel& panel = Entity::Create("area").AddComponent<AreaPanel>();
    scene.harness.Step();
    // This point would hit the button if its rect were measured from the screen's corner.
    scene.driver.Click(Screen(15, 15));
    EXPECT_EQ(panel.clicks, 0) << "rects inside the area are relative to it";
    scene.driver.Click(Screen(120, 120));
    EXPECT_EQ(panel.clicks, 1);
    scene.driver.Click(Screen(180, 120));
    EXPECT_EQ(panel.clicks, 1) << "the part outside the area is clipped away";
}

TEST(ImmediateGui, ScrollViewsClipAndScrollAndFailuresAreLogged) {
    UiScene scene;
    Panel& panel = Entity::Create("panel").AddComponent<Panel>();
    scene.harness.Step();
    scene.driver.Click(Screen(260, 20));
    EXPECT_EQ(panel.inner, 1);

    // Dragging the view's empty part scrolls it, clamped to the content.
    Input::InjectMouseMove(Screen(260, 100));
    scene.harness.Step();
    // GUI y 100 is inside the view, which ends at 110, and below the inner button, so the press
    // starts a scroll and not a click.
    Input::InjectMouseDown(0, Screen(260, 100));
    scene.harness.Step();
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 100 pixels ask for 500, far more than the 200 there are to scroll.
        Input::InjectMouseMove(Screen(260, 100 - 100.0f * i));
        scene.harness.Step();
    }
    Input::InjectMouseUp(0, Screen(260, -400));
    scene.harness.Step(2);
    EXPECT_NEAR(panel.scroll.y, 200.0f, 0.01f) << "300 of content in a 100 view";
    scene.driver.Click(Screen(260, 20));
    EXPECT_EQ(panel.inner, 1) << "the inner button scrolled away";

    panel.throwNow = true;
    scene.harness.Step();
    EXPECT_TRUE(scene.harness.GetLog().Contains("panel broke"));
    panel.throwNow = false;
    // The panel is still called after its exception, so a frame that does not throw produces
    // commands again.
    scene.harness.Step();
    EXPECT_GT(Gui::CommandCount(), 0u);
}
