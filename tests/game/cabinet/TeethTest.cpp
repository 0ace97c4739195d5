// Teeth, their states and sprites, and the tooth tasks picking and healing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/BrokenTeethController.h"
#include "game/cabinet/Register.h"
#include "tests/game/cabinet/CabinetFixture.h"

namespace {

using namespace CabinetTests;
using Velmora::PatientTooth;

// Covers the way from a single tooth to a finished tooth task. A tooth takes its sprites and
// offsets from shared ToothData, a loader holds the row and tells which teeth are free, and a task
// picks some of those on its first frame and puts them in its sick state. The number picked comes
// from the buffered visit and is cut to what the row or the tray allows. Turning the picked teeth
// back to Normal heals them and completes the task. The visit lives in a global buffer, so it is
// removed after the tests.
class TeethTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCabinetTypesOnce();
        // Just two states have a sprite. Black is left out on purpose, to provoke the warning
        // about a missing pair.
        data->m_pairs = {{ToothState::Normal, normal}, {ToothState::Broken_Root, root}};
        // The three x offsets differ, so a point computed from the wrong one cannot pass.
        data->m_placeholderOffset = {0.5f, 1.0f, 0.0f};
        data->m_nippersOffset = {0.25f, 2.0f, 0.0f};
        data->m_gumOffset = {0.1f, 0.2f, 0.0f};
    }
    // The buffer is not part of the harness, and a visit left in it would be picked up by the next
    // task.
    void TearDown() override { Vorn::BufferManager::RemoveVar(Constants::taskKey); }

    PatientTooth& DrawnTooth(bool mirrored) {
        Engine::Entity& e = Engine::Entity::Create("Tooth");
        auto& renderer = e.AddComponent<Engine::SpriteRenderer>();
        // The flip of the renderer is what marks a tooth as belonging to the left half.
        renderer.SetFlipX(mirrored);
        auto& tooth = e.AddComponent<PatientTooth>();
        tooth.m_data = data.get();
        tooth.m_toothRenderer = &renderer;
        tooth.m_gumRenderer = &renderer;
        return tooth;
    }

    Engine::Testing::Harness h;
    std::shared_ptr<Velmora::ToothData> data = std::make_shared<Velmora::ToothData>("Incisor");
    // Both textures bear the same name, but the tests compare sprites by pointer, so the two
    // remain distinct.
    std::shared_ptr<Engine::Sprite> normal = Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, "tooth"));
    std::shared_ptr<Engine::Sprite> root = Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4, "tooth"));
};

TEST_F(TeethTest, AStateChangeIsHeardBeforeTheSpriteAndAMissingSpriteIsWarnedExceptForEmpty) {
    PatientTooth& tooth = DrawnTooth(false);
    std::vector<std::pair<ToothState, bool>> heard;  // new state, sprite already changed
    tooth.toothStateChanged.Add(Engine::Delegate<void(ToothState, ToothState)>::Lambda([&](ToothState, ToothState now) {
        // Compares the sprite now drawn with the one that belongs to the new state. False means
        // the listener ran before the sprite was replaced.
        heard.emplace_back(now, tooth.toothRenderer()->GetSprite() == (now == ToothState::Normal ? normal : root));
    }));
    tooth.SetToothState(ToothState::Normal);
    tooth.SetToothState(ToothState::Normal);
    tooth.SetToothState(ToothState::Broken_Root);
    ASSERT_EQ(heard.size(), 2u) << "setting the current state raises nothing";
    EXPECT_FALSE(heard[1].second) << "listeners see the new state before the sprite";
    EXPECT_EQ(tooth.toothRenderer()->GetSprite(), root);

    tooth.SetToothState(ToothState::Empty);
    EXPECT_EQ(tooth.toothRenderer()->GetSprite(), nullptr);
    EXPECT_FALSE(h.GetLog().Contains("Probably missed"));
    // Black has no pair either, but unlike Empty, which means a gap, it ought to have a picture,
    // so the tooth logs the state and the data's name.
    tooth.SetToothState(ToothState::Black);
    EXPECT_TRUE(h.GetLog().Contains("Probably missed adding tooth state pair for state Black on Incisor?"));
}

TEST_F(TeethTest, OnlyTheLeftHalfMirrorsThePlaceholderAndTheGumPointMovesTheOtherWay) {
    // Both teeth stand at the origin, so the positions read below are the bare offsets.
    PatientTooth& right = DrawnTooth(false);
    PatientTooth& left = DrawnTooth(true);
    EXPECT_FLOAT_EQ(right.GetPlaceholderPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(left.GetPlaceholderPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(left.GetNippersPosition().x, 0.25f) << "the nippers point never mirrors";
    // The data says 0.1: the unmirrored tooth subtracts it and the mirrored one adds it, the
    // reverse of the placeholder.
    EXPECT_FLOAT_EQ(right.GetGumPosition().x, -0.1f);
    EXPECT_FLOAT_EQ(left.GetGumPosition().x, 0.1f);
    // Without data the offset counts as zero, so y falls from 1.0 to 0.
    right.m_data = nullptr;
    EXPECT_FLOAT_EQ(right.GetPlaceholderPosition().y, 0.0f);
}

TEST_F(TeethTest, FreeTeethIncludeGapsAndUnsetTeeth) {
    Velmora::TeethLoader& loader = MakeTeeth(5);
    loader[1]->SetToothState(ToothState::Empty);
    loader[2]->SetToothState(ToothState::Yellow);
    // An empty slot in the row has to be passed over, and the ids after it keep their numbers.
    loader.m_teeth[3] = nullptr;
    Engine::Entity& spare = Engine::Entity::Create("Unset");
    loader.m_teeth[4] = &spare.AddComponent<PatientTooth>();
    std::vector<int> free;
    for (int id : loader.GetFreeIds()) free.push_back(id);
    // Tooth 0 is untouched, 1 is a gap and 4 has had no state set: these are free. Tooth 2 is
    // yellow, and slot 3 holds no tooth.
    EXPECT_EQ(free, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(loader.GetCount(ToothState::Yellow), 1);
}

TEST_F(TeethTest, TheToothTaskPicksWhatItIsAskedWithinWhatIsFree) {
    struct Case {
        const char* name;
        bool buffered;
        DentistTaskData entry;
        ToothState state;
        int expectedCount;  // -1: completed before its first frame
    };
    // A request is cut to what is free: 40 asked of 10 teeth gives 10. Black teeth may lie at ids
    // 0 to 5 alone, so 9 asked gives 6. Zero asked, or a visit that lists another type, completes
    // the task unplayed. The default count of 3 applies when there is no visit, not when the visit
    // lacks the entry.
    for (const Case& c : {Case{"two asked", true, {DentistTaskType::BrokenTeeth, 2}, ToothState::Broken_Root, 2},
                          Case{"more than free", true, {DentistTaskType::BrokenTeeth, 40}, ToothState::Broken_Root, 10},
                          Case{"none asked", true, {DentistTaskType::BrokenTeeth, 0}, ToothState::Broken_Root, -1},
                          Case{"another type only", true, {DentistTaskType::Caries, 3}, ToothState::Broken_Root, -1},
                          Case{"black asks for 6+", true, {DentistTaskType::BrokenTeeth, 9}, ToothState::Black, 6},
                          Case{"no visit: the default count", false, {}, ToothState::Broken_Root, 3}}) {
        SCOPED_TRACE(c.name);
        if (c.buffered)
            Buffer(Visit({c.entry}));
        else
            Buffer(nullptr);
        // A new row for each case, since the teeth picked in the last one are no longer free.
        Velmora::TeethLoader& loader = MakeTeeth(10);
        auto& task = Engine::Entity::Create("Task").AddComponent<FakeTeethTask>();
        task.state = c.state;
        task.m_defaultCount = 3;
        task.m_loader = &loader;
        // The task picks its teeth in this first frame, so state, count and loader have to be set
        // before it.
        h.Step();
        if (c.expectedCount < 0) {
            EXPECT_TRUE(task.isCompleted());
            EXPECT_EQ(loader.GetCount(c.state), 0);
            continue;
        }
        EXPECT_EQ(task.activeTeeth().Count(), c.expectedCount);
        EXPECT_EQ(loader.GetCount(c.state), c.expectedCount);
        if (c.state == ToothState::Black) {
            for (int id : loader.GetIds(ToothState::Black)) EXPECT_LE(id, 5);
        }
    }
}

TEST_F(TeethTest, AToothTaskWithNoFreeToothIsNotNeeded) {
    Buffer(Visit({{DentistTaskType::BrokenTeeth, 2}}));
    Velmora::TeethLoader& loader = MakeTeeth(2);
    // Both teeth already have caries, so none is free although two are asked.
    for (int i = 0; i < 2; ++i) loader[i]->SetToothState(ToothState::Caries);
    auto& task = Engine::Entity::Create("Task").AddComponent<FakeTeethTask>();
    task.m_loader = &loader;
    h.Step();
    EXPECT_TRUE(task.isCompleted()) << "it would otherwise wait for ever";
}

TEST_F(TeethTest, BrokenTeethBreakNoMoreTeethThanTheTrayHasPlaces) {
    Buffer(Visit({{DentistTaskType::BrokenTeeth, 5}}));
    Velmora::TeethLoader& loader = MakeTeeth(8);
    auto& task = Engine::Entity::Create("Broken").AddComponent<Velmora::DentistCabinet::BrokenTeethController>();
    task.m_loader = &loader;
    // The list's length is the tray's capacity: with 5 asked and 8 teeth free, 2 places allow 2
    // broken teeth.
    task.m_listTeethPos = {&Engine::Entity::Create("Place1"), &Engine::Entity::Create("Place2")};
    h.Step();
    EXPECT_EQ(loader.GetCount(ToothState::Broken_Root), 2);
    EXPECT_TRUE(h.GetLog().Contains("5 teeth asked, room for 2"));

    // Six teeth are still free and the visit still asks for five, so it is the empty list of
    // places that completes this task.
    auto& trayless = Engine::Entity::Create("Trayless").AddComponent<Velmora::DentistCabinet::BrokenTeethController>();
    trayless.m_loader = &loader;
    h.Step();
    EXPECT_TRUE(trayless.isCompleted()) << "without places it has nothing to offer and is skipped";
}

TEST_F(TeethTest, HealingEveryPickedToothFinishesTheTaskOnce) {
    Buffer(Visit({{DentistTaskType::BrokenTeeth, 3}}));
    Velmora::TeethLoader& loader = MakeTeeth(6);
    auto& task = Engine::Entity::Create("Task").AddComponent<FakeTeethTask>();
    task.m_loader = &loader;
    int completed = 0;
    task.completed().AddListener(Engine::Delegate<void()>::Lambda([&] { ++completed; }));
    h.Step();
    task.StartTask();
    // Taken before a state is changed, because the query would no longer return a tooth that has
    // moved on. The comparison below also needs these ids in ascending order.
    std::vector<int> sick = loader.GetIds(ToothState::Broken_Root);
    ASSERT_EQ(sick.size(), 3u);
    // Leaving the sick state is not enough: the tooth is reported once it is Normal.
    loader[sick[0]]->SetToothState(ToothState::Broken_End);  // not healthy yet
    EXPECT_TRUE(task.healed.empty());
    for (int id : sick) loader[id]->SetToothState(ToothState::Normal);
    // Sorted so that the order in which the teeth were reported does not matter.
    std::sort(task.healed.begin(), task.healed.end());
    EXPECT_EQ(task.healed, sick);
    // Three teeth healed, but one completion: the event comes with the last tooth and is not
    // repeated.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(task.isCompleted());
}

}  // namespace
