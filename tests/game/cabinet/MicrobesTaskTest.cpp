// The bacteria task counting kills through its stages, and ending on an empty mouth.
#include <gtest/gtest.h>

#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/Texture.h"
#include "framework/core/AdsInterop.h"
#include "game/cabinet/MicrobesTaskController.h"
#include "services/AdsManager.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/cabinet/CabinetFixture.h"

namespace {

using namespace CabinetTests;
using Velmora::Microbe;
using Velmora::MicrobeSpawner;
using Velmora::MicrobeTaskStage;
using Velmora::DentistCabinet::MicrobesTaskController;

// Checks the bacteria task without real microbes: kills are sent through the static
// `Microbe::Killed` event, and this spawner only records what it is asked to do and reports
// whatever living count the test sets. The task adds up kills stage by stage and also watches the
// living count at intervals, so it can end by either path. A second fixture adds a scrolling list
// of instruments, one free and one locked behind an advert, and follows a choice from the list to
// the instrument the task holds. The visit has to be buffered before a task is created.
class CountingSpawner : public MicrobeSpawner {
public:
    int activeCount() const override { return alive; }
    void Spawn() override { ++spawned; }
    void StartSpawning() override { ++restarts; }
    // Starts above zero so that the empty-mouth check stays quiet in tests that do not set it.
    int alive = 1;
    int spawned = 0;
    int restarts = 0;
};

class MicrobesTaskTest : public SceneTests::SceneFixture {
protected:
    void TearDown() override {
        Buffer(nullptr);
        SceneFixture::TearDown();
    }

    // Returns a task that has been activated and stepped but not started. The step matters, since
    // a task without work must be completed by then.
    MicrobesTaskController& Task(int stages) {
        Engine::Entity& e = Engine::Entity::Create("Bacteria");
        e.SetActive(false);
        auto& task = e.AddComponent<MicrobesTaskController>();
        spawner = &e.AddComponent<CountingSpawner>();
        task.m_spawner = spawner;
        for (int i = 0; i < stages; ++i) {
            // `stageAssets` owns the stages and the task is handed bare pointers, so the list must
            // live as long as the task. It grows with each call, and index 0 belongs to the first
            // task made.
            stageAssets.push_back(std::make_shared<MicrobeTaskStage>("Stage"));
            task.m_stages.emplace_back(stageAssets.back().get());
        }
        e.SetActive(true);
        harness->Step();
        return task;
    }

    void Kill(int n) {
        // No microbe is passed, because only the number of kills matters here.
        for (int i = 0; i < n; ++i) Microbe::Killed().Invoke(nullptr);
    }

    CountingSpawner* spawner = nullptr;
    std::vector<std::shared_ptr<MicrobeTaskStage>> stageAssets;
};

// Three kills over two stages make six. Kills 1 to 3 fill stage 0 and kills 4 to 6 fill stage 1,
// so a microbe that dies just after the change is counted for the new stage and is not lost.
TEST_F(MicrobesTaskTest, ThreeKillsPerStageOverTwoStagesFinishAtTheSixthAndALateDeathCountsForTheNextStage) {
    Buffer(Visit({{DentistTaskType::Bacteries, 3}}));
    MicrobesTaskController& task = Task(2);
    ASSERT_FALSE(task.isCompleted());
    task.StartTask();
    EXPECT_EQ(spawner->spawned, 1) << "one microbe at once";
    EXPECT_EQ(spawner->totalMicrobesToSpawn(), 6);
    EXPECT_EQ(task.requiredAmount() - task.currentlyKilled(), 6);
    Kill(2);
    EXPECT_EQ(task.currentStageIndex(), 0);
    Kill(1);
    EXPECT_EQ(task.currentStageIndex(), 1) << "the third kill ends the first stage";
    Kill(1);  // a microbe still dying when its stage ended
    EXPECT_EQ(task.currentStageIndex(), 1);
    Kill(1);
    EXPECT_TRUE(task.isActive());
    Kill(1);
    EXPECT_TRUE(task.isCompleted());
    EXPECT_EQ(task.requiredAmount() - task.currentlyKilled(), 0);
    const int restarts = spawner->restarts;
    // A seventh kill arrives after completion. The restart count must stay the same, or the
    // finished task would keep filling the mouth.
    Kill(1);
    EXPECT_EQ(spawner->restarts, restarts) << "a finished task no longer counts";
}

TEST_F(MicrobesTaskTest, AnEmptyMouthAtThreeChecksInARowFinishesTheTask) {
    Buffer(Visit({{DentistTaskType::Bacteries, 3}}));
    MicrobesTaskController& task = Task(1);
    task.StartTask();
    spawner->alive = 0;
    // Checks come every 5 s, so those at 5 and 10 s find nothing. The extra 0.1 s keeps the later
    // readings clear of the moment of a check.
    harness->Advance(10.1);  // two empty checks
    spawner->alive = 2;
    // The check at 15 s sees two microbes and resets the run. Those at 20 and 25 s are empties one
    // and two, and the one at 30 s is the third and ends the task.
    harness->Advance(5.0);  // a microbe is back: the run starts again
    spawner->alive = 0;
    harness->Advance(10.0);
    EXPECT_TRUE(task.isActive());
    harness->Advance(5.0);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(MicrobesTaskTest, WithoutABacteriaEntryOrWithZeroTheTaskIsCompletedBeforeItsFirstFrame) {
    // The first visit has no bacteria entry and the second asks for 0. The task has two stages in
    // both cases, so a lack of stages is not what completes it.
    for (const auto& tasks : {std::vector<DentistTaskData>{{DentistTaskType::Garbage, 2}},
                              std::vector<DentistTaskData>{{DentistTaskType::Bacteries, 0}}}) {
        Buffer(Visit(tasks));
        EXPECT_TRUE(Task(2).isCompleted());
    }
}

// A template parsed from `json`, with the game's types.
std::shared_ptr<Engine::EntityTemplate> Template(const char* json, const char* name) {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(json, name, Engine::DocumentKind::Template, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    return std::make_shared<Engine::EntityTemplate>(document);
}

class MicrobeChoiceTest : public MicrobesTaskTest {
protected:
    void SetUp() override {
        MicrobesTaskTest::SetUp();
        RegisterCabinetTypesOnce();
        itemTemplate = Template(R"({"entities": [{"id": 1, "name": "Item", "rect": true, "components": [
            {"type": "Image"}, {"type": "Button"},
            {"type": "ScrollRectItem", "fields": {"m_button": {"ref": 1, "component": "Button"},
                                                  "m_childImage": {"ref": 1, "component": "Image"}}}]}]})",
                                "test/Item.template.json");
        toolTemplate = Template(R"({"entities": [{"id": 1, "name": "Tool", "components": [
            {"type": "AntiMicrobeInstrument"}]}]})",
                                "test/Tool.template.json");
        // Adverts are counted when they close, so the tests step the harness before reading the
        // number. The handler holds `this` and must not outlive the fixture.
        Vorn::AdsManager::OnRewardedClosed() += Vorn::AdsManager::Callback::Lambda([this] { ++advertsAsked; });
    }
    void TearDown() override {
        Vorn::AdsManager::ResetState();
        MicrobesTaskTest::TearDown();
    }

    // Bacteria 1 a stage over one stage of [free, rewarded] instruments, started.
    MicrobesTaskController& Started() {
        Buffer(Visit({{DentistTaskType::Bacteries, 1}}));
        MicrobesTaskController& task = Task(1);
        auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, "tool"));
        // The pairs are set after the task is activated but before it is started; index 0 is the
        // free instrument and index 1 the rewarded one.
        stageAssets[0]->pairs = {{sprite, toolTemplate.get(), Velmora::ItemLockType::Unlocked},
                                 {sprite, toolTemplate.get(), Velmora::ItemLockType::Rewarded}};
        Engine::Entity& canvas = Engine::Entity::Create("Canvas", nullptr, true);
        canvas.AddComponent<Engine::Canvas>();
        Engine::Entity& holder = Engine::Entity::Create("Holder", &canvas, true);
        Engine::Entity& content = Engine::Entity::Create("Content", &holder, true);
        auto& scroll = holder.AddComponent<Engine::ScrollRect>();
        scroll.SetContent(content.GetRectTransform());
        filler = &holder.AddComponent<Velmora::UI::ScrollRectContentFiller>();
        filler->_scrollRect = &scroll;
        filler->_prefab = itemTemplate.get();
        task.m_instrumentHolder = filler;
        task.StartTask();
        return task;
    }
    // Selects through the filler directly, so no pointer input or button press is needed.
    void Choose(int index) { filler->Select(index, filler->GetItem(index)); }

    // The pairs and the filler use bare pointers to these templates, so the fixture keeps them
    // alive.
    std::shared_ptr<Engine::EntityTemplate> itemTemplate, toolTemplate;
    Velmora::UI::ScrollRectContentFiller* filler = nullptr;
    int advertsAsked = 0;
};

TEST_F(MicrobeChoiceTest, EveryChoiceOfTheRewardedInstrumentAsksForAnAdvertAndARefusalLetsTheChildChooseAgain) {
    MicrobesTaskController& task = Started();
    ASSERT_EQ(filler->ItemCount(), 2u);
    // Both choices are made before any step, so the second falls while the first advert is still
    // pending.
    Choose(1);
    Choose(1);  // while the advert is pending
    harness->Step();
    harness->Step();
    EXPECT_EQ(advertsAsked, 1) << "a choice while an advert is pending does nothing";
    EXPECT_EQ(task.instrument(), nullptr) << "no advert watched, no instrument";
    Choose(1);
    harness->Step();
    harness->Step();
    EXPECT_EQ(advertsAsked, 2) << "the lock is not remembered";
}

TEST_F(MicrobeChoiceTest, AFreeInstrumentComesAtOnceAndNoOtherWhileItExistsOrAnAdvertIsOnScreen) {
    MicrobesTaskController& task = Started();
    // The flag is static and would carry over into other tests, so it is set back right after the
    // refused choice.
    Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(true);
    Choose(0);
    EXPECT_EQ(task.instrument(), nullptr);
    Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(false);
    Choose(0);
    Velmora::AntiMicrobeInstrument* first = task.instrument();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(filler->interactable());
    // With an instrument in hand, neither choice may replace it, and the rewarded one may not ask
    // for an advert either.
    Choose(1);
    Choose(0);
    harness->Step();
    EXPECT_EQ(task.instrument(), first);
    EXPECT_EQ(advertsAsked, 0);
    // One kill a stage over a single stage means this kill ends both the stage and the task.
    Kill(1);
    EXPECT_EQ(task.instrument(), nullptr) << "the stage's kills discard it";
    EXPECT_TRUE(task.isCompleted());
}

}  // namespace
