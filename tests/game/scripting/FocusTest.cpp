// The attention-highlight ring: its reuse order, hides that end in scaled time, scene changes
// and a controller without its template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "game/foundation/Register.h"
#include "game/scripting/FocusOnController.h"
#include "game/scripting/Register.h"
#include "game/scripting/WaitNode.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using Velmora::FocusOnController;
using Velmora::FocusOnEntry;

// Builds a one-entity ring template in memory, so the tests need no content file. The fixture
// keeps the result in its ring member, MakeController gives the controller a raw pointer to it,
// and the controller fills its pool of entries from it. The tests then call Focus and Unfocus by
// index and watch which entries are active, stepping the harness where a hide needs time.
std::shared_ptr<Engine::EntityTemplate> RingTemplate() {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(
        R"({"entities": [{"id": 1, "name": "Ring", "components": [{"type": "FocusOnEntry"}]}]})",
        "test/Ring.template.json", Engine::DocumentKind::Template, errors);
    EXPECT_TRUE(errors.empty());
    return std::make_shared<Engine::EntityTemplate>(document);
}

class FocusTest : public ::testing::Test, public NodeTests::NodeFixture {
protected:
    // Runs before any fixture object exists, and so before the ring member parses a template that
    // names FocusOnEntry.
    static void SetUpTestSuite() {
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        Velmora::Register(Engine::TypeRegistry::Get());
        Doable::Register(Engine::TypeRegistry::Get());
    }
    // The entity stays inactive until the template is set, because the pool is filled on
    // activation. The controller gets only a raw pointer, so the fixture's ring member has to keep
    // the template alive. Passing nullptr gives a controller with no pool.
    FocusOnController& MakeController(std::shared_ptr<Engine::EntityTemplate> ring) {
        Engine::Entity& systems = Engine::Entity::Create("Systems");
        systems.SetActive(false);
        auto& controller = systems.AddComponent<FocusOnController>();
        controller.m_prefab = ring.get();
        systems.SetActive(true);
        return controller;
    }
    Engine::Testing::Harness h;
    std::shared_ptr<Engine::EntityTemplate> ring = RingTemplate();
};

TEST_F(FocusTest, NineFocusesReuseTheFirstEntryAndBadIndicesAreIgnored) {
    FocusOnController& focus = MakeController(ring);
    ASSERT_EQ(focus.poolCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(focus.entry(i)->GetEntity().IsActiveSelf());
    std::vector<int> indices;
    // Eight entries serve nine requests, so the last one wraps round to index 0 and moves that
    // entry to x = 8.
    for (int i = 0; i < 9; ++i) indices.push_back(focus.Focus(Engine::Vector3(float(i), 0, 0)));
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_FLOAT_EQ(focus.entry(0)->GetTransform().Position().x, 8.0f);

    // 8 and -1 lie just outside the valid range 0 to 7. The two frames that follow give a wrongly
    // started hide time to show.
    focus.Unfocus(8);
    focus.Unfocus(-1);
    h.Step(2);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(focus.entry(i)->GetEntity().IsActiveSelf()) << i;
    focus.Unfocus(3);
    h.Step(2);
    EXPECT_FALSE(focus.entry(3)->GetEntity().IsActiveSelf());
}

TEST_F(FocusTest, AZeroScaledObjectShowsAtScaleOneAndAMissingOneShowsNothing) {
    FocusOnController& focus = MakeController(ring);
    Engine::Entity& tooth = Engine::Entity::Create("Tooth");
    tooth.GetTransform().SetPosition({2, 3, 0});
    tooth.GetTransform().SetLocalScale({0, 0, 0});
    const int index = focus.Focus(&tooth.GetTransform(), Velmora::SortingOrderParams("UI", 5));
    EXPECT_EQ(index, 0);
    // A ring that copied the zero scale would be invisible, so the scale falls back to one while
    // the position is still taken from the object.
    EXPECT_EQ(focus.entry(0)->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(focus.entry(0)->GetTransform().Position(), Engine::Vector3(2, 3, 0));
    // The cast selects the overload that takes a transform. A missing object uses up no entry,
    // which is why the next focus gets index 1.
    EXPECT_EQ(focus.Focus(static_cast<Engine::Transform*>(nullptr)), -1);
    EXPECT_EQ(focus.Focus(Engine::Vector3(), Engine::Vector3(2, 2, 2)), 1);
}

TEST_F(FocusTest, UnfocusAllAndASceneChangeHideEverythingAndRestartTheRing) {
    FocusOnController& focus = MakeController(ring);
    focus.Focus(Engine::Vector3());
    focus.Focus(Engine::Vector3());
    focus.UnfocusAll();
    // Two entries were used before, so getting 0 and not 2 shows that the ring started over.
    EXPECT_EQ(focus.Focus(Engine::Vector3()), 0);
    EXPECT_EQ(focus.Focus(Engine::Vector3()), 1);

    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Corridor"));
    // The hide begins within the scene change itself, before any frame has run.
    EXPECT_TRUE(focus.entry(0)->isHiding());
    EXPECT_EQ(focus.Focus(Engine::Vector3()), 0);
}

TEST_F(FocusTest, AHideWaitsForItsLongestResetNodeInScaledTime) {
    FocusOnController& focus = MakeController(ring);
    auto& slow = Make<Doable::WaitNode>("Slow", 1.0f);
    auto& quick = Make<Doable::WaitNode>("Quick", 0.25f);
    // The longer node comes last and the shorter first, so the hide must wait for the full 1.0 s
    // and not end at 0.25 s.
    focus.entry(0)->m_resetNodes = {&quick, &slow};
    const int index = focus.Focus(Engine::Vector3());
    focus.Unfocus(index);
    Engine::Time::SetTimeScale(0.0f);
    // Twice the longest wait, but at time scale 0 none of it counts. The hide ends only during the
    // 1.1 s run after the scale is back at one.
    h.Advance(2.0);
    EXPECT_TRUE(focus.entry(0)->GetEntity().IsActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    h.Advance(1.1);
    EXPECT_FALSE(focus.entry(0)->GetEntity().IsActiveSelf());
}

TEST_F(FocusTest, WithoutATemplateEveryFocusReturnsMinusOne) {
    FocusOnController& focus = MakeController(nullptr);
    EXPECT_EQ(focus.poolCount(), 0);
    EXPECT_EQ(focus.Focus(Engine::Vector3()), -1);
    EXPECT_EQ(focus.Focus(Engine::Vector3()), -1);
    // With no pool even index 0 is out of range; these calls only have to return without failing.
    focus.Unfocus(0);
    focus.UnfocusAll();
}

}  // namespace
