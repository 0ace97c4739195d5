/*
 * Builds a small scene the way scene data would, through the type registry, and plays the sample
 * content for a little over a second. A skeleton and an animator sit on the child and a director
 * on its parent. The test follows them on one clock of 60 frames a second: idle first, then a
 * triggered bounce, then the timeline taking the skeleton over to its wave and raising a signal.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// Adds a component the way scene data does: made by the registry, fields read first (in the
// file's order), attached after.
Component& FromData(Entity& entity, const char* type, const Json& fields) {
    TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* info = registry.Find(type);
    EXPECT_NE(info, nullptr) << type;
    auto component = info->createComponent();
    std::vector<DataError> errors;
    ReadContext context("test.scene.json", errors);
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = registry.FindField(*info, name);
        EXPECT_NE(field, nullptr) << type << "." << name;
        // An unknown field is reported and skipped, so the rest are still read.
        if (field) field->read(static_cast<Object*>(component.get()), value, context);
    }
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    // Hands the component over to the entity, with the order and callbacks the registry holds for
    // its type.
    return entity.AddComponent(std::move(component), info->executionOrder, info->callbacks);
}

TEST(AnimRegistration, SampleContentPlaysFromSceneDataThroughResources) {
    Testing::Harness harness;
    // Has to come before the first FromData, which looks its types up by name.
    RegisterCoreTypes(TypeRegistry::Get());
    RegisterAnimTypes(TypeRegistry::Get());
    Entity& stage = Entity::Create("Stage");
    Entity& sample = Entity::Create("Sample", &stage);
    // The animation before the data it names: the skeleton is made on first use.
    auto& skeleton = dynamic_cast<SkeletonAnimation&>(FromData(
        sample, "SkeletonAnimation", Json::parse(R"({"animation": "idle", "dataPath": "Characters/Sample/Sample"})")));
    // A cast to a reference throws if the registry made some other type, so a wrong registration
    // ends the test here.
    auto& animator = dynamic_cast<Animator&>(FromData(
        sample, "Animator", Json::parse(R"({"controller": "Characters/Sample/Sample", "updateMode": "UnscaledTime"})")));
    auto& director = dynamic_cast<PlayableDirector&>(FromData(
        stage, "PlayableDirector", Json::parse(R"({"timeline": "Characters/Sample/Hello", "playOnAwake": true})")));
    int waved = 0;
    // Adds 1 for a marker named "Waved" and 0 for others.
    director.SignalRaised().Add(Delegate<void(PlayableDirector&, const TimelineMarker&)>::Lambda(
        [&](PlayableDirector&, const TimelineMarker& m) { waved += m.name == "Waved"; }));

    harness.Step(6);
    ASSERT_NE(skeleton.GetAnimationState(), nullptr);
    EXPECT_EQ(skeleton.GetAnimationState()->GetCurrent(0)->GetAnimationName(), "idle");
    EXPECT_EQ(animator.GetUpdateMode(), AnimatorUpdateMode::UnscaledTime);
    animator.SetTrigger("Bounce");
    harness.Step(10);  // 0.16 s into the 0.3 s bounce
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Bounce");
    EXPECT_GT(sample.GetTransform().LocalScale().y, 1.1f);

    // 6 + 10 + 24 = 40 frames since the start.
    harness.Step(24);  // 0.67 s: the timeline's wave clip has begun at 0.5 s
    EXPECT_EQ(skeleton.GetAnimationState()->GetCurrent(0)->GetAnimationName(), "wave");
    // 70 frames, about 1.17 s: the signal has come once, and the 0.3 s bounce is long over, so the
    // animator is back at Idle.
    harness.Step(30);
    EXPECT_EQ(waved, 1);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Idle");
    EXPECT_EQ(harness.GetLog().ErrorCount(), 0u);
}

}  // namespace
