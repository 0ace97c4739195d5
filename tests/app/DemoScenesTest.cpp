// The engine's demo scenes (tests/data/scenes/), opened the way `dentist --scene FILE` opens
// them: they run clean, the boot's own scene switch leaves them alone, and their pieces do
// what the product owner is meant to see.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/EngineServices.h"
#include "app/Run.h"
#include "app/Startup.h"
#include "app/demos/DemoComponents.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceiveZone2D.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

// Gives a path to a file, not a bare scene name, because the demos live among the test data and
// not under the content root.
std::string DemoScene(const std::string& name) { return kSource + "/tests/data/scenes/" + name + ".scene.json"; }

// Plays a demo scene's script headless at 60 frames per second, as `dentist --headless` does.
int RunDemoScript(const std::string& scene, const std::string& script, int frames) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = frames;
    line.scene = DemoScene(scene);
    line.scriptFile = kSource + "/tests/data/scripts/" + script;
    return App::Run(line, {kSource + "/content", {}});
}

// For the tests that boot a scene under a Harness and advance the frames themselves, which lets
// them look at entities between steps; RunDemoScript plays a whole run and leaves only its exit
// code and log to check.
App::StartupOptions DemoBoot(const std::string& name) {
    App::StartupOptions options;
    options.contentRoot = kSource + "/content";
    options.scene = DemoScene(name);
    return options;
}

// Throws instead of returning null, so callers can use the result at once and a renamed entity
// fails the test with its name in the message.
Engine::Entity& Find(const std::string& name) {
    Engine::Entity* entity = Engine::Entity::Find(name);
    if (!entity) throw std::runtime_error("no entity '" + name + "' in the demo scene");
    return *entity;
}

TEST(DemoScenes, EachRunsInTheAppHeadlessForTwoSecondsWithNoErrorAndStaysOpen) {
    for (const std::string name : {"MotionDemo", "MediaDemo"}) {
        SCOPED_TRACE(name);
        // The script fails the run unless the demo is still the active scene after 2 s.
        const auto script = std::filesystem::temp_directory_path() / ("demo-" + name + ".script");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before the run opens it.
        std::ofstream(script) << "wait 2\nexpect-scene " << name << " 0\nquit\n";
        App::CommandLine line;
        line.headless = true;
        line.fixedDelta = 1.0f / 60.0f;
        // 600 frames at 60 a second are 10 simulated seconds, well beyond the 2 the script waits
        // before it quits.
        line.frames = 600;
        line.scene = DemoScene(name);
        line.scriptFile = script.string();
        Engine::Testing::LogCapture log;
        EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
        EXPECT_EQ(log.ErrorCount(), 0u);
        // Shows that the script got as far as its scene check, which the exit code alone does not
        // tell.
        EXPECT_TRUE(log.Contains("script: active scene is " + name));
        std::filesystem::remove(script);
    }
}

TEST(DemoScenes, AnAskedSceneThatCannotOpenStopsTheBootWithAReason) {
    // One bare name and one file path, so both ways of asking for a scene are covered.
    for (const std::string scene : {"NoSuchScene", "tests/data/scenes/Missing.scene.json"}) {
        SCOPED_TRACE(scene);
        Engine::Testing::Harness h;
        App::StartupOptions options;
        options.contentRoot = kSource + "/content";
        options.scene = scene;
        EXPECT_FALSE(App::Boot(options));
        // The error must contain the scene as it was asked for, so the reader of the log can tell
        // which one failed.
        EXPECT_TRUE(h.GetLog().Contains(scene, Engine::LogKind::Error));
    }
}

TEST(DemoScenes, InTheMotionDemoBodiesComeToRestOnTheFloorAndTheZoneReacts) {
    Engine::Testing::Harness h;
    ASSERT_TRUE(App::Boot(DemoBoot("MotionDemo")));
    auto& zone = *Find("Trigger Zone").GetComponent<App::DemoTriggerZone>();
    auto& panel = *Find("Panel").GetComponent<App::DemoPanelIntro>();
    // The clock is virtual: five simulated seconds pass for the balls to fall and settle and for
    // the panel to arrive before anything is measured.
    h.Advance(5.0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "MotionDemo");
    for (const char* ball : {"Pink Ball", "Yellow Ball", "Blue Ball", "Green Ball"}) {
        const float y = Find(ball).GetTransform().Position().y;
        // The expected height is -3.53, so a ball resting anywhere from -3.63 to -3.43 passes.
        EXPECT_NEAR(y, -3.9f + 0.37f, 0.1f) << ball << " should rest on the floor";
    }
    // This count shows that something entered the zone at some time; the next check needs a body
    // that is still inside.
    EXPECT_GT(zone.TimesEntered(), 0);
    EXPECT_GT(zone.Occupants(), 0) << "the green ball comes to rest inside the zone";
    EXPECT_TRUE(panel.HasArrived());
    const Engine::Vector3 place = panel.GetTransform().LocalPosition();
    // The tolerance is a thousandth of a unit, so the panel must have finished its move and not
    // merely be close to its place.
    EXPECT_NEAR(place.x, -4.6f, 1e-3f);
    EXPECT_NEAR(place.y, 2.6f, 1e-3f);
    auto* character = Find("Sample Character").GetComponent<Engine::SkeletonAnimation>();
    // The pointers are asserted before they are followed, so a missing skeleton or an empty track
    // ends the test with a message and not with a crash.
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(character->GetAnimationState()->GetCurrent(0)->GetAnimationName(), "wave");
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(DemoScenes, TheMediaDemoShowsItsVideoAndTheSpeakerReplaysTheGreetingWhenTapped) {
    Engine::Testing::Harness h;
    App::ConnectEngineServices(h.GetRuntime(), {true});  // sound clocks advance, so the greeting ends
    Engine::DisplayOptions screen;
    screen.headless = true;
    screen.iconPath.clear();
    auto display = Engine::Display::Open(screen);
    ASSERT_NE(display, nullptr);
    Engine::Testing::InputDriver input(h);
    ASSERT_TRUE(App::Boot(DemoBoot("MediaDemo")));
    auto& speaker = *Find("Speaker").GetComponent<Engine::AudioSource>();
    auto& video = *Find("Video").GetComponent<Engine::VideoPlayer>();
    EXPECT_TRUE(speaker.IsPlaying()) << "the greeting plays as the scene opens";

    // The decoder runs on real time while the virtual clock races ahead: give it some.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Runs until the video has a first texture and the greeting has ended, whichever comes last.
    // The 60 real seconds are only a bound against hanging; the assertions after the loop tell
    // which of the two was missing.
    while ((!video.GetTexture() || speaker.IsPlaying()) && std::chrono::steady_clock::now() < deadline) {
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(video.GetTexture(), nullptr);
    // Compares the sprites themselves: the renderer must show the one the player holds, not just
    // any picture.
    EXPECT_EQ(Find("Video").GetComponent<Engine::SpriteRenderer>()->GetSprite(), video.GetSprite());
    // Must hold before the tap: if the greeting were still playing, the last check would pass even
    // when the tap did nothing.
    ASSERT_FALSE(speaker.IsPlaying()) << "the greeting is over";

    // The driver taps in screen coordinates, so the speaker's world position goes through the
    // camera first.
    const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(speaker.GetTransform().Position());
    input.Tap({at.x, at.y});
    h.Step();
    EXPECT_TRUE(speaker.IsPlaying());
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(DemoScenes, TheDragDemoScriptSeatsTheCrownAndReturnsToTheMenu) {
    Engine::Testing::LogCapture log;
    // 1200 frames are 20 simulated seconds, in which the script must seat the crown and get back
    // to the menu.
    EXPECT_EQ(RunDemoScript("DragDemo", "drag-demo.script", 1200), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is MainMenu"));
}

// Each widget answers the taps that reach it: the demo says what happened, in the order the
// script taps, and nothing on the way logs an error.
TEST(DemoScenes, TheWidgetsDemoScriptUsesEveryWidgetAndReturnsToTheMenu) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunDemoScript("WidgetsDemo", "widgets-demo.script", 1800), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    std::vector<std::string> said;
    // The prefix is 13 characters long, which leaves just the message. Lines about the strip are
    // left out since it also moves by itself, and their place among the taps would depend on
    // timing.
    for (const auto& message : log.Messages())
        if (message.text.starts_with("WidgetsDemo: ") && !message.text.starts_with("WidgetsDemo: the strip"))
            said.push_back(message.text.substr(13));
    // Comparing whole lists checks order, repeats and extras together: the bar must report four
    // partial fills and then the full one, and a tap answered twice would fail here.
    EXPECT_EQ(said, (std::vector<std::string>{"The panel slides in", "The panel slides away", "A popup opens", "The popup said OK",
                                              "The bar fills a little", "The bar fills a little", "The bar fills a little",
                                              "The bar fills a little", "The bar is full!", "Picked: Mirror", "Picked: Star"}));
    EXPECT_TRUE(log.Contains("WidgetsDemo: the strip shows item 2")) << "the strip went on by itself";
    EXPECT_TRUE(log.Contains("script: active scene is MainMenu"));
}

// The host demo's story, told in its log: the host walks in and speaks with its cues, a ring
// marks the socket after the idle wait, the camera closes in while the crown is carried, a
// resize re-places the tray and backdrop, and the host leaves in front of the walker it passes.
TEST(DemoScenes, TheHostDemoScriptWalksTalksAndSortsItsPeopleToTheEnd) {
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunDemoScript("HostDemo", "host-demo.script", 1800), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("", Engine::LogKind::Warning), 0u);
    std::vector<std::string> told;
    // Here the prefix is 10 characters long, and no message of the demo is left out.
    for (const auto& message : log.Messages())
        if (message.text.starts_with("HostDemo: ")) told.push_back(message.text.substr(10));
    // The order is part of the check: the screen narrows to 960 before the host leaves and widens
    // again while it is still on its way out, so both resizes happen in the middle of the story.
    EXPECT_EQ(told, (std::vector<std::string>{"the host speaks", "a ring marks the socket", "the camera closes in on the crown",
                                              "the crown sits", "the screen is 960 x 720", "the host leaves",
                                              "the screen is 1280 x 720", "the host passes in front of the walker",
                                              "the host has gone"}));
    EXPECT_TRUE(log.Contains("script: active scene is MainMenu"));
}

TEST(DemoScenes, InTheDragDemoOnlyTheListedCrownIsSeatedAndTheOthersKeepTheirRules) {
    Engine::Testing::Harness h;
    Engine::DisplayOptions screen;
    screen.headless = true;
    screen.iconPath.clear();
    auto display = Engine::Display::Open(screen);
    Engine::Testing::InputDriver input(h);
    ASSERT_TRUE(App::Boot(DemoBoot("DragDemo")));
    h.Step();
    // Looks up the entity and the camera on each call, so a drag starts from where things are now
    // and not from where they stood at boot.
    auto screenOf = [](const std::string& name) {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(Find(name).GetTransform().Position());
        return Engine::Vector2(p.x, p.y);
    };
    // Taken before the drag, since the mirror must come back to this very place.
    const Engine::Vector3 mirrorHome = Find("Mirror").GetTransform().Position();
    input.Drag(screenOf("Mirror"), screenOf("Socket"), 30);
    h.Advance(0.5);
    EXPECT_NEAR(Engine::Vector3::Distance(Find("Mirror").GetTransform().Position(), mirrorHome), 0.0f, 1e-3f)
        << "the unlisted mirror flies home";

    // Pulls 400 pixels right and 200 up. The brush must stop near x = 2, and the tight tolerance
    // on y shows that the upward pull did not lift it off its guide.
    input.Drag(screenOf("Brush"), screenOf("Brush") + Engine::Vector2(400, 200), 30);
    h.Advance(0.5);
    EXPECT_NEAR(Find("Brush").GetTransform().Position().x, 2.0f, 0.05f) << "the brush stops at the end of its guide";
    EXPECT_NEAR(Find("Brush").GetTransform().Position().y, -3.6f, 1e-3f);

    // The crown comes after the mirror on purpose of the check: the socket that turned one item
    // away must still take the listed one.
    input.Drag(screenOf("Crown"), screenOf("Socket"), 30);
    h.Advance(0.6);
    Engine::Entity& crown = Find("Crown");
    EXPECT_EQ(crown.GetParent(), &Find("Socket"));
    // The position is local, so it is measured from the socket, which is the crown's parent by
    // now.
    EXPECT_NEAR(Engine::Vector3::Distance(crown.GetTransform().LocalPosition(), {0, 0.45f, 0}), 0.0f, 1e-3f);
    // A seated crown can no longer be dragged, as its drag component is switched off.
    EXPECT_FALSE(crown.GetComponent<Velmora::DraggableItem2D>()->IsEnabled());
    // The zone's own count is 0 even though the crown is now a child of the socket, so the count
    // does not tell whether the socket is filled.
    EXPECT_EQ(Find("Socket").GetComponent<Velmora::ReceiveZone2D>()->itemCount(), 0);
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

}  // namespace
