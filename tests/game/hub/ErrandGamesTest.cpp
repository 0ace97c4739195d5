// The window errands' content rules, and a drinks machine destroyed while its bottle is in
// front of the window takes the bottle with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "game/hub/errands/DrinksMachineErrand.h"
#include "game/hub/errands/RegisterErrands.h"
#include "tests/game/foundation/FoundationTestSupport.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using namespace Velmora::Reception;

class ErrandGames : public FoundationTests::DragFixture {
protected:
    bool registered = (HubTests::RegisterTypesOnce(), true);
};

struct ShortList {
    const char* what;
    const char* components;  // the root's components
    const char* problem;     // empty: none
};

TEST_F(ErrandGames, TheCheckerRefusesListsTooShortForTheErrands) {
    const ShortList cases[] = {
        {"a toilet without routes", R"({"type": "WCController"})", "entry route"},
        {"a cooler with two animations",
         R"({"type": "SkeletonAnimation", "fields": {"dataPath": "Reception/Errands/Water/Water"}},
            {"type": "CoolerMiniGameController", "fields": {"m_waterAnim": {"ref": 1, "component": "SkeletonAnimation"},
             "m_animations": ["idle", "pour"]}})",
         "three animations"},
        {"a machine without bottles", R"({"type": "DrinksMachineController"})", "no bottles"},
        {"a button with no bottle",
         R"({"type": "Rigidbody2D"}, {"type": "ReceptionButton", "fields": {"_index": 2}},
            {"type": "DrinksMachineController", "fields": {"m_boutles": [{"ref": 1, "component": "Rigidbody2D"}],
             "m_buttons": [{"ref": 1, "component": "ReceptionButton"}]}})",
         "button 2 drops no bottle"},
        {"a shelf of two boxes",
         R"({"type": "ButtonPharmarcy"}, {"type": "PharmacyGameController", "fields": {"m_listPillows":
            [{"ref": 1, "component": "ButtonPharmarcy"}, {"ref": 1, "component": "ButtonPharmarcy"}]}})",
         "at least three boxes"},
        {"one button, one bottle",
         R"({"type": "Rigidbody2D"}, {"type": "ReceptionButton", "fields": {"_index": 1}},
            {"type": "DrinksMachineController", "fields": {"m_boutles": [{"ref": 1, "component": "Rigidbody2D"}],
             "m_buttons": [{"ref": 1, "component": "ReceptionButton"}]}})",
         ""},
    };
    for (const ShortList& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = HubTests::Template(std::string(R"({"entities": [{"id": 1, "name": "Errand", "components": [)") +
                                       c.components + "]}]}");
        Engine::Entity* root = Engine::Instantiate(*made, nullptr, false);
        ASSERT_NE(root, nullptr);
        std::vector<Engine::DataError> problems;
        CheckErrands("test/Errand.template.json", {root}, problems);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().message;
        } else {
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems.front().message.find(c.problem), std::string::npos) << problems.front().message;
        }
        Engine::Destroy(root);
        h.Step();
    }
}

TEST_F(ErrandGames, ADrinksMachineGoneEarlyLeavesNoBottleInTheReception) {
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Entity& hub = Engine::Entity::Create("Hub");
    auto made = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Machine", "components": [{"type": "DrinksMachineController", "fields": {
          "m_boutles": [{"ref": 2, "component": "Rigidbody2D"}], "m_buttons": [{"ref": 3, "component": "ReceptionButton"}]}}]},
        {"id": 2, "name": "Bottle", "parent": 1, "components": [{"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "fields": {"simulated": false}}]},
        {"id": 3, "name": "Button", "parent": 1, "components": [{"type": "BoxCollider2D"}, {"type": "ReceptionButton", "fields": {"_index": 1}}]}]})");
    Engine::Entity* root = Engine::Instantiate(*made, &hub, false);
    auto* machine = root->GetComponent<DrinksMachineController>();
    machine->StartTask();
    machine->Activate();
    machine->OnClicked(1);
    ASSERT_TRUE(machine->isSelected());
    // Pushed, shaken, tumbled, then in front of the window under the hub.
    h.Advance(0.5 + 1.0 + 4.0 + 0.2);
    Engine::Entity* bottle = Engine::Entity::Find("Bottle");
    ASSERT_NE(bottle, nullptr);
    ASSERT_EQ(bottle->GetParent(), &hub);
    Engine::Destroy(root);
    h.Advance(3.0);
    EXPECT_EQ(Engine::Entity::Find("Bottle"), nullptr);
}

}  // namespace
