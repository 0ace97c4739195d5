// The pop-object game's timeline on a virtual clock: a pool of bubbles built from a template
// as the scene's pool manager holds it, released by the controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Register.h"
#include "game/foundation/Register.h"
#include "game/minigames/Register.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/minigames/popobjects/PopObjectsContentCheck.h"
#include "game/scripting/Register.h"

namespace {

// Plays the pop-object game against a pool that holds exactly as many bubbles as the controller
// releases, then runs the content checker on small scenes. The fixture sets up the camera,
// template and pool, StartGame adds the controller, and the tests move the clock and compare the
// static release index with the recorded button events. The component types must be registered
// before a template is parsed, since the JSON names them; the static local does this once per
// process, however many fixtures are built.
void RegisterTypesOnce() {
    static const bool registered = [] {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Get();
        Engine::RegisterCoreTypes(registry);
        Engine::RegisterRenderTypes(registry);
        Engine::RegisterPhysicsTypes(registry);
        Vorn::Register(registry);
        Velmora::Register(registry);
        Doable::Register(registry);
        Velmora::MiniGames::Register(registry);
        return true;
    }();
    (void)registered;
}

// A parse error fails the test but doesn't stop it, so the first message is reported and the
// template is still built from what Parse returned.
std::shared_ptr<Engine::EntityTemplate> Template(const std::string& json) {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(json, "test/Object.template.json", Engine::DocumentKind::Template, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().message);
    return std::make_shared<Engine::EntityTemplate>(document);
}

// The bubble's skin and collider fields refer by id to components on the same entity, so every
// instance comes with its links filled in.
std::shared_ptr<Engine::EntityTemplate> BubbleTemplate() {
    return Template(
        R"({"entities": [{"id": 1, "name": "Bubble", "components": [
            {"type": "SpriteRenderer"}, {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
            {"type": "Bubble", "fields": {"_mainSkin": {"ref": 1, "component": "SpriteRenderer"},
                                          "_collider2D": {"ref": 1, "component": "CircleCollider2D"}}}]}]})");
}

class PopObjects : public ::testing::Test {
protected:
    PopObjects() {
        Engine::Entity::Create("Main Camera").AddComponent<Engine::Camera>();
        bubble = BubbleTemplate();
        auto& manager = Engine::Entity::Create("Pools").AddComponent<PoolManager>();
        // The pool is given a bare pointer, so the fixture's shared pointer has to keep the
        // template alive while the pool is in use.
        pool = manager.AddNewPool("Bubbles", bubble.get(), Velmora::MicroGamesController::kReleases);
        pool->willGrow = false;  // a 32nd release would find the pool empty and say so
        Velmora::MicroGamesController::OnEnableButtons += buttons;
    }
    ~PopObjects() override { Velmora::MicroGamesController::OnEnableButtons -= buttons; }

    // The single step starts the controller, which lets the first object go at once, so a test
    // begins with one release already made.
    Velmora::MicroGamesController& StartGame() {
        auto& controller = Engine::Entity::Create("Game").AddComponent<Velmora::MicroGamesController>();
        harness.Step();
        return controller;
    }
    int Flying() const {
        int n = 0;
        for (const auto& instance : pool->Instances())
            if (instance->IsActiveInHierarchy()) ++n;
        return n;
    }

    // Members are initialised in the order they are declared, so this registers the types before
    // the harness exists and before the constructor body parses the template.
    bool registered = (RegisterTypesOnce(), true);
    Engine::Testing::Harness harness;
    Engine::Testing::LogCapture log;
    std::shared_ptr<Engine::EntityTemplate> bubble;
    Pool* pool = nullptr;
    std::vector<bool> raised;
    Vorn::SafeEvent<void(bool)>::Callback buttons =
        Vorn::SafeEvent<void(bool)>::Callback::Lambda([this](bool enabled) { raised.push_back(enabled); });
};

TEST_F(PopObjects, ThirtyOneObjectsFlyOneEveryFifthOfASecondAndTheButtonsReturnFiveSecondsAfterTheLast) {
    StartGame();
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(Velmora::MicroGamesController::PooledObjectIndex(), 1) << "the first object flies at once";

    // Releases come every 0.2 s, the 30th at 5.8 s and the 31st at 6.0 s, so 5.95 s and 6.05 s lie
    // on either side of the last one.
    harness.Advance(5.95);  // the 31st release is due 30 spawn delays after the first
    EXPECT_EQ(Velmora::MicroGamesController::PooledObjectIndex(), 30);
    harness.Advance(0.1);
    EXPECT_EQ(Velmora::MicroGamesController::PooledObjectIndex(), 31);
    EXPECT_EQ(Flying(), 31);

    harness.Advance(4.9);
    EXPECT_EQ(raised, std::vector<bool>{false}) << "the confetti waits 5 s from the last release, no spawn delay more";
    // The clock now stands at 11.1 s. The buttons are due at 6.0 + 5 = 11.0 s; one more spawn
    // delay would make it 11.2 s and fail here.
    harness.Advance(0.15);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));

    harness.Advance(3.0);
    EXPECT_EQ(Velmora::MicroGamesController::PooledObjectIndex(), 31);
    EXPECT_EQ(log.Count("ran out of objects"), 0u);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(PopObjects, StartingTheGameAgainRepeatsOnlyTheButtonsReleaseFiveSecondsLater) {
    Velmora::MicroGamesController& controller = StartGame();
    harness.Advance(11.5);
    ASSERT_EQ(raised, (std::vector<bool>{false, true}));

    // All 31 objects are out by now, so a restart has nothing to release and its five seconds run
    // from this call.
    controller.OnStartMicroGame.Invoke();
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    harness.Advance(5.1);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Velmora::MicroGamesController::PooledObjectIndex(), 31);
    EXPECT_EQ(log.Count("ran out of objects"), 0u) << "nothing more is released";
}

TEST_F(PopObjects, DisablingTheGameStopsItsFlightsAndItsEndButNoOtherTween) {
    Engine::Entity& loadingRing = Engine::Entity::Create("LoadingRing");
    // This tween belongs to no part of the game and is still running when the controller is
    // disabled one second in, so it shows whether too much gets stopped.
    Engine::Tweens::MoveX(loadingRing.GetTransform(), 4.0f, 3.0f);
    Velmora::MicroGamesController& controller = StartGame();
    harness.Advance(1.0);
    Engine::Transform& first = pool->Instances()[0]->GetTransform();
    const float stoppedAt = first.Position().y;

    controller.SetEnabled(false);
    // Twelve more seconds pass the 11 s at which a running game would return the buttons, and
    // leave the ring ample time to finish its 3 s move.
    harness.Advance(12.0);
    EXPECT_FLOAT_EQ(first.Position().y, stoppedAt);
    EXPECT_LT(Velmora::MicroGamesController::PooledObjectIndex(), 31);
    EXPECT_EQ(raised, std::vector<bool>{false}) << "a stopped game never lets the buttons go";
    EXPECT_FLOAT_EQ(loadingRing.GetTransform().Position().x, 4.0f);
}

// The checker reads the scene as built: the game's pools must give every release an object.
TEST_F(PopObjects, TheCheckerWantsPoolsOfPopObjectsThatGiveEveryReleaseOne) {
    auto plain = Template(R"({"entities": [{"id": 1, "name": "Plain", "components": []}]})");
    struct Case {
        bool willGrow;
        int size;
        bool popObject;
        size_t problems;
    };
    // A growing pool may start at 5 because it makes up the rest; a fixed one needs all 31, so 30
    // is one short. Size and growth don't help a pool whose template holds no pop object.
    const Case cases[] = {{true, 5, true, 0}, {false, 31, true, 0}, {false, 30, true, 1}, {true, 31, false, 1}};
    for (const Case& c : cases) {
        Engine::Entity& scene = Engine::Entity::Create("Scene");
        // The controller is disabled so that the game doesn't play while its scene is checked; the
        // checker still has to find it.
        scene.AddComponent<Velmora::MicroGamesController>().SetEnabled(false);
        auto& manager = scene.AddComponent<PoolManager>();
        Pool authored("Objects", c.popObject ? bubble.get() : plain.get(), c.size, c.willGrow);
        manager.pools.push_back(authored);
        std::vector<Engine::DataError> problems;
        Velmora::CheckPopObjectScenes("Pop.scene.json", {&scene}, problems);
        EXPECT_EQ(problems.size(), c.problems) << "grows " << c.willGrow << ", size " << c.size << ", pop object " << c.popObject;
        Engine::DestroyImmediate(&scene);
    }
    Engine::Entity& empty = Engine::Entity::Create("Scene");
    empty.AddComponent<Velmora::MicroGamesController>().SetEnabled(false);
    std::vector<Engine::DataError> problems;
    Velmora::CheckPopObjectScenes("Pop.scene.json", {&empty}, problems);
    EXPECT_EQ(problems.size(), 1u) << "a game without pools has nothing to release";
}

}  // namespace
