// The window errands' content rules; the authored cooler and drinks machine played by finger on
// a virtual clock (the cooler's button pulses until its first release, the machine's buttons
// come alive with the coin and the first press drops that button's bottle); and a drinks
// machine destroyed while its bottle is in front of the window takes the bottle with it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputDriver.h"
#include "game/hub/errands/CoolerErrand.h"
#include "game/hub/errands/DrinksMachineErrand.h"
#include "game/hub/errands/RegisterErrands.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using namespace Velmora::Reception;

// Base of the errand tests: a drag fixture whose harness h runs the virtual clock, with the hub's
// component types registered so that templates can name them.
class ErrandGames : public FoundationTests::DragFixture {
protected:
    // The comma expression registers the types while the fixture is being built, before SetUp or a
    // test body instantiates a template, and then yields true for the member.
    bool registered = (HubTests::RegisterTypesOnce(), true);
};

// An authored errand template made at the origin, in view of the fixture's camera.
class AuthoredErrand : public ErrandGames {
protected:
    // The base is set up first. The resource root and the prefs store are global, so both are
    // replaced here before a test loads a template.
    void SetUp() override {
        ErrandGames::SetUp();
        // A function-local static is initialised once per process, so the audio types are
        // registered a single time although SetUp runs before each test.
        static const bool sounds = (Engine::RegisterAudioTypes(Engine::TypeRegistry::Get()), true);  // the errands' clips
        (void)sounds;
        // A new in-memory store for each test keeps values saved by one test from reaching the
        // next.
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        // Read before SetRoot replaces it, so that TearDown can put the old root back for the
        // tests that follow.
        before = Engine::Resources::Root();
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
    }
    void TearDown() override {
        Engine::Resources::SetRoot(before);
        ErrandGames::TearDown();
    }
    // Returns null when the template does not load. EXPECT is used because gtest's ASSERT macros
    // need a function returning void; the callers stop on the null with their own ASSERT_NE.
    Engine::Entity* Make(const std::string& path) {
        auto made = Engine::Resources::LoadTemplate(path);
        EXPECT_NE(made, nullptr) << path;
        return made ? Engine::Instantiate(*made, nullptr, false) : nullptr;
    }
    // Looks the entity up by name and projects its position at the moment of the call, so a point
    // must be asked for again once the entity has moved.
    static Engine::Vector2 ScreenOf(const std::string& name) {
        Engine::Entity* entity = Engine::Entity::Find(name);
        EXPECT_NE(entity, nullptr) << name;
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(entity->GetTransform().Position());
        return {p.x, p.y};
    }
    // An unset reference counts as not shown, and so does a sprite whose parent is inactive,
    // because the whole hierarchy is asked.
    static bool Shown(const Engine::Ref<Engine::SpriteRenderer>& sprite) {
        return sprite && sprite->GetEntity().IsActiveInHierarchy();
    }

    std::string before;
    Engine::Testing::InputDriver input{h};
};

TEST_F(AuthoredErrand, TheCoolersButtonPulsesEverySecondAndAHalfUntilItsFirstRelease) {
    Engine::Entity* root = Make("Reception/Errands/CoolerErrand");
    ASSERT_NE(root, nullptr);
    auto* cooler = root->GetComponent<CoolerMiniGameController>();
    cooler->StartTask();
    h.Advance(0.5);  // the window has scaled in
    auto* button = Engine::Entity::Find("CoolerButton")->GetComponent<CoolerButton>();
    auto* pulse = button->_pulsationButton.Get();
    ASSERT_NE(pulse, nullptr);
    // An early tap, then 2 s, longer than the 1.5 s between pulses: a count still at 0 shows that
    // the time does not start running before the button is active.
    input.Tap(ScreenOf("CoolerButton"));
    h.Advance(2.0);
    EXPECT_FALSE(button->isActive()) << "no glass under the tap yet";
    EXPECT_EQ(pulse->useCount(), 0);

    input.Tap(ScreenOf("GlassHolder"));
    input.Drag(ScreenOf("Glass"), ScreenOf("GlassSpot"), 20);
    h.Advance(0.3);  // the glass settles and the button comes alive
    ASSERT_TRUE(button->isActive());
    // This reaches 1.7 s after the drag, still without a pulse. The button therefore came alive
    // more than 0.2 s after the drag, and the next 0.4 s carry the clock past the first pulse.
    h.Advance(1.4);
    EXPECT_EQ(pulse->useCount(), 0) << "the first pulse comes 1.5 s after the button is pressable";
    h.Advance(0.4);
    EXPECT_EQ(pulse->useCount(), 1);
    h.Advance(1.5);
    EXPECT_EQ(pulse->useCount(), 2);

    // Down shows the pressed sprite; the release pours and the pulses stop.
    Engine::Input::InjectTouchBegin(0, ScreenOf("CoolerButton"));
    // Begin and end are injected in separate frames, unlike a Tap, so the pressed sprites can be
    // looked at while the finger is still down.
    h.Step();
    EXPECT_TRUE(Shown(button->_onState));
    EXPECT_FALSE(Shown(button->_offState));
    Engine::Input::InjectTouchEnd(0, ScreenOf("CoolerButton"));
    h.Step();
    EXPECT_TRUE(button->isComplite());
    EXPECT_TRUE(cooler->isPouring());
    EXPECT_TRUE(Shown(button->_offState));
    // The count is stored and compared with itself. The 1.8 s that follow are longer than one 1.5
    // s interval, so a pulse still running would raise it.
    const int pulses = pulse->useCount();
    h.Advance(1.8);
    EXPECT_EQ(pulse->useCount(), pulses) << "no pulse after the first release";
    // Still pressable: a second press changes its sprites and pours nothing more.
    Engine::Input::InjectTouchBegin(0, ScreenOf("CoolerButton"));
    h.Step();
    EXPECT_TRUE(Shown(button->_onState));
    Engine::Input::InjectTouchEnd(0, ScreenOf("CoolerButton"));
    // With the 1.8 s above this makes 2.2 s since the first release, past the 2 s end. Had the
    // second press restarted the pour, the errand would not be complete yet.
    h.Advance(0.4);
    EXPECT_TRUE(cooler->isCompleted()) << "the pour of the first release ends the errand 2 s later";
    Engine::Destroy(root);
    h.Step();
}

// Buttons are 1-based: button k drops bottle k - 1, whatever drink is wanted.
struct Press {
    int button;
    const char* bottle;
};

// gtest finds this overload through the argument's namespace and uses it to print the parameter of
// a failing test as words instead of raw bytes.
void PrintTo(const Press& press, std::ostream* out) { *out << "button " << press.button << " drops " << press.bottle; }

// Adds GetParam() to the authored fixture, so each button runs as a test of its own with a fresh
// SetUp and its own machine.
class DrinksPress : public AuthoredErrand, public testing::WithParamInterface<Press> {};

TEST_P(DrinksPress, TheButtonsTakeAPressFromTheCoinOnAndTheFirstPressDropsItsBottle) {
    // A fixed seed makes the random draws the same on every run.
    Engine::Random::SetSeed(5);
    Engine::Entity* root = Make("Reception/Errands/DrinksErrand");
    ASSERT_NE(root, nullptr);
    auto* machine = root->GetComponent<DrinksMachineController>();
    machine->StartTask();
    const std::string pressed = "DrinkButton" + std::to_string(GetParam().button);
    // Picks a button that differs from the pressed one: DrinkButton2 when button 1 is pressed,
    // DrinkButton1 for buttons 2 and 3.
    const std::string other = GetParam().button == 1 ? "DrinkButton2" : "DrinkButton1";
    h.Advance(2.0);
    input.Tap(ScreenOf(pressed));
    EXPECT_FALSE(machine->isSelected()) << "the coin is still on its way at 2 s";
    h.Advance(0.3);  // 2.2 s after the errand was made the buttons are live
    input.Tap(ScreenOf(pressed));
    ASSERT_TRUE(machine->isSelected());
    ASSERT_NE(machine->currentBoutle(), nullptr);
    EXPECT_EQ(machine->currentBoutle()->GetEntity().GetName(), GetParam().bottle);
    // The second tap goes to a live machine, so an unchanged bottle shows that the first selection
    // locks the choice.
    input.Tap(ScreenOf(other));
    EXPECT_EQ(machine->currentBoutle()->GetEntity().GetName(), GetParam().bottle) << "one press is taken";
    // Pushed out, tumbled, in front of the window, then the end routine: 6.25 s + 2 s.
    h.Advance(6.25 + 2.0 - 0.2);
    // The clock stands 8.05 s after the press, 0.2 s short of the 8.25 s total. The next 0.4 s
    // bring it to 8.45 s, so the end is bracketed from both sides.
    EXPECT_FALSE(machine->isCompleted());
    h.Advance(0.4);
    EXPECT_TRUE(machine->isCompleted());
    Engine::Destroy(root);
    // The clock runs on after the machine is destroyed, so that timed work left over from it would
    // show up inside this test.
    h.Advance(1.2);
}

// The last argument names the instances Button1 to Button3 after the pressed button; gtest would
// otherwise number them from 0.
INSTANTIATE_TEST_SUITE_P(Buttons, DrinksPress,
                         testing::Values(Press{1, "Bottle1"}, Press{2, "Bottle2"}, Press{3, "Bottle3"}),
                         [](const testing::TestParamInfo<Press>& info) { return "Button" + std::to_string(info.param.button); });

// One checker case. The components text is pasted into the list of a single entity with id 1, so a
// "ref" of 1 in it points back at the root itself.
struct ShortList {
    const char* what;
    const char* components;  // the root's components
    const char* problem;     // empty: none
};

// The two button cases differ in the index alone. With one bottle, button 2 asks for bottle index
// 1, which does not exist, and is refused; button 1 asks for index 0 and passes.
TEST_F(ErrandGames, TheCheckerRefusesListsTooShortForTheErrands) {
    const ShortList cases[] = {
        {"a toilet without routes", R"({"type": "WCController"})", "entry route"},
        {"a cooler with two animations",
         R"({"type": "SkeletonAnimation", "fields": {"dataPath": "Reception/Errands/Water/Water"}},
            {"type": "CoolerMiniGameController", "fields": {"m_waterAnim": {"ref": 1, "component": "SkeletonAnimation"},
             "m_animations": ["idle", "pour"]}})",
         "three animations"},
        {"a machine without bottles", R"({"type": "DrinksMachineController"})", "no bottles"},
        {"a button with no bottle",
         R"({"type": "Rigidbody2D"}, {"type": "ReceptionButton", "fields": {"_index": 2}},
            {"type": "DrinksMachineController", "fields": {"m_boutles": [{"ref": 1, "component": "Rigidbody2D"}],
             "m_buttons": [{"ref": 1, "component": "ReceptionButton"}]}})",
         "button 2 drops no bottle"},
        {"a shelf of two boxes",
         R"({"type": "ButtonPharmarcy"}, {"type": "PharmacyGameController", "fields": {"m_listPillows":
            [{"ref": 1, "component": "ButtonPharmarcy"}, {"ref": 1, "component": "ButtonPharmarcy"}]}})",
         "at least three boxes"},
        {"one button, one bottle",
         R"({"type": "Rigidbody2D"}, {"type": "ReceptionButton", "fields": {"_index": 1}},
            {"type": "DrinksMachineController", "fields": {"m_boutles": [{"ref": 1, "component": "Rigidbody2D"}],
             "m_buttons": [{"ref": 1, "component": "ReceptionButton"}]}})",
         ""},
    };
    for (const ShortList& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = HubTests::Template(std::string(R"({"entities": [{"id": 1, "name": "Errand", "components": [)") +
                                       c.components + "]}]}");
        Engine::Entity* root = Engine::Instantiate(*made, nullptr, false);
        ASSERT_NE(root, nullptr);
        std::vector<Engine::DataError> problems;
        CheckErrands("test/Errand.template.json", {root}, problems);
        // An empty problem demands a clean result. The streamed front() is evaluated only when the
        // expectation fails, and then the list has an element.
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().message;
        } else {
            // ASSERT guards the front() below against an empty list. Only the first reported
            // problem is compared, and by substring, so the rest of its wording may change.
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems.front().message.find(c.problem), std::string::npos) << problems.front().message;
        }
        // Each case removes its root and runs a frame before the next one is built.
        Engine::Destroy(root);
        h.Step();
    }
}

TEST_F(ErrandGames, ADrinksMachineGoneEarlyLeavesNoBottleInTheReception) {
    // This test uses the plain ErrandGames fixture, which installs no store of its own.
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Entity& hub = Engine::Entity::Create("Hub");
    auto made = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Machine", "components": [{"type": "DrinksMachineController", "fields": {
          "m_boutles": [{"ref": 2, "component": "Rigidbody2D"}], "m_buttons": [{"ref": 3, "component": "ReceptionButton"}]}}]},
        {"id": 2, "name": "Bottle", "parent": 1, "components": [{"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "fields": {"simulated": false}}]},
        {"id": 3, "name": "Button", "parent": 1, "components": [{"type": "BoxCollider2D"}, {"type": "ReceptionButton", "fields": {"_index": 1}}]}]})");
    // The hub is passed as parent, so the machine has somewhere outside itself to put the bottle
    // when it comes in front of the window.
    Engine::Entity* root = Engine::Instantiate(*made, &hub, false);
    auto* machine = root->GetComponent<DrinksMachineController>();
    machine->StartTask();
    // Activate and OnClicked are called directly, which skips the wait for the coin. Button 1
    // drops bottle index 0, the only one in the list.
    machine->Activate();
    machine->OnClicked(1);
    ASSERT_TRUE(machine->isSelected());
    // Pushed, shaken, tumbled, then in front of the window under the hub.
    h.Advance(0.5 + 1.0 + 4.0 + 0.2);
    Engine::Entity* bottle = Engine::Entity::Find("Bottle");
    ASSERT_NE(bottle, nullptr);
    // After 5.7 s the bottle is a child of the hub and no longer of the machine. Destroying the
    // root does not reach it through the hierarchy, so the machine has to remove it itself.
    ASSERT_EQ(bottle->GetParent(), &hub);
    Engine::Destroy(root);
    h.Advance(3.0);
    EXPECT_EQ(Engine::Entity::Find("Bottle"), nullptr);
}

}  // namespace
