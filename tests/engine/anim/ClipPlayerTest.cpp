/*
 * Plays clips made from inline JSON on small entity trees and checks the values they write after a
 * known number of frames. A clip is added to the player under its name and started by that name;
 * from then on the harness frames move it. The first test covers a clip that ends and reports it,
 * the second one that loops until it is stopped.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// Any read error fails the calling test at once, so the tests need not check the clip they get.
std::shared_ptr<AnimationClip> Clip(const char* json, std::string name) {
    std::vector<DataError> errors;
    ReadContext context("test.anim.json", errors);
    auto clip = AnimationClip::FromJson(Json::parse(json), std::move(name), context);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return clip;
}

// Half a second on the patient's face: the mouth moves, turns, stretches, fades, the eyes
// close, and the mouth's sprite changes half-way.
constexpr const char* kWince = R"({"curves": [
  {"path": "Mouth", "property": "position.x", "keys": [[0, 0], [0.5, 1]]},
  {"path": "Mouth", "property": "position.y", "keys": [[0, 1], [0.5, 0]]},
  {"path": "Mouth", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]]},
  {"path": "Mouth", "property": "scale.x", "keys": [[0, 1], [0.5, 3]]},
  {"path": "Mouth", "property": "scale.y", "keys": [[0, 1], [0.5, 0.5]]},
  {"path": "Mouth", "property": "alpha", "keys": [[0, 1], [0.5, 0]]},
  {"path": "Eyes", "property": "active", "keys": [[0, true], [0.2, false]]},
  {"path": "Mouth", "property": "sprite", "keys": [[0, "Characters/Sample/head"], [0.25, "Characters/Sample/head-surprised"]]}
]})";

TEST(ClipPlayer, AClipDrivesEveryPropertyItKeysAndFinishesOnce) {
    Testing::Harness harness;
    Entity& face = Entity::Create("Face");
    // The names of the children have to match the paths in the clip, which are looked up from the
    // entity that holds the player.
    Entity& mouth = Entity::Create("Mouth", &face);
    Entity& eyes = Entity::Create("Eyes", &face);
    auto& renderer = mouth.AddComponent<SpriteRenderer>();
    auto& player = face.AddComponent<ClipPlayer>();
    player.AddClip(Clip(kWince, "Wince"));
    int finished = 0;
    player.Finished().Add(Delegate<void(std::string)>::Lambda([&](std::string name) {
        EXPECT_EQ(name, "Wince");
        ++finished;
    }));

    ASSERT_TRUE(player.Play("Wince"));
    harness.Step(15);  // a quarter second: half-way
    const Transform& t = mouth.GetTransform();
    EXPECT_NEAR(t.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-4f);
    // Linear between the keys: 1 + (0.5 - 1) * 0.5 = 0.75.
    EXPECT_NEAR(t.LocalScale().y, 0.75f, 1e-4f);
    EXPECT_NEAR(renderer.GetColor().a, 0.5f, 1e-4f);
    EXPECT_FALSE(eyes.IsActiveSelf()) << "switched off at 0.2 s, with no blending in between";
    ASSERT_NE(renderer.GetSprite(), nullptr);
    // The key stands at exactly 0.25 s, the time now reached, so a key counts from its own time
    // on.
    EXPECT_EQ(renderer.GetSprite()->GetName(), "head-surprised");

    // 35 frames in all, 5 past the end, so a Finished raised on every frame after it would push
    // the count above 1.
    harness.Step(20);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(t.LocalPosition().x, 1.0f, 1e-5f) << "it rests on its last frame";

    EXPECT_FALSE(player.Play("Grin"));
    EXPECT_TRUE(harness.GetLog().Contains("no clip \"Grin\"", LogKind::Warning));
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
}

TEST(ClipPlayer, LoopingClipRunsUntilStopped) {
    Testing::Harness harness;
    Entity& microbe = Entity::Create("Microbe");
    auto& player = microbe.AddComponent<ClipPlayer>();
    // The curve has no path, so it drives the entity that holds the player.
    player.AddClip(Clip(R"({"loop": true, "curves": [{"property": "scale.y", "keys": [[0, 1], [0.5, 2], [1, 1]]}]})", "Wobble"));
    player.Play("Wobble");
    harness.Step(75);  // 1.25 s: a quarter into the second loop
    EXPECT_TRUE(player.IsPlaying("Wobble"));
    // 0.25 s into the loop is half-way between the keys 1 at 0 s and 2 at 0.5 s.
    EXPECT_NEAR(microbe.GetTransform().LocalScale().y, 1.5f, 1e-3f);
    player.Stop();
    // Had it run on, 85 frames would put the scale at about 1.83.
    harness.Step(10);
    EXPECT_NEAR(microbe.GetTransform().LocalScale().y, 1.5f, 1e-3f) << "stopped where it was";
}

}  // namespace
