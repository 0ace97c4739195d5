// The animation nodes: animator parameters after the wait, skeleton tracks after completion,
// the patient's face through its seam.
#include <gtest/gtest.h>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Serialization.h"
#include "game/scripting/AnimatorNode.h"
#include "game/scripting/PatientAnimationNode.h"
#include "game/scripting/Register.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "tests/game/scripting/NodeFixture.h"

namespace {

using Doable::AnimatorNode;
using Doable::AnimatorValue;
using Doable::DoableNode;
using Engine::Ref;

class AnimationNodes : public ::testing::Test, public NodeTests::NodeFixture {
protected:
    // Runs once for each suite built on this fixture. SkeletonNodes inherits it, so when both
    // suites run in one process the types are registered again.
    static void SetUpTestSuite() {
        Engine::RegisterCoreTypes(Engine::TypeRegistry::Get());
        Engine::RegisterAnimTypes(Engine::TypeRegistry::Get());
        Doable::Register(Engine::TypeRegistry::Get());
    }
    // Declares one parameter of each type, so a single controller serves every case, and each call
    // gives a fresh animator with no values left from the case before.
    Engine::Animator& MakeAnimator() {
        std::vector<Engine::DataError> errors;
        Engine::ReadContext context("face.animator.json", errors);
        auto controller = Engine::AnimatorController::FromJson(Engine::Json::parse(R"({
            "parameters": [{"name": "Teeth", "type": "int"}, {"name": "Pain", "type": "float"},
                           {"name": "Open", "type": "bool"}, {"name": "Smile", "type": "trigger"}],
            "states": [{"name": "Idle"}]})"), "Face", context);
        EXPECT_TRUE(errors.empty());
        auto& animator = Engine::Entity::Create("Face").AddComponent<Engine::Animator>();
        animator.SetController(controller);
        return animator;
    }
    Engine::Testing::Harness harness;
};

TEST_F(AnimationNodes, AnAnimatorNodeSetsItsParameterWhenTheWaitIsOverThenCompletes) {
    struct Case {
        const char* name;
        AnimatorValue::ValueType type;
        const char* value;  // the record's data form
        std::function<bool(Engine::Animator&)> holds;
    };
    using T = AnimatorValue::ValueType;
    // An integer may arrive in the float field as its bit pattern: the smallest positive float is
    // about 1.4e-45 and has bits 1, so 4.2e-45 has bits 3 and must be read as the integer 3, not
    // rounded to 0.
    const std::vector<Case> cases = {
        {"an integer given as itself", T::Int, R"({"intValue": 3})", [](Engine::Animator& a) { return a.GetInteger("Teeth") == 3; }},
        {"an integer kept as float bits", T::Int, R"({"floatValue": 4.2e-45})", [](Engine::Animator& a) { return a.GetInteger("Teeth") == 3; }},
        {"a float", T::Float, R"({"floatValue": 0.75})", [](Engine::Animator& a) { return a.GetFloat("Pain") == 0.75f; }},
        {"a bool from any non-zero", T::Bool, R"({"floatValue": 0.5})", [](Engine::Animator& a) { return a.GetBool("Open"); }},
        {"a trigger set", T::Trigger, R"({"floatValue": 1})", [](Engine::Animator& a) { return a.GetTrigger("Smile"); }},
        {"a trigger of 0 resets", T::Trigger, R"({"floatValue": 0})", [](Engine::Animator& a) { return !a.GetTrigger("Smile"); }},
    };
    // Indexed by the numeric value of ValueType, so the order here has to follow the enumerators.
    const char* names[] = {"Teeth", "Pain", "Open", "Smile"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Animator& animator = MakeAnimator();
        // Set beforehand so that the reset case has something to clear; on an untouched trigger it
        // would pass without the node doing anything.
        animator.SetTrigger("Smile");
        auto& node = Make<AnimatorNode>("node", 0.5f, [&](AnimatorNode& n) {
            std::vector<Engine::DataError> errors;
            Engine::ReadContext context("scene", errors);
            // A failing ASSERT inside a lambda leaves only the lambda, so the test would go on
            // with a half-filled node.
            ASSERT_TRUE(Engine::ReadValue(Engine::Json::parse(c.value), n.m_value, context));
            n.m_value.animator = &animator;
            n.m_value.type = c.type;
            n.m_value.propertyName = names[static_cast<int>(c.type)];
        });
        node.Do();
        // The wait is 0.5 s: at 0.3 s the node must not have completed, and at 0.6 s the parameter
        // is set and the use is counted.
        harness.Advance(0.3);
        EXPECT_EQ(node.useCount(), 0);
        harness.Advance(0.3);
        EXPECT_TRUE(c.holds(animator));
        EXPECT_EQ(node.useCount(), 1);
    }
}

TEST_F(AnimationNodes, AnAnimatorNodeWithoutAnAnimatorStalls) {
    auto& node = Make<AnimatorNode>("node");
    node.Do();
    harness.Step();
    // Having no animator is not treated as completion, so the use count stays at 0.
    EXPECT_EQ(node.useCount(), 0);
}

class SkeletonNodes : public AnimationNodes {
protected:
    // The skeleton and the node share one entity, which stays inactive until the fields are set.
    // With no awake start and no wait, the node acts within Do(), so tests can read the track
    // right after it. Each call also points the skeleton member at the new entity.
    Doable::SkeletalAnimationNode& MakeOnSkeleton(const std::string& animation, std::vector<Ref<DoableNode>> next = {}) {
        Engine::Entity& entity = Engine::Entity::Create("Host");
        entity.SetActive(false);
        skeleton = &entity.AddComponent<Engine::SkeletonAnimation>();
        EXPECT_TRUE(skeleton->SetDataPath("Characters/Sample/Sample"));
        auto& node = entity.AddComponent<Doable::SkeletalAnimationNode>();
        node.m_awakeType = Doable::AwakeType::None;
        node.m_time = 0;
        node.m_animation = animation;
        node.m_nextNodes = std::move(next);
        entity.SetActive(true);
        return node;
    }
    // An empty string means that track 0 has no entry at all. An emptied track still has one,
    // named <empty>, so the two states can be told apart.
    std::string Current() {
        Engine::TrackEntry* entry = skeleton->GetAnimationState()->GetCurrent(0);
        return entry ? entry->GetAnimationName() : "";
    }
    Engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonNodes, AnEmptyNameEmptiesTheTrackOnlyAfterTheNextNodesStarted) {
    auto& next = Make<Doable::WaitNode>("next");
    std::string seenByNext;
    // Records what the track plays at the moment the next node completes, which is the only way to
    // see the order of steps inside a single Do().
    next.completed.Add(Engine::Event<>::Handler::Lambda([&] { seenByNext = Current(); }, &next));
    auto& node = MakeOnSkeleton("", {Ref<DoableNode>(&next)});
    // The node has no animation of its own, so one is started by hand for it to clear.
    skeleton->GetAnimationState()->SetAnimation(0, "wave", true);
    node.Do();
    EXPECT_EQ(seenByNext, "wave");
    EXPECT_EQ(Current(), "<empty>");
}

TEST_F(SkeletonNodes, CancelEmptiesOnlyTheNodesOwnAnimation) {
    auto& node = MakeOnSkeleton("wave");
    node.Do();
    EXPECT_EQ(Current(), "wave");
    skeleton->GetAnimationState()->SetAnimation(0, "idle", true);
    // Cancel() compares the current track with the node's own animation: idle has replaced wave,
    // so it reports false and leaves idle playing.
    EXPECT_FALSE(node.Cancel()) << "the track plays another animation now";
    EXPECT_EQ(Current(), "idle");

    node.Do();
    EXPECT_TRUE(node.Cancel());
    EXPECT_EQ(Current(), "<empty>");
    // The first Cancel() has emptied the track, so wave is no longer there to stop and a second
    // one reports false.
    EXPECT_FALSE(node.Cancel());

    node.m_time = 1;
    node.Do();
    EXPECT_TRUE(node.Cancel()) << "a running wait is what it stops first";
    harness.Advance(1.2);
    // The two earlier runs completed within Do() and make the count 2. Had the cancelled wait
    // still run out, 1.2 s would have made it 3.
    EXPECT_EQ(node.useCount(), 2);
}

// Plays nothing and keeps each request in order, so a test can check the state, the loop flag and
// how many times it was asked.
class Face : public Engine::Behaviour, public Velmora::IPatientAnimator {
public:
    void SetState(Velmora::PatientAnimationState state, bool loop) override { asked.push_back({state, loop}); }
    std::vector<std::pair<Velmora::PatientAnimationState, bool>> asked;
};

TEST_F(AnimationNodes, APatientNodeAsksTheFaceAfterItsWaitAndWithoutOneOnlyCompletes) {
    auto& face = Engine::Entity::Create("Patient").AddComponent<Face>();
    auto& node = Make<Doable::Custom::PatientAnimationNode>("open", 0.5f, [&](Doable::Custom::PatientAnimationNode& n) {
        n.m_target = &face;
        n.m_animation = Velmora::PatientAnimationState::OpenMouth;
        n.m_loop = true;
    });
    node.Do();
    // Nothing may reach the face during the 0.5 s wait, so the list is still empty right after
    // Do().
    EXPECT_TRUE(face.asked.empty());
    harness.Advance(0.6);
    ASSERT_EQ(face.asked.size(), 1u);
    EXPECT_EQ(face.asked[0].first, Velmora::PatientAnimationState::OpenMouth);
    EXPECT_TRUE(face.asked[0].second);
    EXPECT_EQ(node.useCount(), 1);

    // With no target set, the node still completes, unlike the animator node, which stalls without
    // its animator.
    auto& lonely = Make<Doable::Custom::PatientAnimationNode>("lonely");
    lonely.Do();
    EXPECT_EQ(lonely.useCount(), 1);
}

}  // namespace

#include "game/scripting/DQStartPhrase.h"

namespace {

TEST_F(SkeletonNodes, TheHostSetUpShowsTheHostAndStartsItsIdleAndWalkNodes) {
    auto& walk = MakeOnSkeleton("wave");
    Engine::Entity& host = walk.GetEntity();
    // The host is hidden first, so finding it active later shows that the set-up did it. The walk
    // node has no awake start, so showing the host doesn't play wave by itself.
    host.SetActive(false);
    Engine::Entity& setup = Engine::Entity::Create("StartPhrase");
    setup.SetActive(false);
    auto& phrase = setup.AddComponent<DQStartPhrase>();
    phrase.m_dravo = &host;
    phrase.m_dravoWalkNode = &walk;
    // Activated only after both references are filled, because this is the moment the set-up shows
    // its host.
    setup.SetActive(true);
    EXPECT_TRUE(host.IsActiveSelf());
    phrase.OnIdle();  // no idle node: nothing to start
    phrase.OnWalk();
    harness.Step();
    EXPECT_EQ(Current(), "wave");
}

}  // namespace
