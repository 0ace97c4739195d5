// The developer menu: the six-tap gesture, the access gate, the window built over five frames
// with its fixed controls and the registered sections, the test overlay and the quality widget.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/HiddenWindow.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/QualitySettingsMenu.h"
#include "framework/core/Register.h"
#include "framework/core/TestHelper.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"

namespace {

using Vorn::HiddenInformation;
using Vorn::Utility::HiddenMenuExtension;
using Vorn::Utility::HiddenMenuExtensions;
using Window = Vorn::HiddenInformation::HiddenWindow;

// The control whose label reads `label`, or null.
template <class Control>
Control* FindControl(const std::string& label) {
    // A control is matched by the one text GetComponentInChildren yields, so further texts under
    // it do not count. If two controls share a label, the first one found is returned.
    for (Control* control : Engine::FindObjectsOfType<Control>()) {
        if (Engine::Text* text = control->template GetComponentInChildren<Engine::Text>())
            if (text->GetText() == label) return control;
    }
    return nullptr;
}

// Sections registered by a test stay in the process-wide registry, so the number depends on which
// tests ran before. Tests compute their expectations from this count instead of writing it out.
int CountUtilitySections() {
    int n = 0;
    for (const auto& entry : Engine::TypeRegistry::Get().DeveloperMenuExtensions())
        if (entry.kind == static_cast<int>(HiddenMenuExtension::Utility)) ++n;
    return n;
}

// Sections that fail while armed; otherwise they add a plain button.
bool armed = false;

// Runs the real menu code on a small content folder, frame by frame through the harness. SetUp
// prepares global state (types, preferences, content roots, platform) and TearDown undoes most of
// it. Registered sections cannot be undone this way, which is why the failing ones are switched by
// `armed`.
class DeveloperMenu : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = Engine::TypeRegistry::Get();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterAudioTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Engine::RegisterUiTypes(registry);
        Vorn::Register(registry);
        // A new in-memory store gives the test empty preferences, so "Clear data" and the quality
        // choice touch nothing that lasts.
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        Engine::Platform::State().developmentBuild = true;
        // A small game of two scenes; the settings and templates stay the game's own.
        Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-core/Menu");
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
        // The list of scenes depends on the content root, so it is read again after the root has
        // changed; TearDown does the same.
        Engine::SceneManager::ReloadBuildList();
        harness.Step();
    }
    void TearDown() override {
        Engine::SetContentRoot("");
        Engine::Resources::SetRoot("");
        Engine::SceneManager::ReloadBuildList();
        // The failing sections remain registered, and disarmed they add a harmless button to menus
        // built by later tests.
        armed = false;
        // A test that stops at a failed assertion while time stands still would otherwise leave
        // the scale at 0.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Platform::Reset();
    }
    // A scene that can be loaded again, with the hidden tap target in it.
    HiddenInformation& OpenGame() {
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Game"));
        // The scene must hold a HiddenInformation, as the result is dereferenced unchecked. The
        // reference is good until the scene is unloaded.
        return *Engine::FindObjectOfType<HiddenInformation>();
    }
    // Sends bare clicks with no press before them and no frame between them; each still counts as
    // a tap of its own.
    static void Taps(HiddenInformation& hidden, int count) {
        Engine::PointerEventData data;
        for (int i = 0; i < count; ++i) hidden.OnPointerClick(data);
    }
    static bool GateOpen() { return Engine::Entity::Find("AccessGate") != nullptr; }
    // Works only while the gate is open, because the input field and the "Enter" button belong to
    // it.
    static void EnterCode(const std::string& code) {
        Engine::FindObjectOfType<Engine::InputField>()->SetText(code);
        FindControl<Engine::Button>("Enter")->Press();
    }
    // Opens the menu for the scene "Game" and runs the five frames that building takes. A missing
    // window is recorded as a failure but still returned as null, so callers that use it assert
    // first.
    std::shared_ptr<Window> BuildMenu() {
        HiddenInformation::ShowWindow("Game");
        auto window = Window::Current();
        harness.Step(5);
        EXPECT_TRUE(window && window->IsBuilt());
        return window;
    }

    Engine::Testing::Harness harness;
};

TEST_F(DeveloperMenu, TheSixthTapWithinEightSecondsOpensTheGate) {
    HiddenInformation& hidden = OpenGame();
    EXPECT_EQ(hidden.passValue, "9174");  // from the settings record
    // One tap short of the six needed.
    Taps(hidden, 5);
    harness.Step();
    EXPECT_FALSE(GateOpen());

    // 8.1 seconds is just past the limit of eight, so the five taps are forgotten.
    harness.Advance(8.1);  // the window started at the first tap: counting starts again
    EXPECT_EQ(hidden.clicksInRow, 0);
    Taps(hidden, 5);
    Engine::Time::SetTimeScale(0.0f);  // game time stands still: the window does not run out
    // Ten seconds pass in real terms but none in game time, so the five taps still count and the
    // next one is the sixth.
    harness.Advance(10.0);
    Engine::Time::SetTimeScale(1.0f);
    Taps(hidden, 1);
    // The menu's scene is active as soon as the tap returns, before another frame has run.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "HiddenMenu");
    EXPECT_TRUE(GateOpen());
    harness.Step();
    // The old scene is gone only after a frame, so its objects may still be found until then.
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Game").IsValid());
    Engine::Entity* camera = Engine::Entity::Find("Camera");
    ASSERT_NE(camera, nullptr);
    // The game's scene has been unloaded, so the menu's own camera has to carry a listener.
    EXPECT_NE(camera->GetComponent<Engine::AudioListener>(), nullptr);
}

TEST_F(DeveloperMenu, APressReachingTheObjectTwiceCountsOnce) {
    HiddenInformation& hidden = OpenGame();
    Engine::PointerEventData data;
    // A UI graphic and a 2D shape on one object: each press arrives both ways, in either order.
    auto pointerFirst = [&] {
        hidden.OnPointerDown(data);
        hidden.OnMouseDown();
        harness.Step();
        hidden.OnPointerClick(data);
        harness.Step();
    };
    auto shapeFirst = [&] {
        hidden.OnMouseDown();
        hidden.OnPointerDown(data);
        harness.Step();
        hidden.OnPointerClick(data);
        harness.Step();
    };
    // Two rounds of both orders and one more press make five presses and fifteen calls, yet the
    // count must be 5.
    for (int i = 0; i < 2; ++i) {
        pointerFirst();
        shapeFirst();
    }
    pointerFirst();
    EXPECT_EQ(hidden.clicksInRow, 5);
    hidden.OnMouseDown();  // the sixth press
    // The gate opens on the press itself, without waiting for the click that would follow.
    EXPECT_TRUE(GateOpen());
}

TEST_F(DeveloperMenu, TapsCountInEveryBuildWhileActive) {
    HiddenInformation& hidden = OpenGame();
    // While inactive, a press is not even counted, so switching back on starts from 0.
    hidden.active = false;
    hidden.OnMouseDown();
    EXPECT_EQ(hidden.clicksInRow, 0);
    hidden.active = true;
    Engine::Platform::State().developmentBuild = false;  // a Release build: the code guards
    Taps(hidden, 6);
    EXPECT_TRUE(GateOpen());
}

TEST_F(DeveloperMenu, TheGateWantsTheExactCodeAndCancelGoesBack) {
    HiddenInformation& hidden = OpenGame();
    Taps(hidden, 6);
    harness.Step();
    // A wrong code of the right length, so that its content decides and not its size.
    EnterCode("1234");
    harness.Step();
    EXPECT_TRUE(GateOpen());  // silently refused: the tester may try again
    // A refused code leaves no error in the log either.
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
    FindControl<Engine::Button>("Cancel")->Press();
    // Going back to the game is spread over frames, so the scene is checked after several steps.
    harness.Step(5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Game");

    // "Game" was loaded anew, so the object is looked up again; `hidden` belonged to the scene
    // that was unloaded.
    HiddenInformation& again = *Engine::FindObjectOfType<HiddenInformation>();
    Taps(again, 6);
    harness.Step();
    EnterCode("9174");
    harness.Step();
    EXPECT_FALSE(GateOpen());
    ASSERT_NE(Window::Current(), nullptr);
    EXPECT_TRUE(HiddenInformation::isOpened());
    // The menu remembers the scene the taps came from, because Close has to lead back there.
    EXPECT_EQ(Window::Current()->backToSceneName, "Game");
}

TEST_F(DeveloperMenu, TheMenuIsBuiltOverFiveFramesWithItsInformationAndFixedRow) {
    // Static because the section stays registered after the test and its lambda, which captures
    // nothing, writes to this flag.
    static bool closed = false;
    // The added text has two lines and ends in a line break; the break must neither count as a
    // further line nor stay at the end of the text.
    HiddenMenuExtensions::AddBuildInfo(Engine::TypeRegistry::Get(), "Test.Info", "AddLines", 5,
                                       [](std::string& text) { text += "Ads: test mode\nNotifications: 2\n"; });
    HiddenMenuExtensions::AddOnClosed(Engine::TypeRegistry::Get(), "Test.Info", "OnClosed", 0, [] { closed = true; });
    HiddenInformation::ShowWindow("Game");
    auto window = Window::Current();
    ASSERT_NE(window, nullptr);
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        harness.Step();
        progress.push_back(window->Progress());
    }
    // The values read after each of the five frames. Progress climbs to 0.7, and -1 then says that
    // building has ended.
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.5f, 0.7f, -1.0f}));
    EXPECT_TRUE(window->IsBuilt());
    // The loading display is removed one frame after the window reports that it is built.
    harness.Step();
    EXPECT_EQ(Engine::Entity::Find("Loading"), nullptr);

    // Three platform lines and the two a section added.
    EXPECT_EQ(window->infoHeight, 5 * 30.0f);
    bool found = false;
    for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>()) {
        const std::string& t = text->GetText();
        // A find result of 0 means that the text begins this way, which picks the information
        // block out of all texts on screen.
        if (t.find(Engine::Platform::ApplicationId() + ": <b>") == 0) {
            found = true;
            EXPECT_NE(t.find("</b> Prototype: <b>7.9.8</b>\nCore: "), std::string::npos);
            EXPECT_NE(t.find(" RAM: "), std::string::npos);
            EXPECT_NE(t.find("\nAds: test mode\nNotifications: 2"), std::string::npos);
            EXPECT_NE(t.back(), '\n');
        }
    }
    // Without this check the loop would pass silently if no text matched.
    EXPECT_TRUE(found);
    for (const char* label : {"Rate app", "Clear data", "Close"}) EXPECT_NE(FindControl<Engine::Button>(label), nullptr);
    EXPECT_NE(FindControl<Engine::Toggle>("Test Helper"), nullptr);

    // Clear data removes every stored preference.
    Engine::Prefs::SetInt("gold", 50);
    Engine::Prefs::SetString("UID", "x");
    // The keys are gone when Press returns, with no frame in between.
    FindControl<Engine::Button>("Clear data")->Press();
    EXPECT_FALSE(Engine::Prefs::HasKey("gold"));
    EXPECT_FALSE(Engine::Prefs::HasKey("UID"));

    // The test overlay lives on the service container while its toggle is on.
    FindControl<Engine::Toggle>("Test Helper")->SetIsOn(true);
    EXPECT_NE(Engine::FindObjectOfType<HiddenInformation::TestHelper>(), nullptr);
    FindControl<Engine::Toggle>("Test Helper")->SetIsOn(false);
    // Switching on takes effect at once, but the component's removal needs a frame.
    harness.Step();
    EXPECT_EQ(Engine::FindObjectOfType<HiddenInformation::TestHelper>(), nullptr);

    FindControl<Engine::Button>("Close")->Press();
    // The section's closing call runs during the press, while the return to the game takes further
    // frames.
    EXPECT_TRUE(closed);
    harness.Step(5);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Game");
    // Input must still work after the return, so an event system has to exist in the game's scene.
    EXPECT_NE(Engine::EventSystem::Current(), nullptr);
}

TEST_F(DeveloperMenu, UtilitySectionsFillRowsOfSevenInLandscapeAndFourInPortrait) {
    const int existing = CountUtilitySections();
    // With more than nine sections the row sizes below would no longer hold, so the test stops
    // here.
    ASSERT_LE(existing, 9);
    // Fills up to nine with priorities from 0 downwards, which keeps these rows behind the
    // framework's section of priority 100.
    for (int i = existing; i < 9; ++i)
        HiddenMenuExtensions::AddUtility(Engine::TypeRegistry::Get(), "Test.Rows", "Row" + std::to_string(i), -i,
                                         [](Engine::RectTransform& row) { Vorn::CanvasConstructor::AddButton(row, "x", {}); });
    struct Case {
        int width, height;
        std::vector<size_t> rows;
    };
    // Nine sections in rows of seven give 7 and 2; in rows of four they give 4, 4 and 1.
    const Case cases[] = {{1280, 720, {7, 2}}, {720, 1280, {4, 4, 1}}};
    for (const Case& c : cases) {
        Engine::Platform::State().screenWidth = c.width;
        Engine::Platform::State().screenHeight = c.height;
        // The safe area is set along with the size, so it covers the whole screen in both
        // orientations.
        Engine::Platform::State().safeArea = {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        auto window = BuildMenu();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->utilityRows, static_cast<int>(c.rows.size()));
        // Every line is 70 high and the fixed row adds one: 3 lines make 210 in landscape, 4 make
        // 280 in portrait.
        EXPECT_EQ(window->controlLinesHeight, 70.0f * static_cast<float>(1 + c.rows.size()));
        const auto& lines = window->controlList->GetEntity().Children();
        ASSERT_EQ(lines.size(), 1 + c.rows.size());
        // The four fixed controls are "Rate app", "Clear data", "Close" and "Test Helper".
        EXPECT_EQ(lines[0]->ChildCount(), 4u);  // the fixed row
        for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(lines[1 + r]->ChildCount(), c.rows[r]) << c.width;
        // The framework's own switch comes first: it has the highest priority (100).
        EXPECT_EQ(lines[1]->GetChild(0)->GetComponentInChildren<Engine::Text>()->GetText(), "Debug Vorn");
        // Removes the first menu, so the second case does not build beside it.
        Engine::DestroyImmediate(&window->baseObject->Root());
    }
}

TEST_F(DeveloperMenu, AFailingSectionIsReportedAndTheMenuStillOpens) {
    HiddenMenuExtensions::AddUtility(Engine::TypeRegistry::Get(), "Test.Broken", "AddBrokenButton", 50,
                                     [](Engine::RectTransform& row) {
                                         // Throws before adding anything to the row, so the
                                         // section leaves no control behind.
                                         if (armed) throw std::runtime_error("no store here");
                                         Vorn::CanvasConstructor::AddButton(row, "broken", {});
                                     });
    HiddenMenuExtensions::AddGUIBlock(Engine::TypeRegistry::Get(), "Test.Broken", "AddBrokenBlock", 0,
                                      [](Engine::RectTransform&, float height) -> float {
                                          // A block returns a height, and one that throws returns
                                          // none; the total checked at the end must not include
                                          // it.
                                          if (armed) throw std::logic_error("bad block");
                                          return height;
                                      });
    // Shows that the line builder was really called; otherwise the unchanged height below would
    // prove nothing.
    bool lineBuilt = false;
    auto line = Engine::Delegate<void(Engine::RectTransform&)>::Lambda([&](Engine::RectTransform&) {
        lineBuilt = true;
        throw std::runtime_error("bad line");
    });
    // The event outlives the test and the delegate refers to a local, so the same delegate is
    // removed right after the menu is built.
    HiddenInformation::onCreateGUI() += line;
    // Armed only once the sections are registered; the failures are meant for the build, not for
    // the registration.
    armed = true;
    auto window = BuildMenu();
    HiddenInformation::onCreateGUI() -= line;
    ASSERT_TRUE(window);
    EXPECT_TRUE(lineBuilt);
    // The report names the kind of section, its target and method, then the exception's type and
    // text.
    EXPECT_TRUE(harness.GetLog().Contains(
        "Hidden menu attach Utility extension failed. Target: Test.Broken.AddBrokenButton\nruntime_error - no store here",
        Engine::LogKind::Exception));
    EXPECT_TRUE(harness.GetLog().Contains("Hidden menu attach GUIBlock extension failed. Target: Test.Broken.AddBrokenBlock",
                                          Engine::LogKind::Exception));
    // The failed section took no place, and the failed line builder added no height.
    size_t controls = 0;
    const auto& lines = window->controlList->GetEntity().Children();
    // Starts at 1 to leave out the fixed row.
    for (size_t r = 1; r < lines.size(); ++r) controls += lines[r]->ChildCount();
    // One less than the registered sections: the broken one is missing and the others are all
    // there.
    EXPECT_EQ(controls, static_cast<size_t>(CountUtilitySections() - 1));
    // Just the fixed row and the utility rows count; the failed line adds no 70 of its own.
    EXPECT_EQ(window->controlLinesHeight, 70.0f * static_cast<float>(1 + window->utilityRows));
}

TEST_F(DeveloperMenu, TheFrameworksRowsSwitchDebugLinesAndTheUnlockFlag) {
    BuildMenu();
    auto* debug = FindControl<Engine::Toggle>("Debug Vorn");
    auto* unlock = FindControl<Engine::Toggle>("Unlock progress");
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(debug->IsOn());
    debug->SetIsOn(true);
    // The switch is read back through the extension's own function, so the test covers the stored
    // state and not just the look of the toggle.
    EXPECT_TRUE(Vorn::Utility::VornDebugExtensions::IsDebugToggleOn());
    debug->SetIsOn(false);
    EXPECT_FALSE(Vorn::Utility::VornDebugExtensions::IsDebugToggleOn());
    unlock->SetIsOn(true);
    EXPECT_TRUE(Vorn::VornSettings::isUnlockedProgress);
    // Switched off again because the flag is static and would otherwise stay set for later tests.
    unlock->SetIsOn(false);
    EXPECT_FALSE(Vorn::VornSettings::isUnlockedProgress);
}

TEST_F(DeveloperMenu, TheTestOverlayCountsErrorsAndAdvertsAndStepsTheTimeScale) {
    // The slider value is cut to a whole number and halved: 2.5 becomes 2 and gives 1.0, while
    // 5.99 becomes 5 and gives 2.5. Anything below 1 stops time.
    const std::pair<float, float> steps[] = {{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 0.5f}, {2.5f, 1.0f}, {5.99f, 2.5f}, {6.0f, 3.0f}};
    for (const auto& [value, scale] : steps) EXPECT_EQ(HiddenInformation::TestHelper::SliderToTimeScale(value), scale);
    EXPECT_EQ(HiddenInformation::TestHelper::ScaleLabel(1.5f), "<b>Scale x1.5</b>");
    // A whole scale is shown without decimals, "x2" and not "x2.0".
    EXPECT_EQ(HiddenInformation::TestHelper::ScaleLabel(2.0f), "<b>Scale x2</b>");

    Engine::Entity& holder = Engine::Entity::Create("Helper");
    auto& helper = holder.AddComponent<HiddenInformation::TestHelper>();
    // A warning must not be counted, so the total below stays at 2.
    Engine::Log::Warning("not an error");
    Engine::Log::Error(std::string(120, 'e'));
    // The stack has four entries and a blank line. The expected list drops the blank one and stops
    // after the third, so "at D" does not appear.
    Engine::Log::Exception("boom", "at A\n\nat B\nat C\nat D");
    Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(true);
    // Showing and hiding belong to one advert, so the count rises by 1 and not by 2.
    Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(false);
    harness.Step();
    EXPECT_EQ(helper.errorsCount, 2);
    EXPECT_EQ(helper.interShownCount, 1);
    EXPECT_EQ(helper.additionalLine, 2);
    // The 120-character message is listed whole, and an error without a stack has no indented
    // lines.
    EXPECT_EQ(helper.ErrorsList(), "-- " + std::string(120, 'e') + "\n\n-- boom\n > at A\n > at B\n > at C\n\n");

    // Set by hand, so the text does not depend on how fast the test runs.
    helper.lastFPS = 40;
    const std::string info = helper.BuildSystemInfo();
    EXPECT_EQ(info.find("Scene: <b>"), 0u);
    EXPECT_NE(info.find("\nInter count 1\nTime: 00:0"), std::string::npos);
    EXPECT_NE(info.find("<color=orange> FPS: 40</color>"), std::string::npos);
    helper.lastFPS = 60;
    // At 60 frames per second the colour tag is absent, while at 40 the figure is orange.
    EXPECT_NE(helper.BuildSystemInfo().find(" FPS: 60"), std::string::npos);
    EXPECT_EQ(helper.BuildSystemInfo().find("<color"), std::string::npos);

    // Switching the entity off ends the listening, so the next error does not reach the list.
    holder.SetActive(false);  // no longer listening
    Engine::Log::Error("after");
    EXPECT_EQ(helper.ErrorsList().find("after"), std::string::npos);
}

TEST_F(DeveloperMenu, TheQualityWidgetStepsWithinTheLevelsAndRemembersTheChoice) {
    // The second list has a single level, where bottom and top are the same and a fraction of
    // level over highest level would divide by zero.
    for (const std::vector<std::string>& levels :
         {std::vector<std::string>{"Low", "Medium", "High"}, std::vector<std::string>{"Only"}}) {
        Engine::Platform::State().qualityLevels = levels;
        Engine::Platform::State().qualityLevel = 0;
        Engine::Entity& widget = Engine::Entity::Create("Quality", nullptr, true);
        // The widget stays off while its references are filled in and is switched on once they are
        // complete, so it does not start half assembled.
        widget.SetActive(false);
        Engine::Entity& fill = Engine::Entity::Create("Fill", &widget, true);
        Engine::Entity& label = Engine::Entity::Create("Label", &widget, true);
        auto& menu = widget.AddComponent<Vorn::QualitySettingsMenu>();
        menu.fillProgress = fill.GetRectTransform();
        menu.levelName = &label.AddComponent<Engine::Text>();
        menu.increaseLevel = &Engine::Entity::Create("Up", &widget, true).AddComponent<Vorn::PointerClickHandler>();
        menu.decreaseLevel = &Engine::Entity::Create("Down", &widget, true).AddComponent<Vorn::PointerClickHandler>();
        widget.SetActive(true);
        Engine::PointerEventData tap;
        // A step down from the lowest level must leave the target at 0, not at -1.
        menu.decreaseLevel->OnPointerClick(tap);  // already at 0
        EXPECT_EQ(menu.targetLevel, 0);
        // Four steps are more than either list allows. With three levels the target goes 0, 1, 2
        // and stays at 2; with one it stays at 0.
        for (int i = 0; i < 4; ++i) menu.increaseLevel->OnPointerClick(tap);
        const int top = static_cast<int>(levels.size()) - 1;
        EXPECT_EQ(menu.targetLevel, top);
        EXPECT_EQ(menu.levelName->GetText(), levels.back());
        EXPECT_EQ(fill.GetRectTransform()->AnchorMax().x, 1.0f);  // full, also with a single level
        // The default of -1 is no level, so it would show that nothing was stored. With a single
        // level the stored value is 0.
        EXPECT_EQ(Engine::Prefs::GetInt("QualitySettingsLevel", -1), top);
        widget.SetActive(false);
        // The platform's own level is compared after the widget has been switched off, so the
        // choice must outlast the widget's active time.
        EXPECT_EQ(Engine::Platform::QualityLevel(), top);
        // Removed at once, so the widget of the next round does not share the scene with this one.
        Engine::DestroyImmediate(&widget);
    }
}

}  // namespace
