#pragma once
// What the score-bar games' tests share: the game's types registered once, templates read
// from the JSON a content file would hold, a score bar over a real slider, and the drag
// tests' screen (320 x 240, one world unit 24 pixels, the world origin in the middle).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Register.h"
#include "engine/ui/Slider.h"
#include "framework/core/Register.h"
#include "game/foundation/Register.h"
#include "game/minigames/Register.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/ProgressBar.h"
#include "game/scripting/Register.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace ScoreGamesTests {

inline void RegisterTypesOnce() {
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

inline std::shared_ptr<Engine::EntityTemplate> Template(const std::string& json) {
    std::vector<Engine::DataError> errors;
    auto document = Engine::EntityDocument::Parse(json, "test/Object.template.json", Engine::DocumentKind::Template, errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().message);
    return std::make_shared<Engine::EntityTemplate>(document);
}

class ScoreGameFixture : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        RegisterTypesOnce();
        FoundationTests::DragFixture::SetUp();
    }

    // A score bar over an empty slider, each step `step` percent of the bar.
    Velmora::ScoreProduct& ScoreBar(float step) {
        Engine::Entity& entity = Engine::Entity::Create("ScoreBar", nullptr, true);
        auto& slider = entity.AddComponent<Engine::Slider>();
        slider.SetValue(0.0f);
        auto& bar = entity.AddComponent<Velmora::UI::ProgressBar>();
        bar.m_slider = &slider;
        auto& score = entity.AddComponent<Velmora::ScoreProduct>();
        score._progressBar = &bar;
        score.numIncreaseScore = step;
        return score;
    }
    static float Progress(const Velmora::ScoreProduct& score) { return score._progressBar->progress(); }

    // An end node as a scene holds one: it waits to be started and completes at once.
    Doable::ActionNode& EndNode() {
        if (!endNodeTemplate)
            endNodeTemplate = Template(R"({"entities": [{"id": 1, "name": "End", "components": [
                {"type": "ActionNode", "fields": {"m_awakeType": "None", "m_time": 0}}]}]})");
        return *Engine::Instantiate(*endNodeTemplate)->GetComponent<Doable::ActionNode>();
    }

private:
    std::shared_ptr<Engine::EntityTemplate> endNodeTemplate;
};

}  // namespace ScoreGamesTests
