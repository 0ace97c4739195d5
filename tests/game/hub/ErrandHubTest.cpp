// The errand hub with a test errand and a fake toilet: who is counted as present, which
// errands may still come, one errand at a time under the finger, and the host's phrases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Constants.h"
#include "game/hub/ReceptionContentCheck.h"
#include "game/hub/checkout/Checkout.h"
#include "game/hub/errands/ErrandHelpers.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/hub/reception/PatientsReception.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using namespace Velmora::Reception;

// An errand the test finishes by hand.
class TestErrand : public MiniGameTaskController {
public:
    // Answers from the field, so one class can stand for each of the three errands, depending on
    // the "type" its template sets.
    TypeMiniGameTask taskType() const override { return type; }
    TypeMiniGameTask type = TypeMiniGameTask::cooler;
};

// A toilet whose patient stays until the test lets it go.
class FakeToilet : public ToiletErrandBase {
public:
    // Counts the visit and keeps the callback instead of calling it, so the toilet stays busy
    // until LetGo. The kind of person is ignored.
    void SpawnWCPatients(PersonType, std::function<void()> over) override {
        ++sent;
        pending = std::move(over);
    }
    bool busy() const { return static_cast<bool>(pending); }
    // Ends the visit by calling the stored callback. It is moved out first, so busy() is already
    // false while the callback runs, and a new patient sent from inside it is not overwritten.
    // With nobody inside, nothing happens.
    void LetGo() {
        auto over = std::move(pending);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly
        // for busy() to read false.
        pending = {};
        if (over) over();
    }
    int sent = 0;
    std::function<void()> pending;
};

// The static lambda registers the type once per process, however many fixtures are built. The
// "type" field is what lets the templates below choose the errand.
void RegisterTestErrandOnce() {
    static const bool registered = [] {
        Engine::TypeRegistry::Get()
            .Component<TestErrand>("TestErrand")
            .Base("MiniGameTaskController")
            .Field("type", &TestErrand::type, TypeMiniGameTask::cooler);
        return true;
    }();
    (void)registered;
}

// Fixture for the hub and its helpers. Open builds a hub from the templates held here, and the
// counters and the log let a test see what the hub did.
class ErrandHub : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        // The value is written before the store is installed, so code that reads the prefs finds
        // it from the start.
        prefs->SetInt(std::string(Constants::firstTimeMap), 1);
        Engine::Prefs::SetStore(prefs);
        // The hub's random choices repeat on every run, so counts reached after many seconds are
        // stable.
        Engine::Random::SetSeed(4242);
    }

    // Three errands (cooler, drinks machine, pharmacy), each with its way from the right edge
    // to its waiting place, and a mini-game for each.
    MiniGameReceptionController& Open(bool withToilet = true) {
        // The component is added first and its fields are filled afterwards. No frame runs until
        // the Step at the end, so the first frame finds the hub complete.
        Engine::Entity& entity = Engine::Entity::Create("ErrandHub");
        hub = &entity.AddComponent<MiniGameReceptionController>();
        hub->m_miniGamePatientTemplate = patientTemplate.get();
        hub->m_timeSpawning = 2.0f;
        hub->m_patientPhraseDelay = 50.0f;
        // The index k ties the lists together: errand k, clip k and way k belong to one another,
        // and k is also the enum value. For k = 2 the way runs at y = -2 from x = 5.5 to x = 3.
        for (int k = 0; k < 3; ++k) {
            auto errand = std::make_shared<MiniGameTask>("Errand" + std::to_string(k));
            errand->m_tasks = static_cast<TypeMiniGameTask>(k);
            // The fixture's vector keeps the errand alive; the hub is handed only the plain
            // pointer.
            errands.push_back(errand);
            hub->m_miniGameTask.emplace_back(errand.get());
            hub->m_audioClips.push_back("Sounds/Errand" + std::to_string(k));
            MiniGameWays way;
            for (float x : {5.5f, -3.0f + 3.0f * static_cast<float>(k)}) {
                Engine::Entity& point = Engine::Entity::Create("Way" + std::to_string(k));
                point.GetTransform().SetPosition({x, 2.0f - 2.0f * static_cast<float>(k), 0});
                way.waysPoints.emplace_back(&point.GetTransform());
            }
            hub->m_patientPoints.push_back(way);
        }
        hub->m_miniGameTaskControllers = {{TypeMiniGameTask::cooler, coolerTemplate.get()},
                                          {TypeMiniGameTask::drinkMashine, machineTemplate.get()},
                                          {TypeMiniGameTask::pharmacy, pharmacyTemplate.get()}};
        // Without a toilet both the hub's reference and the fixture's pointer stay unset, and the
        // count check below then takes the toilet as not busy.
        if (withToilet) {
            toilet = &Engine::Entity::Create("Toilet").AddComponent<FakeToilet>();
            hub->m_wcController = toilet;
        }
        hub->OnStartedMiniGame.AddListener([this] { ++started; });
        hub->OnCompletedMiniGame.AddListener([this] { ++completed; });
        // One frame lets the hub start before the test spawns patients.
        h.Step();
        return *hub;
    }
    // Collects the patients that report themselves active, in the order the search returns them.
    // It is a snapshot, so it has to be taken again after time has passed.
    std::vector<MiniGamePatients*> Waiting() const {
        std::vector<MiniGamePatients*> waiting;
        for (MiniGamePatients* patient : Engine::FindObjectsOfType<MiniGamePatients>())
            if (patient->isActive()) waiting.push_back(patient);
        return waiting;
    }
    // Projects the target's present position to the screen and taps there, so the tap goes through
    // the normal input path and not straight to a handler.
    void TapOn(const Engine::Component& target) {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(target.GetTransform().Position());
        input.Tap({p.x, p.y});
    }
    // Counted as present: the errand patients waiting or walking in, and a busy toilet.
    void ExpectCountMatchesWhoIsThere() const {
        // One errand in the list and a busy toilet, for example, must give a count of 2, which is
        // also the upper limit.
        const int toiletBusy = toilet && toilet->busy() ? 1 : 0;
        EXPECT_EQ(hub->numPatients(), static_cast<int>(hub->activeErrands().size()) + toiletBusy);
        EXPECT_LE(hub->numPatients(), 2);
        // A set drops duplicates: an errand listed twice would give a set of 1 beside a list of 2.
        const std::set<int> unique(hub->activeErrands().begin(), hub->activeErrands().end());
        EXPECT_EQ(unique.size(), hub->activeErrands().size()) << "an errand waits at most once";
    }

    // Members are initialised in the order they are declared, so this has to stay above the
    // templates, whose JSON names the registered types. The hub's types are registered before
    // TestErrand, which names one of them as its base.
    bool registered = (HubTests::RegisterTypesOnce(), RegisterTestErrandOnce(), true);
    std::shared_ptr<Engine::MemoryPrefsStore> prefs = std::make_shared<Engine::MemoryPrefsStore>();
    // The fixture owns the templates and the hub gets plain pointers to them, so they must live as
    // long as the hub uses them. The collider gives the patient an area the finger can hit.
    std::shared_ptr<Engine::EntityTemplate> patientTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "ErrandPatient", "components": [
          {"type": "BoxCollider2D", "fields": {"size": [1.2, 1.2]}}, {"type": "MiniGamePatients"}]}]})");
    std::shared_ptr<Engine::EntityTemplate> coolerTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Cooler", "components": [{"type": "TestErrand", "fields": {"type": "cooler"}}]}]})");
    std::shared_ptr<Engine::EntityTemplate> machineTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Machine", "components": [{"type": "TestErrand", "fields": {"type": "drinkMashine"}}]}]})");
    std::shared_ptr<Engine::EntityTemplate> pharmacyTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Pharmacy", "components": [{"type": "TestErrand", "fields": {"type": "pharmacy"}}]}]})");
    std::vector<std::shared_ptr<MiniGameTask>> errands;
    // Null until Open has run. The tests that call Open hide this pointer behind a local reference
    // of the same name.
    MiniGameReceptionController* hub = nullptr;
    FakeToilet* toilet = nullptr;
    int started = 0;
    int completed = 0;
    Engine::Testing::LogCapture log;
    Engine::Testing::InputDriver input{h};
};

TEST_F(ErrandHub, TheFirstPatientBringsAnErrandAndTwoAreCountedAtMost) {
    MiniGameReceptionController& hub = Open();
    hub.SpawnPatients({PersonType::fat});
    // Just past the 2 s spawning time that Open sets, so exactly one attempt has been made.
    h.Advance(2.05);
    EXPECT_EQ(hub.numPatients(), 1);
    EXPECT_EQ(hub.activeErrands().size(), 1u) << "the first attempt is always an errand";
    EXPECT_EQ(toilet->sent, 0);
    // Nobody is tapped and the toilet is never let go, so no place becomes free again. The count
    // is checked every second on its way to the limit, and both places are taken at the end.
    for (int second = 0; second < 40; ++second) {
        h.Advance(1.0);
        ExpectCountMatchesWhoIsThere();
    }
    EXPECT_EQ(hub.numPatients(), 2);
}

// Guards the bookkeeping of the limit of two. If a refused toilet visit kept its count, the toilet
// patient and the lost count would fill both places, and no errand patient would ever come again.
TEST_F(ErrandHub, OneErrandRunsAtATimeAndABusyToiletGivesBackItsCountSoPatientsKeepComing) {
    MiniGameReceptionController& hub = Open();
    hub.SpawnPatients({PersonType::black});
    // The toilet patient never leaves: every later toilet attempt finds it busy.
    for (int round = 0; round < 30 && !HasFailure(); ++round) {
        // Waits in half-second steps for up to 30 s, and leaves the loop as soon as a patient is
        // there.
        for (int wait = 0; wait < 60 && Waiting().empty(); ++wait) h.Advance(0.5);
        std::vector<MiniGamePatients*> waiting = Waiting();
        ASSERT_FALSE(waiting.empty()) << "round " << round << ": nobody comes any more";
        // Only the first patient's tap may start an errand. The others are tapped while it runs,
        // and the unchanged start count shows that those taps were ignored.
        TapOn(*waiting.front());
        ASSERT_TRUE(hub.errandRunning());
        EXPECT_EQ(started, round + 1);
        for (MiniGamePatients* other : waiting)
            if (other != waiting.front()) TapOn(*other);  // taps while an errand runs change nothing
        EXPECT_EQ(started, round + 1);
        auto games = Engine::FindObjectsOfType<TestErrand>();
        ASSERT_EQ(games.size(), 1u);
        // No frame runs between this call and the checks, so completion must be reported and the
        // hub freed within the call itself.
        games.front()->FinishTask();
        EXPECT_EQ(completed, round + 1);
        EXPECT_FALSE(hub.errandRunning());
        ExpectCountMatchesWhoIsThere();
        h.Advance(1.0);
    }
    // Over all 30 rounds the toilet accepted a single patient, since its callback is never called.
    EXPECT_EQ(toilet->sent, 1);
    ExpectCountMatchesWhoIsThere();
}

TEST_F(ErrandHub, ATappedErrandWithoutAMiniGameIsLoggedAndTheTapIgnored) {
    MiniGameReceptionController& hub = Open();
    // Cleared after Open has built a full hub, so the missing mini-game is the only thing wrong
    // when the patient is tapped.
    hub.m_miniGameTaskControllers.clear();
    hub.SpawnPatients({PersonType::fat});
    for (int wait = 0; wait < 60 && Waiting().empty(); ++wait) h.Advance(0.5);
    ASSERT_FALSE(Waiting().empty());
    // The vector is a temporary, but it holds only pointers; the patient belongs to the scene, so
    // the reference outlives this line.
    MiniGamePatients& patient = *Waiting().front();
    TapOn(patient);
    EXPECT_EQ(log.Count("No errand mini-game"), 1u);
    EXPECT_FALSE(hub.errandRunning());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(patient.isActive()) << "the patient still waits";
}

TEST_F(ErrandHub, WithNoLookLeftNobodyComesAndNothingIsCounted) {
    MiniGameReceptionController& hub = Open();
    // An empty list of looks leaves nothing to draw from. Although 5 s is more than twice the
    // spawning time, the message is logged once.
    hub.SpawnPatients({});
    h.Advance(5.0);
    EXPECT_EQ(hub.numPatients(), 0);
    EXPECT_TRUE(Engine::FindObjectsOfType<MiniGamePatients>().empty());
    EXPECT_EQ(log.Count("no look left"), 1u);
}

TEST_F(ErrandHub, TheHostSaysHisPhrasesInTheAuthoredOrderThenShuffled) {
    Engine::Entity& entity = Engine::Entity::Create("Host");
    auto& host = entity.AddComponent<PapaPhraseController>();
    host._audioClips = {"Sounds/One", "Sounds/Two", "Sounds/Three", "Sounds/Four"};
    host._papaMoveDelay = 1.0f;
    host._activatedDelay = 0.5f;
    h.Step();
    // Checked before the first visit: the order begins as a plain copy of the clip list.
    EXPECT_EQ(host.phraseOrder(), host._audioClips);
    host.MovePapa();
    // Each visit says one phrase (these clips are silent, so he leaves at once): four visits
    // use up the authored order and a new one is drawn.
    h.Advance(4 * (1.0 + 0.5 + 2.0) + 0.5);
    // The clock has run 4 * 3.5 + 0.5 = 14.5 s. A shuffle may give any order, so sorted copies are
    // compared, which still catches a phrase lost or repeated.
    std::vector<std::string> shuffled = host.phraseOrder();
    std::vector<std::string> authored = host._audioClips;
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(authored.begin(), authored.end());
    EXPECT_EQ(shuffled, authored) << "the new order holds every phrase once";
}

TEST_F(ErrandHub, AButtonOutsideTheGroupReleasesAfterItsLastTapAndAnInactiveOneIgnoresTheFinger) {
    Engine::Entity& entity = Box("Button", {0, 0, 0}, false);
    Engine::Entity& off = Engine::Entity::Create("Off");
    Engine::Entity& on = Engine::Entity::Create("On");
    // _isGroup is left at its default here; the blinking test further down sets it to true for the
    // group case.
    auto& button = entity.AddComponent<Button>();
    button._offState = &off.AddComponent<Engine::SpriteRenderer>();
    button._onState = &on.AddComponent<Engine::SpriteRenderer>();
    button._index = 7;
    std::vector<int> clicks;
    button.OnClicked.AddListener([&](int index) { clicks.push_back(index); });
    h.Step();

    // The button has not been switched on yet, so the tap must raise no click and leave the off
    // sprite showing.
    input.Tap(Px(0, 0));
    EXPECT_TRUE(clicks.empty()) << "inactive: nothing raised";
    EXPECT_TRUE(off.IsActiveSelf());

    // Despite its name, this overload is a setter: it switches the button on.
    button.IsActive(true);
    input.Tap(Px(0, 0));
    h.Advance(0.1);
    input.Tap(Px(0, 0));
    EXPECT_EQ(clicks, (std::vector<int>{7, 7}));
    EXPECT_TRUE(on.IsActiveSelf());
    // About 0.2 s after the first tap and 0.1 s after the second, the button must still look
    // pressed. Another 0.1 s later the return belonging to the second tap has run.
    h.Advance(0.1);
    EXPECT_TRUE(on.IsActiveSelf()) << "the first release's return was replaced by the second's";
    h.Advance(0.1);
    EXPECT_TRUE(off.IsActiveSelf());
    EXPECT_FALSE(on.IsActiveSelf());
}

}  // namespace

namespace {

// The content checker's questions to a reception scene with an errand hub and a checkout.
TEST_F(ErrandHub, TheCheckerReportsUnmatchedErrandListsMissingMiniGamesAndUnknownFollowUps) {
    // Checks the untouched scene first and then breaks three things at once, so each reported
    // problem can be traced to one edit.
    MiniGameReceptionController& hub = Open();
    Engine::Entity& checkoutEntity = Engine::Entity::Create("Checkout");
    auto& checkout = checkoutEntity.AddComponent<Velmora::DentistCabinetPatinets::DentistCabinetController>();
    std::vector<Engine::Entity*> roots = {&hub.GetEntity(), &checkoutEntity};
    // Runs the checker afresh on each call and keeps the messages in the order reported. The roots
    // are captured by reference, so edits made between two calls are seen.
    auto problems = [&] {
        std::vector<Engine::DataError> found;
        CheckReceptionScenes("Hub.scene.json", roots, found);
        std::vector<std::string> messages;
        for (const auto& problem : found) messages.push_back(problem.message);
        return messages;
    };
    // The baseline has to be empty, otherwise the three problems counted below could not be put
    // down to the edits.
    EXPECT_TRUE(problems().empty());

    // Dropping the last clip leaves 2 announcements against 3 ways and 3 errands. Dropping the
    // last controller takes the pharmacy's template, which belongs to Errand2.
    hub.m_audioClips.pop_back();
    hub.m_miniGameTaskControllers.pop_back();
    checkout.m_pairs = {{"NoSuchScene", ""}};
    const std::vector<std::string> found = problems();
    // The exact count is asserted before indexing, and the checks below also fix the order: lists,
    // mini-games, then follow-ups.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].find("lists do not match: 3 ways, 3 errands, 2 announcements"), std::string::npos);
    EXPECT_NE(found[1].find("\"Errand2\" has no mini-game template"), std::string::npos);
    EXPECT_NE(found[2].find("\"NoSuchScene\" is not in the build list"), std::string::npos);
}

}  // namespace

namespace {

// The errand patients' looks, composed from the part skins of their figure: a boy takes the
// first half of every part list and a pair of trousers, a girl the second half and the skirt
// only with the first girl's suit.
TEST_F(ErrandHub, AComposedLookTakesTheHalfOfEachPartListThatBelongsToBoyOrGirl) {
    Engine::Entity& entity = Engine::Entity::Create("ErrandPatient");
    auto& figure = entity.AddComponent<Engine::SkeletonAnimation>();
    // The data must be loaded before the skeleton is asked for below, so a failure ends the test
    // here.
    ASSERT_TRUE(figure.SetDataPath("Characters/ErrandPatient/ErrandPatient"));
    auto& builder = entity.AddComponent<PatientBuilder>();
    builder.m_animator = &figure;
    builder.m_baseSkinBoy = {"base/boy"};
    builder.m_baseSkinGirl = {"base/girl_cheeks", "base/girl"};
    // Six entries in each list split into 0 to 2 for boys and 3 to 5 for girls, which is what the
    // number check in the loop relies on.
    for (int i = 0; i < 6; ++i) {
        const std::string k = std::to_string(i);
        builder.m_eyeBrowsSkins.push_back("eyebrows/brows_" + k);
        builder.m_noseSkins.push_back("nose/nose_" + k);
        builder.m_footSkins.push_back("foot/foot_" + k);
        builder.m_hairSkins.push_back("hair/hair_" + k);
    }
    // The skin names count from 1 in each half, while the images count through from 0: the first
    // girl's suit stands at index 3 and shows suit-3.svg.
    builder.m_suitSkins = {"suits/suit_boy_1", "suits/suit_boy_2", "suits/suit_boy_3",
                           "suits/suit_girl_1", "suits/suit_girl_2", "suits/suit_girl_3"};
    builder.m_pantsSkins = {"pants/pants_0", "pants/pants_1"};
    builder.m_pantsGirl = "pants/skirt";

    const Engine::SkeletonData& data = figure.GetSkeleton()->GetData();
    // Turns the slot name into an index and returns the image of the first skin entry on that
    // slot, or an empty string if the skin puts nothing there.
    auto imageOf = [&](const Engine::Skin& skin, const std::string& slot) -> std::string {
        const int index = data.FindSlot(slot);
        for (const auto& entry : skin.Entries())
            if (entry.slot == index) return entry.attachment->image;
        return {};
    };
    // "hair-4.svg" -> 4
    auto number = [](const std::string& image) { return image.empty() ? -1 : image[image.size() - 5] - '0'; };
    int boys = 0, girls = 0;
    // Boy or girl is drawn at random, so many looks are made and both kinds are counted.
    for (int draw = 0; draw < 60; ++draw) {
        SCOPED_TRACE(draw);
        const auto skin = builder.GenereitSkin();
        ASSERT_TRUE(skin);
        // The head comes from the base skin and not from the part lists, so it tells boy from girl
        // independently of what is being checked.
        const bool girl = imageOf(*skin, "head") == "head-girl.svg";
        (girl ? girls : boys)++;
        // The allowed range is low to low + 2. A girl with hair-4.svg gives 4, inside 3 to 5; a
        // boy with it would fail, his range being 0 to 2. A part with no image gives -1 and fails
        // for both.
        const int low = girl ? 3 : 0;
        for (const char* part : {"hair", "brows", "nose", "foot", "body"}) {
            const int k = number(imageOf(*skin, part));
            EXPECT_GE(k, low) << part;
            EXPECT_LE(k, low + 2) << part;
        }
        const std::string legs = imageOf(*skin, "legs");
        // Comparing the two truth values tests both directions: the skirt must come with
        // suit-3.svg and must not come with another suit.
        if (girl)
            EXPECT_EQ(legs == "skirt.svg", imageOf(*skin, "body") == "suit-3.svg");
        else
            EXPECT_TRUE(legs == "pants-0.svg" || legs == "pants-1.svg") << legs;
    }
    // Without these two checks the loop could pass having seen only one of the two halves.
    EXPECT_GT(boys, 0);
    EXPECT_GT(girls, 0);
}

}  // namespace

namespace {

class FakeMachine : public DrinksMachineBase {
public:
    TypeMiniGameTask taskType() const override { return TypeMiniGameTask::drinkMashine; }
    bool IsActive() const override { return active; }
    int DrinkIndex() const override { return drink; }
    bool active = true;
    int drink = 1;
};

TEST_F(ErrandHub, TheDrinkToChooseBlinksAfterFourSecondsUntilAGroupButtonIsReleased) {
    auto& machine = Engine::Entity::Create("Machine").AddComponent<FakeMachine>();
    Engine::Entity& helper = Engine::Entity::Create("HelpNumbers");
    // The helper is switched off before its component is added, so its references can be filled in
    // before it becomes active. Switching it on further down starts the wait.
    helper.SetActive(false);
    auto& numbers = helper.AddComponent<NumbersHelpManager>();
    numbers.m_mashineController = &machine;
    std::vector<Velmora::UI::PulsationObject*> pulses;
    for (int i = 0; i < 3; ++i) {
        auto& pulse = Engine::Entity::Create("Number" + std::to_string(i)).AddComponent<Velmora::UI::PulsationObject>();
        // A short pulse and a known resting scale of 1 let the test tell a blinking number from a
        // still one by its scale alone.
        pulse.duration = 0.5f;
        pulse.defaultScale = {1, 1, 1};
        pulses.push_back(&pulse);
        numbers.m_listButtons.emplace_back(&pulse);
    }
    Engine::Entity& buttonEntity = Box("Drink", {0, 0, 0}, false);
    auto& button = buttonEntity.AddComponent<Button>();
    // Only a button marked as part of the group is meant to end the help when it is released, so
    // the flag is set before the tap.
    button._isGroup = true;
    button.IsActive(true);
    helper.SetActive(true);
    h.Step();

    auto scaleOf = [](const Velmora::UI::PulsationObject* pulse) { return pulse->GetTransform().LocalScale().x; };
    // The checks stand at 3.9 s and 4.3 s, on either side of the four-second mark. The later one
    // falls about 0.3 s into a pulse of 0.5 s, when the scale is above 1.
    h.Advance(3.9);
    EXPECT_FLOAT_EQ(scaleOf(pulses[1]), 1.0f) << "not before four seconds";
    h.Advance(0.4);
    EXPECT_GT(scaleOf(pulses[1]), 1.0f);
    // Only the number at the machine's drink index blinks; its neighbour keeps the resting scale.
    EXPECT_FLOAT_EQ(scaleOf(pulses[0]), 1.0f);
    input.Tap(Px(0, 0));
    // The scale is taken wherever the release left it, since the pulse need not return to 1.
    // Staying the same for another 0.3 s shows that it has stopped.
    const float stopped = scaleOf(pulses[1]);
    h.Advance(0.3);
    EXPECT_FLOAT_EQ(scaleOf(pulses[1]), stopped) << "the release ended the pulse";
}

// Covers both ways out of the help: hiding it after the stroke has appeared, and hiding it while
// the stroke is still to come.
TEST_F(ErrandHub, ThePharmacyHandPointsShowsTheStrokeSevenSecondsLaterAndGoesBackHidingThePill) {
    Engine::Entity& hand = Engine::Entity::Create("Hand");
    auto& helper = hand.AddComponent<HandHelper>();
    Engine::Entity& point = Engine::Entity::Create("Point");
    point.GetTransform().SetPosition({2, 1, 0});
    Engine::Entity& rest = Engine::Entity::Create("Rest");
    Engine::Entity& pillow = Engine::Entity::Create("Pillow");
    pillow.GetTransform().SetPosition({3, -1, 0});
    helper.m_posHand = &point.GetTransform();
    // The rest point is left at the origin, which is why the hand is expected at {0, 0, 0} after
    // hiding.
    helper.m_defaultPosHand = &rest.GetTransform();
    helper.m_handPillowPos = &pillow.GetTransform();
    Engine::Entity& pill = Engine::Entity::Create("Pill");
    auto stroke = HubTests::Template(R"({"entities": [{"id": 1, "name": "Stroke"}]})");
    h.Step();

    helper.ShowHelper(stroke.get());
    // By 1.05 s the hand has reached the point. The checks at 6.55 s and 7.15 s then bracket the
    // stroke's arrival at seven seconds.
    h.Advance(1.05);
    FoundationTests::ExpectNear(hand.GetTransform().Position(), {2, 1, 0});
    h.Advance(5.5);
    EXPECT_EQ(helper.stroke(), nullptr);
    h.Advance(0.6);
    ASSERT_NE(helper.stroke(), nullptr);
    // The stroke appears at the pillow position and not where the hand points, so the two places
    // are set apart: {3, -1} and {2, 1}.
    FoundationTests::ExpectNear(helper.stroke()->GetTransform().Position(), helper.PillowPosition());

    helper.HideHelper(&pill);
    // In this time the hand must be back at rest, the pill switched off and the stroke gone, so
    // the second run starts from a clean state.
    h.Advance(0.55);
    FoundationTests::ExpectNear(hand.GetTransform().Position(), {0, 0, 0});
    EXPECT_FALSE(pill.IsActiveSelf());
    EXPECT_EQ(helper.stroke(), nullptr);

    // Hidden before the stroke was due: none comes.
    helper.ShowHelper(stroke.get());
    h.Advance(2.0);
    helper.HideHelper(&pill);
    // The help was hidden after 2 s, with the stroke due 5 s later. Waiting 8 s goes well past
    // that moment, so a stroke that had not been cancelled would be seen.
    h.Advance(8.0);
    EXPECT_EQ(helper.stroke(), nullptr);
}

}  // namespace
