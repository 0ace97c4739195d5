// The script commands a tester types, drags and seeds with, run as `dentist --script` runs
// them: the developer menu's gate taken through taps and typed text, a drag between two named
// objects, and a seeded run that repeats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/Run.h"
#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

// The whole app, headless, on the game's content; the script is a file or inline text.
int RunScript(const std::string& scriptFile, std::optional<std::uint32_t> seed = std::nullopt) {
    App::CommandLine line;
    line.headless = true;
    // At 1/60 s a step, the 3600 frames below cover 60 seconds of game time however fast the
    // machine runs, so the waits and expectations in a script must fit into that minute.
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scriptFile = scriptFile;
    line.seed = seed;
    return App::Run(line, {kSource + "/content", {}});
}

// Writes the text to a file in the system's temporary folder and returns its path. The unnamed
// stream is destroyed at the end of its statement, so the text is flushed and closed before the
// path reaches App::Run. The name must differ between scripts, as a second call with the same name
// overwrites the first file.
std::string InlineScript(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("dentist-" + name + ".script");
    std::ofstream(path) << text;
    return path.string();
}

// Six taps on the hidden spot, then proof that the gate's scene came up. It ends in a newline so
// that a test can append its own commands directly.
const std::string kOpenGate =
    "expect-scene MainMenu 5\nwait 1\n"
    "tap-on DeveloperMenuTap\ntap-on DeveloperMenuTap\ntap-on DeveloperMenuTap\n"
    "tap-on DeveloperMenuTap\ntap-on DeveloperMenuTap\ntap-on DeveloperMenuTap\n"
    "expect-scene HiddenMenu 2\n";

TEST(ScriptedGate, TheCodeOpensTheMenuAndEveryWayOutReturnsToTheMainMenu) {
    struct Case {
        const char* name;
        std::string script;
    } cases[] = {
        {"code", ""},  // the kept script file
        {"wrong-code-then-cancel", kOpenGate + "tap-on InputField\ntype 1234\ntap-on Enter\nwait 0.2\n"
                                               "tap-on Cancel\nexpect-scene MainMenu 5\nquit\n"},
        {"escape", kOpenGate + "wait 0.2\nkey Escape\nexpect-scene MainMenu 5\nquit\n"},
    };
    // Each case is a complete run of the app with its own log capture, so the error count and the
    // scene line below belong to that case alone. An empty script text selects the file kept in
    // the source tree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        const std::string file = c.script.empty() ? kSource + "/tests/data/scripts/developer-menu.script"
                                                  : InlineScript(std::string("gate-") + c.name, c.script);
        EXPECT_EQ(RunScript(file), 0);
        EXPECT_TRUE(log.Contains("script: active scene is HiddenMenu"));
        EXPECT_EQ(log.ErrorCount(), 0u);
    }
}

// The run has to fail here: 9175 is one digit off the 9174 that opens the menu in the next test,
// so the tap on Close finds nothing and the script exits with 1. Other script failures give 1 as
// well, which is why the log is checked for the exact reason.
TEST(ScriptedGate, AWrongCodeLeavesTheGateShut) {
    Engine::Testing::LogCapture log;
    // The menu's Close exists only once the code was right.
    EXPECT_EQ(RunScript(InlineScript("gate-refused", kOpenGate + "tap-on InputField\ntype 9175\ntap-on Enter\n"
                                                                 "wait 0.5\ntap-on Close\nquit\n")),
              1);
    EXPECT_TRUE(log.Contains("no active entity named or labelled 'Close'", Engine::LogKind::Error));
}

// The developer menu's "Test Push" on a phone: the test notification is handed to the plugin
// ten seconds ahead and the game closes at once, so it arrives with the game closed.
TEST(ScriptedGate, TestPushSchedulesTheTestNotificationAndClosesTheGame) {
    // The platform kind is shared state that outlives the run. The exit code is kept in a variable
    // so that the reset comes straight after the run and before the checks, and later tests do not
    // run as Android.
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    Engine::Testing::LogCapture log;
    const int code = RunScript(InlineScript("test-push", kOpenGate + "tap-on InputField\ntype 9174\ntap-on Enter\n"
                                                                    "wait 0.5\ntap-on \"Test Push\"\nwait 2\n"));
    Engine::Platform::Reset();
    EXPECT_EQ(code, 1) << "the game closed before the script's last wait";
    EXPECT_TRUE(log.Contains("the game closing"));
    // The text stops after the message field, so the fields that follow in the logged JSON are
    // left open by this check.
    EXPECT_TRUE(log.Contains(R"(Notification: would schedule {"id":10020,"title":"Test Title","message":"Test message")"));
}

// A piece that records where a finger drag began and what lay under it when it ended.
class DragProbe : public Engine::Behaviour,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    // Takes the point of the press rather than the pointer's position when the drag was
    // recognised, which may already lie some way along the path.
    void OnBeginDrag(Engine::PointerEventData& data) override { began = data.pressPosition; }
    void OnDrag(Engine::PointerEventData&) override { ++moves; }
    // Keeps the release point and the entity the raycast found there. The probe never moves its
    // own object, so the dragged square stays where it was and cannot cover the target.
    void OnEndDrag(Engine::PointerEventData& data) override {
        ended = data.position;
        droppedOn = data.pointerCurrentRaycast.entity.Get();
    }
    Engine::Vector2 began, ended;
    int moves = 0;
    Engine::Entity* droppedOn = nullptr;
};

// A 640 by 480 headless screen with an event system and one canvas, rebuilt for each test. Tests
// place squares on it and play short scripts against them without starting the whole app.
struct ScriptedScreen : ::testing::Test {
    ScriptedScreen() {
        App::RegisterCoreScriptCommands();
        App::RegisterInputScriptCommands();
        // Input and text input are static state, so they are cleared both here and in the
        // destructor; otherwise a press or focus from one test could reach the next.
        Engine::Input::Reset();
        Engine::TextInput::Reset();
        Engine::DisplayOptions options;
        options.headless = true;
        options.width = 640;
        options.height = 480;
        display = Engine::Display::Open(options);
        Engine::EventSystem::EnsureExists();
        Engine::Entity& root = Engine::Entity::Create("Canvas", nullptr, true);
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::GraphicRaycaster>();
        canvas = root.GetRectTransform();
    }
    ~ScriptedScreen() override {
        // The display is closed by hand because members are destroyed only after this body, and
        // the input resets below should run with no display open.
        display.reset();
        Engine::Input::Reset();
        Engine::TextInput::Reset();
    }
    // Adds an 80 by 80 image under the canvas. With both anchors at the corner (0, 0) the position
    // counts in pixels from there, so a centre of (100, 100) covers 60 to 140 on both axes.
    Engine::Entity& Square(const std::string& name, Engine::Vector2 centre) {
        Engine::Entity& e = Engine::Entity::Create(name, &canvas->GetEntity(), true);
        Engine::RectTransform& r = *e.GetRectTransform();
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({0, 0});
        r.SetAnchoredPosition(centre);
        r.SetSizeDelta({80, 80});
        e.AddComponent<Engine::Image>();
        return e;
    }
    // Runs the script to its end (or 300 frames); its exit code.
    int Play(const std::string& text) {
        // A script that does not parse is reported with its first error and gives -1. EXPECT is
        // used with a plain return because gtest's ASSERT macros work only in functions returning
        // void.
        std::vector<std::string> errors;
        auto lines = App::ParseScript(text, "s", errors);
        EXPECT_TRUE(lines) << (errors.empty() ? "" : errors[0]);
        if (!lines) return -1;
        App::ScriptRunner runner(harness.GetRuntime(), std::move(*lines));
        // One harness step is one frame. A script still running after 300 of them gives -1, so a
        // hang cannot pass for the 0 or 1 the tests expect.
        for (int i = 0; i < 300 && !runner.Finished(); ++i) harness.Step();
        return runner.Finished() ? runner.ExitCode() : -1;
    }

    // Declared first, so the harness is ready before the constructor body creates entities and is
    // destroyed after the other members.
    Engine::Testing::Harness harness;
    std::unique_ptr<Engine::Display> display;
    Engine::RectTransform* canvas = nullptr;
};

TEST_F(ScriptedScreen, DragOnMovesAFingerFromOneObjectToTheOther) {
    DragProbe& probe = Square("Brush", {100, 100}).AddComponent<DragProbe>();
    Engine::Entity& cup = Square("Cup", {500, 380});
    harness.Step();
    EXPECT_EQ(Play("drag-on Brush Cup 12\n"), 0);
    EXPECT_NEAR(probe.began.x, 100, 1);
    EXPECT_NEAR(probe.began.y, 100, 1);
    EXPECT_NEAR(probe.ended.x, 500, 1);
    EXPECT_NEAR(probe.ended.y, 380, 1);
    // A finger that jumped straight to the cup would report only a move or two; this asks for a
    // drag spread over many.
    EXPECT_GE(probe.moves, 10);
    EXPECT_EQ(probe.droppedOn, &cup);
}

TEST_F(ScriptedScreen, TypeReachesTheFocusedFieldAndFailsClearlyWithoutOne) {
    Engine::Entity& e = Square("Field", {320, 240});
    Engine::InputField& field = e.AddComponent<Engine::InputField>();
    harness.Step();
    Engine::Testing::LogCapture log;
    // This comes before any tap on the field, while nothing has focus yet.
    EXPECT_EQ(Play("type 12\n"), 1);
    EXPECT_TRUE(log.Contains("no input field has focus", Engine::LogKind::Error));
    // Longer than one SDL text event holds, with a character of two bytes at the cut.
    const std::string text = std::string(30, 'a') + "\xc3\xa9 tail";
    // The 30 letters and the two-byte character fill 32 bytes, while an SDL2 text event holds 31
    // and a terminator, so a cut by bytes alone would split the character. The space before "tail"
    // also shows that the typed text is not cut at a blank.
    EXPECT_EQ(Play("tap-on Field\ntype " + text + "\n"), 0);
    EXPECT_EQ(field.GetText(), text);
}

TEST_F(ScriptedScreen, TapOnFailsClearlyWhenTheTapWouldBeLost) {
    // Button covers 160 to 240 on both axes and Sheet 170 to 250, so Button's centre at (200,
    // 200), where the tap aims, lies under Sheet.
    Square("Button", {200, 200});
    Engine::Entity& sheet = Square("Sheet", {210, 210});  // drawn later, so on top
    harness.Step();
    Engine::Testing::LogCapture log;
    EXPECT_EQ(Play("tap-on Button\n"), 1);
    EXPECT_TRUE(log.Contains("'Button' is covered at (200, 200) by 'Sheet'", Engine::LogKind::Error));
    sheet.SetActive(false);
    EXPECT_EQ(Play("tap-on Button\n"), 0);
    // The same tap has just succeeded, so the disabled event system is the only thing left that
    // can make it fail.
    Engine::EventSystem::Current()->SetEnabled(false);
    EXPECT_EQ(Play("tap-on Button\n"), 1);
    EXPECT_TRUE(log.Contains("input is blocked: no event system takes taps", Engine::LogKind::Error));
}

TEST(ScriptedSeed, TheSameSeedRepeatsTheRunsDraws) {
    const std::string script = InlineScript("seed", "expect-scene MainMenu 5\nwait 0.5\nquit\n");
    // The next number drawn after the run stands for the generator's whole state: a run that drew
    // more or fewer numbers, or started from another seed, leaves a different one.
    auto drawAfter = [&](std::uint32_t seed) {
        EXPECT_EQ(RunScript(script, seed), 0);
        return Engine::Random::NextUInt32();
    };
    const std::uint32_t first = drawAfter(7);
    EXPECT_EQ(drawAfter(7), first);
    // Without this check a run that ignored its seed and always started alike would pass.
    EXPECT_NE(drawAfter(8), first);
}

TEST(ScriptedSeed, TheOptionTakesOnlyAWholeNumber) {
    // 4294967296 is 2 to the 32nd, one more than an unsigned 32-bit seed can hold; the largest
    // that fits, 4294967295, is accepted below.
    for (const char* bad : {"-1", "x", "4294967296", "1.5"}) {
        std::string error;
        EXPECT_FALSE(App::ParseCommandLine({"--seed", bad}, error)) << bad;
        EXPECT_NE(error.find("--seed"), std::string::npos);
    }
    std::string error;
    EXPECT_EQ(App::ParseCommandLine({"--seed", "4294967295"}, error)->seed, 4294967295u);
}

}  // namespace
