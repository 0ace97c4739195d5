// The laser microbe search under a child's finger: taps burst microbes, the spawner refills
// the screen at its rhythm and within its limits, the laser turns to each hit, the score bar
// finishes on the first point after it is full, and fan microbes burst once at a release.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputDriver.h"
#include "framework/core/ObjectPooler.h"
#include "framework/core/PauseManager.h"
#include "game/minigames/lasersearch/LaserController.h"
#include "game/minigames/lasersearch/LazerMicrobeSpawner.h"
#include "game/minigames/lasersearch/MicrobeFan.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/scorebar/ScoreGamesContentCheck.h"
#include "game/scripting/ActionNode.h"
#include "tests/game/minigames/ScoreGamesTestSupport.h"

namespace {

using Velmora::LazerMicrobeSpawner;
using Velmora::SearchMicrobe;

// No death animation is given in the fields, so a hit microbe goes as soon as its 0.11 s shake
// ends, and the waits in the tests count on that. The circle of radius 0.5 is what a tap at the
// microbe's centre lands on.
const char* kMicrobe = R"({"entities": [{"id": 1, "name": "Microbe", "components": [
    {"type": "CircleCollider2D", "fields": {"radius": 0.5}}, {"type": "SearchMicrobe"}]}]})";

// Owns the microbe template for the length of a test. The spawner's list is built from the raw
// pointer, so this shared pointer must stay alive while microbes can still spawn.
class LaserSearch : public ScoreGamesTests::ScoreGameFixture {
protected:
    void SetUp() override {
        ScoreGameFixture::SetUp();
        // A fixed seed makes the engine's random draws repeat from run to run, so a failure can be
        // reproduced.
        Engine::Random::SetSeed(7);
        microbe = ScoreGamesTests::Template(kMicrobe);
    }

    // The scene's spawner: five microbes of one template around the origin, a score bar of
    // 12.5 % steps.
    LazerMicrobeSpawner& Spawner() {
        Engine::Entity& entity = Engine::Entity::Create("Spawner");
        // The entity stays inactive until its fields are filled, so that activation finds the
        // parent, the bounds, the templates and the score bar in place. Setting them after
        // activation would change what the spawner starts with.
        entity.SetActive(false);
        auto& spawner = entity.AddComponent<LazerMicrobeSpawner>();
        spawner.m_parent = &Engine::Entity::Create("Field");
        spawner.m_spawnBounds = {5.0f, 3.5f};
        spawner.m_lazerMicrobeTemplates.assign(5, Engine::Ref<Engine::EntityTemplate>(microbe.get()));
        score = &ScoreBar(12.5f);
        spawner.m_score = score;
        entity.SetActive(true);
        h.Step();
        return spawner;
    }
    // A finger taps the first microbe on screen.
    void TapAMicrobe() {
        for (SearchMicrobe* m : Engine::FindObjectsOfType<SearchMicrobe>()) {
            // A dying microbe is still on screen during its shake but no longer counts a tap, so
            // picking one would lose a kill that the tables expect.
            if (!m->IsActiveAndEnabled() || !m->IsActive() || m->IsDying()) continue;
            const Engine::Vector3 at = m->GetTransform().Position();
            input.Tap(Px(at.x, at.y));
            return;
        }
        ADD_FAILURE() << "no microbe to tap";
    }

    std::shared_ptr<Engine::EntityTemplate> microbe;
    Velmora::ScoreProduct* score = nullptr;
    Engine::Testing::InputDriver input{h};
};

// The screen limit of five and the total of nine are not set here, so the test rests on the
// spawner's own defaults. A refill waits until two microbes are missing: the first kill leaves
// four and nothing comes, the second leaves three and starts the rhythm.
TEST_F(LaserSearch, AKillOnAFullScreenSpawnsNothingTheNextStartsARefillEvery25SecondsUpToNine) {
    LazerMicrobeSpawner& spawner = Spawner();
    spawner.ForceSpawn(5);
    ASSERT_EQ(spawner.activeCount(), 5);

    struct Step {
        // The waits of one kill add up. For the second kill, 2.3, 0.4 and 2.5 s look at 2.5, 2.9
        // and 5.4 s after the tap, with the loop's 0.2 s included, which is just before the first
        // refill, after it and after the second.
        double after;  // seconds waited after the kill
        int active;
        // A running total since the first spawn, so unlike the active count it does not fall when
        // a microbe bursts.
        int spawned;
    };
    struct Kill {
        const char* why;
        std::vector<Step> steps;
    };
    const Kill kills[] = {
        {"full screen: no refill", {{3.0, 4, 5}}},
        {"refill starts", {{2.3, 3, 5}, {0.4, 4, 6}, {2.5, 5, 7}, {5.0, 5, 7}}},
        {"full again", {{5.0, 4, 7}}},
        {"refill to the total", {{2.7, 4, 8}, {2.5, 5, 9}, {5.0, 5, 9}}},
        {"the total is spent", {{5.0, 4, 9}}},
        {"still spent", {{5.0, 3, 9}}},
    };
    int kills_done = 0;
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.why);
        TapAMicrobe();
        h.Advance(0.2);  // the shake's 0.11 s, then a microbe without a death animation goes at once
        ++kills_done;
        for (const Step& s : kill.steps) {
            h.Advance(s.after);
            EXPECT_EQ(spawner.activeCount(), s.active);
            EXPECT_EQ(spawner.timesSpawned(), s.spawned);
        }
        EXPECT_FLOAT_EQ(Progress(*score), std::min(1.0f, 0.125f * static_cast<float>(kills_done)));
    }
    EXPECT_FALSE(spawner.isSpawning());
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

// The callbacks count through references to locals, while the events they join are static. They
// must be removed before the test returns, or a later hit would write to variables that are gone.
TEST_F(LaserSearch, ATapOnABurstingMicrobeCountsNothingAndFiresNoSecondBeam) {
    LazerMicrobeSpawner& spawner = Spawner();
    spawner.ForceSpawn(1);
    int hits = 0, deaths = 0;
    auto onHit = Vorn::SafeEvent<void(Engine::Vector3)>::Callback::Lambda([&](Engine::Vector3) { ++hits; });
    auto onDeath = Vorn::SafeEvent<void(SearchMicrobe*)>::Callback::Lambda([&](SearchMicrobe*) { ++deaths; });
    SearchMicrobe::OnHitMicrobe += onHit;
    SearchMicrobe::OnDeathMicrobe += onDeath;
    SearchMicrobe* only = Engine::FindObjectOfType<SearchMicrobe>();
    const Engine::Vector3 at = only->GetTransform().Position();
    input.Tap(Px(at.x, at.y));
    input.Tap(Px(at.x, at.y));  // within the 0.11 s before the burst
    h.Advance(0.5);
    SearchMicrobe::OnHitMicrobe -= onHit;
    SearchMicrobe::OnDeathMicrobe -= onDeath;
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(deaths, 1);
    // The pointer can still be read here because a burst microbe is switched off and not
    // destroyed.
    EXPECT_FALSE(only->GetEntity().IsActiveSelf());
    EXPECT_FLOAT_EQ(Progress(*score), 0.125f);
}

TEST_F(LaserSearch, TheBarFinishesOnTheFirstPointAfterItIsFullAndOnlyOnce) {
    Velmora::ScoreProduct& bar = ScoreBar(12.5f);
    Doable::ActionNode& finish = EndNode();
    bar._finishNode = &finish;
    int gameOvers = 0;
    bar.OnGameOver.Add(Engine::Event<>::Handler::Lambda([&] { ++gameOvers; }));
    h.Step();
    struct Point {
        // Points given since the start of the test, not in this row: the loop below adds the
        // difference, so the rows add 1, 6, 1, 1 and 1 points.
        int increase;
        float progress;
        int gameOvers;
        int finishes;
    };
    // Eight points of 12.5 % fill the bar without ending the game. The ninth raises the game over
    // and runs the finish node; the tenth raises the game over again but leaves the node at one
    // use.
    const Point points[] = {{1, 0.125f, 0, 0}, {7, 0.875f, 0, 0}, {8, 1.0f, 0, 0}, {9, 1.0f, 1, 1}, {10, 1.0f, 2, 1}};
    int done = 0;
    for (const Point& p : points) {
        SCOPED_TRACE(p.increase);
        while (done < p.increase) {
            bar.IncreaseScore();
            ++done;
        }
        h.Step();
        EXPECT_FLOAT_EQ(Progress(bar), p.progress);
        EXPECT_EQ(gameOvers, p.gameOvers);
        EXPECT_EQ(finish.useCount(), p.finishes);
    }
}

// Out-of-range values are moved to the nearest limit, not refused: 2 to 10 microbes on screen, 1
// to 10 s between refills and a total of at least 0.
TEST_F(LaserSearch, SpawnerLimitsAreHeldWithinTheirRanges) {
    LazerMicrobeSpawner& spawner = Spawner();
    const std::pair<int, int> maxima[] = {{12, 10}, {1, 2}, {7, 7}};
    for (auto [set, held] : maxima) {
        spawner.maxMicrobesOnScreen(set);
        EXPECT_EQ(spawner.maxMicrobesOnScreen(), held) << set;
    }
    const std::pair<float, float> rates[] = {{0.5f, 1.0f}, {20.0f, 10.0f}, {3.0f, 3.0f}};
    for (auto [set, held] : rates) {
        spawner.microbeRespawnRate(set);
        EXPECT_FLOAT_EQ(spawner.microbeRespawnRate(), held) << set;
    }
    spawner.totalMicrobesToSpawn(-3);
    EXPECT_EQ(spawner.totalMicrobesToSpawn(), 0);
}

TEST_F(LaserSearch, TheLaserTurnsToEachHitAndItsBeamFliesThereAndGoes) {
    Engine::Entity& laserEntity = Engine::Entity::Create("Laser");
    laserEntity.SetActive(false);
    auto& laser = laserEntity.AddComponent<Velmora::LaserController>();
    Engine::Entity& glow = Engine::Entity::Create("Glow", &laserEntity);
    glow.SetActive(false);
    laser.pointLight = &glow;
    auto beam = ScoreGamesTests::Template(R"({"entities": [{"id": 1, "name": "Beam"}]})");
    laser.laserLight = beam.get();
    laserEntity.SetActive(true);
    h.Step();
    struct Aim {
        Engine::Vector3 point;
        float angle;
    };
    // The laser stands at the origin and its turn is the direction of the hit less 120 degrees: a
    // hit on the right is at 0 and gives -120, one above is at 90 and gives -30, one on the left
    // is at 180 and gives 60.
    const Aim aims[] = {{{3, 0, 0}, -120.0f}, {{0, 2, 0}, -30.0f}, {{-4, 0, 0}, 60.0f}};
    for (const Aim& aim : aims) {
        SCOPED_TRACE(aim.angle);
        SearchMicrobe::OnHitMicrobe.Invoke(aim.point);
        float z = laserEntity.GetTransform().EulerAngles().z;
        // An angle read back may come as 240 where the table says -120, so the upper half is
        // folded to negative values before comparing.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, aim.angle, 0.01f);
        EXPECT_TRUE(glow.IsActiveSelf());
        ASSERT_NE(Engine::Entity::Find("Beam(Clone)"), nullptr);
        h.Advance(0.3);
        EXPECT_FALSE(glow.IsActiveSelf());
        EXPECT_EQ(Engine::Entity::Find("Beam(Clone)"), nullptr);
    }
}

TEST_F(LaserSearch, AFanMicrobeFliesUpAndBurstsOnceAtAReleaseButNotWhilePaused) {
    auto fan = ScoreGamesTests::Template(R"({"entities": [{"id": 1, "name": "Fan", "components": [
        {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.8}}, {"type": "MicrobeFan"}]}]})");
    Engine::Entity& poolEntity = Engine::Entity::Create("Pooler");
    auto& pooler = poolEntity.AddComponent<ObjectPooler>();
    pooler.pools.push_back({"microbefan", Engine::Ref<Engine::EntityTemplate>(fan.get()), 2});
    h.Step();
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        Engine::Entity* made = pooler.SpawnFromPool("microbefan", "", {0, -3, 0});
        ASSERT_NE(made, nullptr);
        h.Step();
        const Engine::Vector2 velocity = made->GetComponent<Engine::Rigidbody2D>()->GetVelocity();
        EXPECT_GE(velocity.y, 5.0f);
        EXPECT_GE(std::abs(velocity.x), 0.5f);
        // Stopped after its speed is checked, so that the microbe is still under the finger when
        // the taps arrive at the position read below.
        made->GetComponent<Engine::Rigidbody2D>()->SetVelocity({0, 0});
        // This reference turns null when the entity is destroyed, which is how the burst is seen;
        // the raw pointer would dangle.
        Engine::Ref<Engine::Entity> kept(made);
        if (paused) Vorn::PauseManager::SetPause(true);
        const Engine::Vector3 at = made->GetTransform().Position();
        input.Tap(Px(at.x, at.y));
        input.Tap(Px(at.x, at.y));
        if (paused) Vorn::PauseManager::SetPause(false);
        h.Step();
        EXPECT_EQ(kept != nullptr, paused);
        if (kept != nullptr) Engine::DestroyImmediate(kept.Get());
    }
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST_F(LaserSearch, TheCheckerAsksForKillsEnoughToFillTheBarAndOneMore) {
    // The count is the points that fill the bar, rounded up, plus one to finish. A step of 0.24 %
    // needs 416.7 points, so 417 and one more give 418. Steps of zero or too small to be practical
    // give -1.
    const std::pair<float, int> steps[] = {{12.5f, 9}, {0.24f, 418}, {50.0f, 3}, {0.0003f, -1}, {0.0f, -1}};
    for (auto [step, increases] : steps) EXPECT_EQ(Velmora::IncreasesToFinish(step), increases) << step;

    struct Game {
        float step;
        int total;
        bool refused;
    };
    // With a step of 12.5 % nine microbes are just enough and eight are refused. A total of 0 is
    // accepted, so it is not compared with the nine. The tiny step is refused because no count
    // finishes it.
    const Game games[] = {{12.5f, 9, false}, {12.5f, 8, true}, {12.5f, 0, false}, {0.0003f, 9, true}};
    for (const Game& g : games) {
        SCOPED_TRACE(std::to_string(g.step) + " x " + std::to_string(g.total));
        LazerMicrobeSpawner& spawner = Spawner();
        spawner.m_score->numIncreaseScore = g.step;
        spawner.m_totalMicrobesToSpawn = g.total;
        std::vector<Engine::DataError> problems;
        Velmora::CheckScoreGameScenes("SearchMicrobe.scene.json", {&spawner.GetEntity()}, problems);
        EXPECT_EQ(!problems.empty(), g.refused) << (problems.empty() ? "" : problems.front().message);
        // Removed before the next row, so that each pass checks a newly built spawner.
        Engine::DestroyImmediate(&spawner.GetEntity());
    }
}

}  // namespace
