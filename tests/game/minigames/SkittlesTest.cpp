// Skittle formations: a loader stands one skittle per point, reusing those it made before.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "game/minigames/skittles/Skittles.h"

namespace {

using Game::Bowling::SkittleFormation;
using Game::Bowling::SkittleLoader;

// Point i lies at x = i, y = 1, so a skittle's x tells which point it was given: Formation(3)
// gives x = 0, 1 and 2.
std::shared_ptr<SkittleFormation> Formation(int points) {
    auto formation = std::make_shared<SkittleFormation>();
    for (int i = 0; i < points; ++i) formation->m_points.push_back({static_cast<float>(i), 1.0f, 0.0f});
    return formation;
}

// Counts by each skittle's own active flag, since hidden skittles remain in Instances() and its
// size says nothing about how many stand.
int Standing(const SkittleLoader& loader) {
    int n = 0;
    for (const auto& skittle : loader.Instances())
        if (skittle->IsActiveSelf()) ++n;
    return n;
}

TEST(Skittles, ASmallerFormationHidesTheRestAndALargerOneMakesOnlyTheMissingSkittles) {
    Engine::Testing::Harness h;
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(R"({"entities": [{"id": 1, "name": "Skittle"}]})",
                                                  "test/Skittle.template.json", Engine::DocumentKind::Template, errors);
    ASSERT_TRUE(errors.empty());
    auto skittle = std::make_shared<Engine::EntityTemplate>(document);
    Engine::Entity& lane = Engine::Entity::Create("Lane");
    lane.GetTransform().SetPosition({10, 0, 0});
    Engine::Entity& host = Engine::Entity::Create("Loader");
    // The host stays inactive until the three references are filled, because the loader spawns its
    // formation when it comes to life.
    host.SetActive(false);
    SkittleLoader& loader = host.AddComponent<SkittleLoader>();
    auto six = Formation(6);
    loader.m_formation = Engine::Ref<SkittleFormation>(six.get());
    loader.m_template = Engine::Ref<Engine::EntityTemplate>(skittle.get());
    loader.m_parent = Engine::Ref<Engine::Entity>(&lane);
    host.SetActive(true);  // loads its formation when created

    struct Step {
        int points;
        size_t made;
        int standing;
    };
    // Made never falls while standing follows the points: six are made, three reuse and hide
    // three, eight make two more, and none hides all eight.
    const Step steps[] = {{6, 6, 6}, {3, 6, 3}, {8, 8, 8}, {0, 8, 0}};
    for (const Step& step : steps) {
        // The first step is skipped here because activating the host has already spawned the six.
        if (step.points != 6 || &step != &steps[0]) {
            auto formation = Formation(step.points);
            loader.Spawn(formation.get());
        }
        EXPECT_EQ(loader.Instances().size(), step.made) << step.points << " points";
        EXPECT_EQ(Standing(loader), step.standing) << step.points << " points";
    }
    // The lane stands at x = 10, so a local x of 1 shows that points are read in the parent's
    // space; a skittle at world x = 1 would have local x = -9.
    Engine::Transform& second = loader.Instances()[1]->GetTransform();
    EXPECT_EQ(second.GetParent(), &lane.GetTransform());
    EXPECT_FLOAT_EQ(second.LocalPosition().x, 1.0f);

    loader.Show();  // its own six again; the two further skittles stay as they are
    EXPECT_EQ(Standing(loader), 6);
    loader.Hide();
    EXPECT_EQ(Standing(loader), 0);

    Engine::Testing::LogCapture log;
    loader.m_formation = nullptr;
    loader.Show();
    EXPECT_TRUE(log.Contains("Probably missed filling m_formation field."));
    EXPECT_EQ(Standing(loader), 0);
}

}  // namespace
