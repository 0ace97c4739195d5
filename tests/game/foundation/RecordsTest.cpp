// Poses, tween settings and sorting records applied in one call; the bootstrap's warning.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Bootstrapper.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/foundation/TransformParams.h"
#include "game/foundation/TweenParams.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Quaternion;
using Engine::Space;
using Engine::Vector3;
using Velmora::TransformOverrides;
using Velmora::TransformParams;

using FoundationTests::ExpectNear;

// Checks small value records that are filled once and then applied to a live object in one Fill
// call, plus the start-up step that looks for a prefab. A transform record carries its values
// together with flags saying which of them count, and Fill reads those flags before it touches the
// target. The tween and sorting records follow the same build-then-fill pattern. Tests that need
// entities, tweens or a log first create a harness, which supplies the runtime they act on.
TEST(TransformParams, TheCreationFormsFlagWhatTheyAreGiven) {
    const Vector3 p(1, 2, 3), s(2, 2, 2);
    const Quaternion r = Quaternion::Euler({0, 0, 90});
    struct Case {
        TransformParams params;
        int flags;
        Vector3 scale;
    };
    // The flags add up as position 1, rotation 2 and scale 4, so position with scale gives 5 and
    // rotation with scale gives 6. A scale that was not passed reads as (1, 1, 1), not zero.
    for (const Case& c : {Case{TransformParams(p, s), 5, s}, Case{TransformParams(p), 1, {1, 1, 1}},
                          Case{TransformParams(p, r), 3, {1, 1, 1}}, Case{TransformParams(r, s), 6, s},
                          Case{TransformParams(p, r, s), 7, s}}) {
        EXPECT_EQ(static_cast<int>(c.params.overrides), c.flags);
        ExpectNear(c.params.scale, c.scale);
    }
    // The text names the flagged parts first and then prints all three values, so the unflagged
    // rotation still appears, as the identity.
    EXPECT_EQ(TransformParams(p, s).ToString(), "Position, Scale, " + p.ToString() + ", " +
                                                    Quaternion::Identity().ToString() + ", " + s.ToString());
}

TEST(TransformParams, FillAppliesOnlyTheFlaggedPartsAndScaleIsAlwaysLocal) {
    Engine::Testing::Harness h;
    Engine::Entity& parent = Engine::Entity::Create("Parent");
    // An offset and scaled parent makes local and world values differ: local (1, 1, 0) on the
    // child is world (12, 2, 0).
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Engine::Entity& child = Engine::Entity::Create("Child", &parent);
    child.GetTransform().SetLocalPosition({1, 1, 0});

    TransformParams scaleOnly(Quaternion::Euler({0, 0, 45}), Vector3(3, 3, 3));
    // Narrowing the flags by hand leaves the 45 degree rotation in the record, so the checks below
    // show that Fill goes by the flags and not by the values present.
    scaleOnly.overrides = TransformOverrides::Scale;
    scaleOnly.Fill(child.GetTransform(), Space::World);
    ExpectNear(child.GetTransform().LocalPosition(), {1, 1, 0});
    ExpectNear(child.GetTransform().LocalEulerAngles(), {0, 0, 0});
    // World space was asked for, yet 3 is the local scale; a world scale of 3 under this parent
    // would need a local 1.5.
    ExpectNear(child.GetTransform().LocalScale(), {3, 3, 3});

    TransformParams pose(Vector3(4, 0, 0), Quaternion::Euler({0, 0, 90}), Vector3(1, 1, 1));
    pose.Fill(child.GetTransform(), Space::World);
    ExpectNear(child.GetTransform().Position(), {4, 0, 0});
    ExpectNear(child.GetTransform().LocalScale(), {1, 1, 1});
    pose.Fill(child.GetTransform(), Space::Self);
    ExpectNear(child.GetTransform().LocalPosition(), {4, 0, 0});
    // Local x 4 is doubled by the parent's scale and moved by its position: 4 * 2 + 10 = 18.
    ExpectNear(child.GetTransform().Position(), {18, 0, 0});
}

TEST(TweenParams, FillSetsAFreshTweenLeavesAPlayingOneAndReportsNone) {
    Engine::Testing::Harness h;
    Engine::Entity& e = Engine::Entity::Create("Mover");
    const Velmora::TweenParams params(0.25f, Engine::Ease::Linear, true, 2, Engine::LoopType::Yoyo, true);

    Engine::Tween fresh = params.Fill(Engine::Tweens::MoveX(e.GetTransform(), 1, 1));
    EXPECT_FLOAT_EQ(fresh.Delay(), 0.25f);
    EXPECT_EQ(fresh.Loops(), 2);

    Engine::Tween running = Engine::Tweens::MoveY(e.GetTransform(), 1, 1);
    // Stepping gets the tween initialised, the state in which Fill must leave it alone; the
    // assertion guards that precondition.
    h.Step(2);
    ASSERT_TRUE(running.IsInitialized());
    params.Fill(running);
    // Delay 0 and one loop are what the tween had before, not the record's 0.25 and 2.
    EXPECT_FLOAT_EQ(running.Delay(), 0.0f);
    EXPECT_EQ(running.Loops(), 1);
    EXPECT_FALSE(h.GetLog().Contains("ignored")) << "a playing tween was written to";

    // A default-made tween stands for "none": Fill hands back an inactive tween and logs an error,
    // so a chained call still gets a value.
    EXPECT_FALSE(params.Fill(Engine::Tween{}).IsActive());
    EXPECT_TRUE(h.GetLog().Contains("Provided tween was null.", Engine::LogKind::Error));
}

TEST(SortingOrderParams, CopiesAndAppliesLayerAndOrder) {
    Engine::Testing::Harness h;
    auto& from = Engine::Entity::Create("From").AddComponent<Engine::SpriteRenderer>();
    from.SetSortingOrder(12);
    const Velmora::SortingOrderParams params(from);
    auto& to = Engine::Entity::Create("To").AddComponent<Engine::SpriteRenderer>();
    params.Fill(to);
    EXPECT_EQ(to.SortingOrder(), 12);
    EXPECT_EQ(to.SortingLayerName(), from.SortingLayerName());
    auto& group = Engine::Entity::Create("Group").AddComponent<Engine::SortingGroup>();
    // Fill takes a sorting group as well as a sprite renderer, and a record can be built from
    // plain values without a source renderer.
    Velmora::SortingOrderParams("Default", 32000).Fill(group);
    EXPECT_EQ(group.SortingOrder(), 32000);
}

TEST(Bootstrapper, AMissingSystemsTemplateOnlyWarns) {
    Engine::Testing::Harness h;
    // A directory with nothing put into it makes the lookup of the prefab fail without touching
    // the real resources.
    const auto empty = std::filesystem::temp_directory_path() / "velmora-no-systems";
    std::filesystem::create_directories(empty);
    const std::string before = Engine::Resources::Root();
    Engine::Resources::SetRoot(empty.string());
    const size_t entities = h.GetRuntime().EntityCount();
    Velmora::Bootstrapper::Execute();
    // The resource root is shared by the whole process, so it is put back before later tests can
    // load from the empty directory.
    Engine::Resources::SetRoot(before);
    // A missing prefab must leave the entity count as it was and produce one warning, no more.
    EXPECT_EQ(h.GetRuntime().EntityCount(), entities);
    EXPECT_EQ(h.GetLog().Count("", Engine::LogKind::Warning), 1u);
    EXPECT_TRUE(h.GetLog().Contains("[BOOT] Systems prefab is missing. Ignore this message if everything works as "
                                    "expected or add prefab in Resources folder named \"Systems\"",
                                    Engine::LogKind::Warning));
}

}  // namespace
