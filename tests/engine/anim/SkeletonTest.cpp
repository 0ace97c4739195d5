/*
 * Turns small rigs written as JSON into posed bones, dressed slots and drawable vertices, and
 * checks that faulty rigs are refused with the place of the error. AnimTest::Skeleton parses the
 * text into shared data, a Skeleton holds the live pose made from it, and SkeletonGeometry turns
 * that pose into batches. Expected positions are sums over the two rigs at the top, so a number
 * changed there changes the tests. World values can be read right after construction, but after a
 * pose edit only once UpdateWorldTransform has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGeometry.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "tests/engine/anim/AnimFixtures.h"

using namespace Engine;

namespace {

// A shoulder turned a quarter left, an elbow turned another quarter, a hand stretched twice
// along its length: every step of the parent-first product shows in the result.
constexpr const char* kArm = R"({
  "bones": [
    {"name": "shoulder", "x": 10, "y": 0, "rotation": 90},
    {"name": "elbow", "parent": "shoulder", "x": 10, "rotation": 90},
    {"name": "hand", "parent": "elbow", "x": 5, "scaleX": 2}
  ],
  "slots": [
    {"name": "glove", "bone": "hand", "attachment": "glove"},
    {"name": "sleeve", "bone": "elbow", "attachment": "sleeve"}
  ],
  "skins": {"default": {
    "glove": {"glove": {"image": "", "x": 1, "y": 0, "width": 2, "height": 2}},
    "sleeve": {"sleeve": {"type": "mesh", "image": "", "uvs": [0, 0, 1, 0, 0.5, 1], "triangles": [0, 1, 2],
                          "vertices": [[["elbow", 0, 0, 1]],
                                       [["elbow", 4, 0, 0.5], ["hand", 0, 0, 0.5]],
                                       [["shoulder", 0, 0, 1]]]}}
  }}
})";

// The default skin has nothing for the hat slot's setup attachment. The rig still loads, because
// the hat skins have an entry of that name; a name found in no skin is refused, as the broken-data
// test shows. Both hat skins use the key "hat" with different images, so a switch shows in the
// image.
constexpr const char* kDressUp = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "shirt", "bone": "root", "attachment": "shirt"},
    {"name": "hat", "bone": "root", "attachment": "hat"}
  ],
  "skins": {
    "default": {"shirt": {"shirt": {"image": "", "width": 1, "height": 1}}},
    "shirt/blue": {"shirt": {"shirt": {"image": "blue", "width": 1, "height": 1}}},
    "hat/cap": {"hat": {"hat": {"image": "cap", "width": 1, "height": 1}, "bow": {"image": "bow", "width": 1, "height": 1}}},
    "hat/crown": {"hat": {"hat": {"image": "crown", "width": 1, "height": 1}}}
  }
})";

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual;
}

// A missing slot and a slot showing nothing both read "(none)", so a comparison fails with
// readable text instead of following a null pointer.
std::string Image(const Slot* slot) { return slot && slot->attachment ? slot->attachment->image : "(none)"; }

TEST(Skeleton, WorldTransformsOfAChainAreComposedParentFirst) {
    AnimTest::Problems problems;
    auto data = AnimTest::Skeleton(kArm, &problems);
    ASSERT_NE(data, nullptr) << problems.Text();
    Skeleton skeleton(data);
    const Bone& shoulder = *skeleton.FindBone("shoulder");
    const Bone& elbow = *skeleton.FindBone("elbow");
    const Bone& hand = *skeleton.FindBone("hand");
    ExpectNear(shoulder.WorldPosition(), {10, 0});
    ExpectNear(elbow.WorldPosition(), {10, 10});  // 10 along the shoulder, which points up
    ExpectNear(hand.WorldPosition(), {5, 10});    // 5 along the elbow, which points left
    // Two quarter turns make a half turn, which may come back as 180 or -180. Both are the same
    // direction, so the sign is dropped.
    EXPECT_NEAR(std::abs(hand.WorldRotation()), 180.0f, 1e-3f);
    EXPECT_NEAR(hand.WorldScaleX(), 2.0f, 1e-5f);
    EXPECT_NEAR(hand.WorldScaleY(), 1.0f, 1e-5f);

    // Moving the root moves the whole chain; flipping mirrors it.
    skeleton.SetPosition({1, 2});
    skeleton.SetScale({-1, 1});
    skeleton.UpdateWorldTransform();
    // Scale applies before position: the hand's (5, 10) is mirrored to (-5, 10), then moved by (1,
    // 2). Moving first would give (-6, 12).
    ExpectNear(hand.WorldPosition(), {-4, 12});

    // A local change reaches the children only through UpdateWorldTransform.
    skeleton.SetScale({1, 1});
    skeleton.FindBone("elbow")->rotation = 0;
    skeleton.UpdateWorldTransform();
    // With the elbow straight, the hand sits 5 above the elbow's (10, 10), at (10, 15), and the
    // root adds (1, 2).
    ExpectNear(hand.WorldPosition(), {11, 17});
}

TEST(Skeleton, GeometryPlacesRegionsAndWeightedMeshesOnTheirBones) {
    auto data = AnimTest::Skeleton(kArm);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    SkeletonGeometry geometry;
    // The second argument scales the finished positions, so the values below are worked out in
    // bone units and halved at the end.
    geometry.Build(skeleton, 0.5f);
    ASSERT_EQ(geometry.Batches().size(), 1u) << "two untextured attachments share one batch";
    const auto& v = geometry.Vertices();
    ASSERT_EQ(v.size(), 4u + 3u);
    // The glove: a 2 x 2 square centred 1 along the hand (scale 2 doubles it along x), at half size.
    // The hand points left from (5, 10), so its centre is at (3, 10).
    Vector2 centre;
    for (int i = 0; i < 4; ++i) centre += Vector2(v[i].position.x, v[i].position.y) * 0.25f;
    ExpectNear(centre, Vector2(3, 10) * 0.5f);
    // The sleeve's middle vertex is half the elbow's (4, 0) and half the hand's origin.
    ExpectNear({v[5].position.x, v[5].position.y}, Vector2((10 - 4 + 5) * 0.5f, 10) * 0.5f);
    ExpectNear({v[6].position.x, v[6].position.y}, Vector2(10, 0) * 0.5f);
    EXPECT_EQ(geometry.Indices().size(), 6u + 3u);
    // A region takes two triangles, six indices, so entry 6 is the sleeve's first. Its own index 0
    // is shifted by the glove's four vertices.
    EXPECT_EQ(geometry.Indices()[6], 4u) << "mesh indices continue after the region's vertices";
}

TEST(Skeleton, SkinsComposeFromPartsAndSwitchAttachmentsOfTheOldSkin) {
    Testing::LogCapture log;
    auto data = AnimTest::Skeleton(kDressUp);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_EQ(Image(skeleton.FindSlot("shirt")), "") << "the default skin's shirt";
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "(none)") << "no skin has put a hat on yet";

    auto outfit = std::make_shared<Skin>("outfit");
    outfit->AddSkin(*skeleton.FindSkin("shirt/blue"));
    outfit->AddSkin(*skeleton.FindSkin("hat/cap"));
    // With no skin set before, SetSkin fills slots by their setup attachment names, which is how a
    // hat appears on a slot that showed nothing.
    skeleton.SetSkin(outfit);
    EXPECT_EQ(Image(skeleton.FindSlot("shirt")), "blue");
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "cap");

    // From a skin to another, what the old skin showed is exchanged by name.
    ASSERT_TRUE(skeleton.SetSkin("hat/crown"));
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "crown");
    EXPECT_EQ(Image(skeleton.FindSlot("shirt")), "blue") << "the crown skin has no shirt: the blue one stays";

    EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "(none)");
    EXPECT_FALSE(skeleton.SetAttachment("hat", "bow")) << "the bow belongs to the cap skin, not the current one";
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "(none)");
    EXPECT_FALSE(skeleton.SetAttachment("scarf", "hat"));
    // The bow and the unknown slot make two refusals. The count is read before the unknown skin is
    // asked for, so whatever that call logs stays out of it.
    EXPECT_EQ(log.Count("Skeleton:", LogKind::Warning), 2u);
    EXPECT_FALSE(skeleton.SetSkin("hat/top"));

    // The refused "hat/top" has not replaced the current skin, or the crown would not come back.
    // Setup names are looked up in the current skin first and the default skin second, so the blue
    // shirt left from the outfit now goes.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Image(skeleton.FindSlot("hat")), "crown") << "the setup attachment from the current skin";
    EXPECT_EQ(Image(skeleton.FindSlot("shirt")), "") << "and the default skin where the current one has none";
}

TEST(Skeleton, SampleCharacterLoadsWithItsImagesAndAnimations) {
    Testing::Harness harness;  // a runtime, for the resources root
    auto data = SkeletonData::Load("Characters/Sample/Sample");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, SkeletonData::Load("Characters/Sample/Sample")) << "loaded once and shared";
    EXPECT_EQ(data->Bones().size(), 5u);
    const BoneAnimation* wave = data->FindAnimation("wave");
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->events.size(), 2u);
    EXPECT_FLOAT_EQ(wave->events[0].time, 0.47f);
    EXPECT_FLOAT_EQ(wave->duration, 1.465f);
    ASSERT_NE(data->FindAnimation("idle"), nullptr);

    Skeleton skeleton(data);
    SkeletonGeometry geometry;
    geometry.Build(skeleton, 1.0f / data->PixelsPerUnit());
    ASSERT_EQ(geometry.Batches().size(), 4u);
    for (const auto& batch : geometry.Batches()) EXPECT_NE(batch.texture, nullptr);
    EXPECT_NEAR(geometry.GetBounds().YMin(), 0.0f, 0.01f) << "the feet stand on the origin";

    ASSERT_TRUE(skeleton.SetSkin("mood/surprised"));
    EXPECT_EQ(skeleton.FindSlot("head")->attachment->image, "head-surprised.svg");
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
}

TEST(Skeleton, BrokenDataLoadsNothingAndSaysWhere) {
    struct Case {
        const char* json;
        const char* where;
        const char* what;
    };
    // In the first text bone b does exist, but after its child. The mesh has two vertices and its
    // triangle asks for index 2, one past the last; the reported path stops at the triangles array
    // and does not name the entry.
    const Case cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "/bones/0/parent", "parents come first"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "/slots/0/bone", "no bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "gone"}]})", "/slots/0",
         "which no skin has"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"m":
             {"type": "mesh", "uvs": [0, 0, 1, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 1, 1]}}}}})",
         "/skins/default/s/m/triangles", "beyond"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
         "/animations/x/bones/a/rotate/0/curve", "a curve is"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"spin": []}}}}})",
         "/animations/x/bones/a/spin", "unknown bone timeline"},
    };
    for (const Case& c : cases) {
        AnimTest::Problems problems;
        EXPECT_EQ(AnimTest::Skeleton(c.json, &problems), nullptr) << c.json;
        // This has to be an ASSERT, since errors[0] must exist for the checks below. Just the
        // first error is compared, so follow-up errors are allowed.
        ASSERT_FALSE(problems.errors.empty()) << c.json;
        EXPECT_EQ(problems.errors[0].path, c.where) << problems.Text();
        EXPECT_NE(problems.errors[0].message.find(c.what), std::string::npos) << problems.Text();
    }
}

}  // namespace
