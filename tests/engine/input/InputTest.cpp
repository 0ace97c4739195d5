/*
 * Checks how raw mouse, touch and key events turn into the state a game reads once per frame.
 * Tests queue events with the Inject calls, or push SDL events to a headless display, then call
 * Step to process a frame and read the result. Events do not show until that step. Input is static
 * and shared by the whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"

using namespace Engine;

namespace {

struct InputTest : ::testing::Test {
    Testing::Harness h;
    void SetUp() override {
        Input::Reset();
        // Both switches are set here because some tests turn them off and the others rely on them
        // being on.
        Input::SetMultiTouchEnabled(true);
        Input::SetSimulateTouchWithMouse(true);
        Input::Attach();
    }
    void TearDown() override { Input::Reset(); }
};

// Injects before each step, so entry f of the result is the phase produced by the input of frame
// f. A missing touch is recorded as Canceled, so a real cancel and a touch that is gone look
// alike.
std::vector<TouchPhase> PhasesOf(int finger, const std::function<void(int frame)>& inject, int frames,
                                 Testing::Harness& h) {
    std::vector<TouchPhase> phases;
    for (int f = 0; f < frames; ++f) {
        inject(f);
        h.Step();
        auto t = Input::GetTouchById(finger);
        phases.push_back(t ? t->phase : TouchPhase::Canceled);
    }
    return phases;
}

TEST_F(InputTest, TouchPhasesAdvanceOncePerFrame) {
    using P = TouchPhase;
    struct Case {
        const char* what;
        std::function<void(int)> inject;
        std::vector<P> expected;  // Canceled here means "no such touch"
    };
    const Vector2 a{10, 10}, b{30, 10};
    const Case cases[] = {
        {"down, hold, move, hold, up",
         [&](int f) {
             // Frames 1 and 3 get no input and read Stationary: Moved lasts only for the frame of
             // the move.
             if (f == 0) Input::InjectTouchBegin(1, a);
             if (f == 2) Input::InjectTouchMove(1, b);
             if (f == 4) Input::InjectTouchEnd(1, b);
         },
         {P::Began, P::Stationary, P::Moved, P::Stationary, P::Ended, P::Canceled}},
        {"down and up in one frame still shows both, a frame apart",
         [&](int f) {
             if (f == 0) {
                 // Both events wait for the same step, but a finger shows one phase per frame, so
                 // the end is held back until frame 1. Otherwise code that polls once per frame
                 // would miss the tap.
                 Input::InjectTouchBegin(1, a);
                 Input::InjectTouchEnd(1, a);
             }
         },
         {P::Began, P::Ended, P::Canceled}},
        {"up, down, up in one frame after a hold",
         [&](int f) {
             if (f == 0) Input::InjectTouchBegin(1, a);
             if (f == 1) {
                 // Frame 1 shows only the first end. The new touch then reads Began in frame 2,
                 // Ended in frame 3, and is gone in frame 4.
                 Input::InjectTouchEnd(1, a);
                 Input::InjectTouchBegin(1, b);
                 Input::InjectTouchEnd(1, b);
             }
         },
         {P::Began, P::Ended, P::Began, P::Ended, P::Canceled}},
        {"cancel",
         [&](int f) {
             if (f == 0) Input::InjectTouchBegin(1, a);
             // Frame 1 is the real cancel; frame 2 reads the same because the touch no longer
             // exists.
             if (f == 1) Input::InjectTouchCancel(1);
         },
         {P::Began, P::Canceled, P::Canceled}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use finger 1, so state left by one would leak into the next.
        Input::Reset();
        EXPECT_EQ(PhasesOf(1, c.inject, static_cast<int>(c.expected.size()), h), c.expected);
    }
}

TEST_F(InputTest, TouchesCarryPositionDeltaAndTapCount) {
    Input::InjectTouchBegin(0, {100, 50});
    h.Step();
    // The steps are (4, 3) and (6, 5), which gives a delta of (10, 8) from the position of the
    // last frame.
    Input::InjectTouchMove(0, {104, 53});
    Input::InjectTouchMove(0, {110, 58});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 58));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 8)) << "moves of one frame add up";
    // GetTouch takes an index below TouchCount, not a finger id; GetTouchById looks up by id and
    // gives an empty result instead of throwing.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    Input::InjectTouchEnd(0, {110, 58});
    // The first step shows the touch as Ended, the second removes it.
    h.Step();
    h.Step();
    Input::InjectTouchBegin(0, {112, 60});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2) << "a quick second tap nearby";
    Input::InjectTouchEnd(0, {112, 60});
    // The next tap lands on the same spot, so only the second that has passed can set the count
    // back to 1.
    h.Advance(1.0);
    Input::InjectTouchBegin(0, {112, 60});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1) << "too late to count";
}

TEST_F(InputTest, TheFirstFingerActsAsTheMouse) {
    // The ids do not start at 0: the mouse follows the finger that landed first, whatever its
    // number.
    Input::InjectTouchBegin(3, {40, 60});
    Input::InjectTouchBegin(4, {200, 60});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::IsMouseFromTouch());
    EXPECT_EQ(Input::MousePosition(), Vector2(40, 60));
    // Queued ahead of the other finger's move, so a mouse that simply took the first or any move
    // would be caught.
    Input::InjectTouchMove(4, {210, 70});  // not the mouse's finger
    Input::InjectTouchMove(3, {45, 65});
    h.Step();
    EXPECT_EQ(Input::MousePosition(), Vector2(45, 65));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectTouchEnd(3, {45, 65});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 4 is still down and finger 3 is in its Ended frame, hence two.
    EXPECT_EQ(Input::TouchCount(), 2) << "the ended touch shows for its last frame";
}

TEST_F(InputTest, TheMouseSimulatesTouchZeroOnlyWhenAsked) {
    Input::InjectMouseDown(0, {5, 6});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).type, TouchType::Simulated);
    // A touch exists, but it was made from the mouse; the flag is true only in the other
    // direction.
    EXPECT_FALSE(Input::IsMouseFromTouch());
    Input::InjectMouseMove({9, 6});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::InjectMouseUp(0, {9, 6});
    h.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::SetSimulateTouchWithMouse(false);
    Input::InjectMouseDown(0, {5, 6});
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The real button still works with the simulation off, and the Ended touch of the last step is
    // gone.
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseButtonsReadDownHeldUpAcrossFrames) {
    struct Frame {
        bool down, held, up;
    };
    std::vector<Frame> seen;
    Input::InjectMouseDown(1, {1, 1});
    Input::InjectMouseUp(1, {1, 1});  // the same frame: up waits one frame
    for (int i = 0; i < 3; ++i) {
        h.Step();
        seen.push_back({Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)});
    }
    // Down and held are both true in the frame of the press, while held is already false in the
    // frame of the release.
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_TRUE(!seen[1].down && !seen[1].held && seen[1].up);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && !seen[2].up);
    // Scrolling within one frame adds up, 2 + 1 = 3, and drops to zero in a frame without any.
    Input::InjectScroll({0, 2});
    Input::InjectScroll({0, 1});
    h.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    h.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouchBegin(0, {1, 1});
    Input::InjectTouchBegin(1, {2, 2});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::InjectTouchEnd(0, {1, 1});
    // Finger 1 was down before finger 0 lifted, and it is not promoted when the place becomes
    // free. The two steps let finger 0 show Ended and then disappear.
    Input::InjectTouchMove(1, {3, 3});
    h.Step();
    h.Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "the second finger stays ignored until it lifts";
    Input::InjectTouchEnd(1, {3, 3});
    // A finger that lands after the others have lifted counts again, under its own id.
    Input::InjectTouchBegin(2, {4, 4});
    h.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, KeysReadDownHeldUp) {
    Testing::InputDriver driver(h);
    Input::InjectKeyDown(KeyCode::M);
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    EXPECT_TRUE(Input::GetKey(KeyCode::M));
    h.Step();
    // Down is true for one frame only, while GetKey stays true until the key is released.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    EXPECT_TRUE(Input::GetKey(KeyCode::M));
    Input::InjectKeyUp(KeyCode::M);
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::M));
    EXPECT_FALSE(Input::GetKey(KeyCode::M));
    EXPECT_EQ(KeyCodeFromName("F11"), KeyCode::F11);
    EXPECT_EQ(KeyCodeName(KeyCode::Backquote), "Backquote");
    // An unknown name gives None rather than an error, so callers have to check for it.
    EXPECT_EQ(KeyCodeFromName("Nope"), KeyCode::None);
}

TEST_F(InputTest, SdlEventsArriveThroughTheDisplayWithYFlipped) {
    DisplayOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    auto display = Display::Open(options);
    ASSERT_TRUE(display);
    // The fixture attached before this display was open, so it is done again here.
    Input::Attach();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    back.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&back);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL finger ids can be large numbers; Input hands out small ones of its own, as checked
    // below.
    finger.tfinger.fingerId = 987654321;
    // SDL gives finger positions as fractions of the window with y downwards: 0.5 * 320 = 160 and
    // 0.25 * 240 = 60. Counted from the bottom row, 239, y becomes 179.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    h.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the phone's back key reads as Escape";
    // The mouse press above also makes a Simulated touch, so the finger is found by its type and
    // not by index.
    auto touch = std::find_if(Input::Touches().begin(), Input::Touches().end(),
                              [](const Touch& t) { return t.type == TouchType::Direct; });
    ASSERT_NE(touch, Input::Touches().end());
    EXPECT_EQ(touch->position, Vector2(160, 239 - 60));
    EXPECT_LT(touch->fingerId, 10) << "small finger ids";
    h.Step();
    EXPECT_EQ(Input::GetTouchById(touch->fingerId)->phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "one frame only";
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 20;
    // No step follows, so this event is still queued when the display closes. Nothing is asserted
    // after it; the test only needs the closing and the reset to run through.
    SDL_PushEvent(&move);
    display.reset();
    Input::Reset();
}

}  // namespace
