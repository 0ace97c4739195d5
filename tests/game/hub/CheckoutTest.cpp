// The checkout: one bill line per priced treatment, check marks for the small prices, the
// total, and what the scene does once the bill is done.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/hub/checkout/Checkout.h"
#include "game/scripting/WaitNode.h"
#include "tests/game/hub/HubTestSupport.h"

namespace {

using Velmora::DentistTaskType;
using namespace Velmora::DentistCabinetPatinets;

// Runs the bill on a virtual clock and checks its lines, its total and the signal it gives when
// done. A visit is handed over through BufferManager, the bill takes it out when it starts, and a
// listener counts the finished signals. The derived fixture puts the same bill into a scene
// controller, which plays the entrance or the checkout depending on a buffered flag and picks the
// follow-up scene once the bill is done. The buffered values are shared between tests, so they are
// removed around each one, and preferences go to a new store in memory.
class Checkout : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::SetStore(prefs);
        Vorn::BufferManager::RemoveVar(Constants::ignoreNextSceneProgressKey);
        Vorn::BufferManager::RemoveVar(Constants::careFinishedKey);
    }
    void TearDown() override { Vorn::BufferManager::RemoveVar(Constants::taskKey); }

    // Wires the controller by hand in place of a scene file. The number of price sounds matters
    // beyond the sound: it sets how high a price may be and still get a check mark.
    CheckoutController& Bill(std::vector<DentistTaskInfo> prices, size_t priceSounds) {
        Engine::Entity& entity = Engine::Entity::Create("Bill");
        auto& bill = entity.AddComponent<CheckoutController>();
        bill.m_viewTemplate = lineTemplate.get();
        bill.m_parent = &entity.GetTransform();
        bill.m_taskInfos = std::move(prices);
        bill.m_priceSoundPaths.assign(priceSounds, "Sounds/NonLanguage/SFX_money_counted");
        bill.finished.AddListener([this] { ++finished; });
        return bill;
    }
    void Buffer(const std::shared_ptr<Velmora::DentistTask>& visit) {
        // The buffer gets a Ref made from the raw pointer, and the callers pass a temporary. This
        // copy keeps the visit alive until the bill has read it.
        kept = visit;
        Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<Velmora::DentistTask>(visit.get()));
    }
    // The price is drawn between the two bounds, so equal bounds give a fixed price that a test
    // can name.
    static DentistTaskInfo Price(DentistTaskType type, float low, float high) { return {type, "", {low, high}}; }

    // Members are initialised in the order they are declared, so the types are registered before
    // lineTemplate below parses a component by its type name. The comma expression turns the call
    // into a value for the member.
    bool registered = (HubTests::RegisterTypesOnce(), true);
    Engine::Testing::Harness h;
    std::shared_ptr<Engine::MemoryPrefsStore> prefs = std::make_shared<Engine::MemoryPrefsStore>();
    std::shared_ptr<Engine::EntityTemplate> lineTemplate = HubTests::Template(R"({"entities": [
        {"id": 1, "name": "Line", "components": [{"type": "CheckoutEntryView", "fields": {"m_toggle": {"ref": 2}}}]},
        {"id": 2, "name": "Check", "parent": 1}]})");
    std::shared_ptr<Velmora::DentistTask> kept;
    int finished = 0;
};

TEST_F(Checkout, BillsEachPricedTreatmentChecksTheSmallPricesAndWritesTheTotal) {
    // Two price sounds: prices 1 to 3 get a check mark and a tenth of a second; 0 and 4 neither.
    CheckoutController& bill = Bill({Price(DentistTaskType::BrokenTeeth, 3, 3), Price(DentistTaskType::YellowTeeth, 0, 0),
                                     Price(DentistTaskType::Saliva, 4, 4), Price(DentistTaskType::Garbage, 1, 1)},
                                    2);
    Buffer(HubTests::Visit("Visit", {{DentistTaskType::BrokenTeeth, 2},
                                     {DentistTaskType::Caries, 1},  // no price data: no line
                                     {DentistTaskType::YellowTeeth, 1},
                                     {DentistTaskType::Saliva, 1},
                                     {DentistTaskType::Garbage, 1}}));
    bill.PlayAnimation();
    EXPECT_FALSE(Velmora::BufferedVisit()) << "the bill takes the visit";
    bill.PlayAnimation();  // a second start while the bill runs changes nothing
    EXPECT_EQ(finished, 0);
    // Two of the four lines are small prices at a tenth of a second each, so 0.35 s is enough for
    // the whole bill.
    h.Advance(0.35);

    // Five treatments give four lines, as Caries has no price. The lines keep the order of the
    // visit, not that of the price list.
    ASSERT_EQ(bill.lines().size(), 4u);
    const std::vector<std::string> prices = {"3", "0", "4", "1"};
    const std::vector<bool> checked = {true, false, false, true};
    for (size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bill.lines()[i]->priceText(), prices[i]);
        EXPECT_EQ(bill.lines()[i]->toggleShown(), checked[i]);
    }
    // 3 + 0 + 4 + 1. The two broken teeth are billed once at 3, so the amount in the visit does
    // not multiply the price.
    EXPECT_EQ(bill.total(), 8);
    EXPECT_EQ(finished, 1);
}

TEST_F(Checkout, APriceStaysInItsRangeAndAMissingVisitIsReportedDoneAtOnce) {
    CheckoutController& bill = Bill({Price(DentistTaskType::Caries, 2, 5)}, 4);
    // The price is random, so one run would prove little. The same bill is used throughout, which
    // also shows that the total starts over: two prices of at least 3 added up would already break
    // the upper bound.
    for (int run = 0; run < 20; ++run) {
        // A new visit for each run, because the bill takes the buffered one when it starts.
        Buffer(HubTests::Visit("Visit", {{DentistTaskType::Caries, 1}}));
        bill.PlayAnimation();
        h.Advance(0.2);
        EXPECT_GE(bill.total(), 2);
        EXPECT_LE(bill.total(), 5);
    }
    const int runs = finished;
    bill.PlayAnimation();
    // The clock is not advanced here, so the signal has to come from within PlayAnimation itself.
    EXPECT_EQ(finished, runs + 1);
}

class CheckoutScene : public Checkout {
protected:
    DentistCabinetController& Open(bool careFinished, std::vector<ScenePhrasePair> pairs) {
        // Set before the entity is activated, as the controller chooses between entrance and
        // checkout when it starts.
        if (careFinished) Vorn::BufferManager::SetVar(Constants::careFinishedKey, true);
        Engine::Entity& entity = Engine::Entity::Create("Checkout");
        // Kept inactive while its parts are added and wired, so that the controller does not start
        // with empty fields.
        entity.SetActive(false);
        auto& scene = entity.AddComponent<DentistCabinetController>();
        enter = &entity.AddComponent<Doable::WaitNode>();
        checkout = &entity.AddComponent<Doable::WaitNode>();
        for (Doable::WaitNode* node : {enter, checkout}) {
            // The nodes must not start by themselves: wasUsed then tells which of the two the
            // controller has started.
            node->m_awakeType = Doable::AwakeType::None;
            node->m_time = 0;
        }
        scene.m_enterNode = enter;
        scene.m_checkoutNode = checkout;
        // No prices and no visit, so the bill reports itself done as soon as it is played.
        scene.m_checkout = &Bill({}, 0);
        scene.m_pairs = std::move(pairs);
        entity.SetActive(true);
        h.Step();
        return scene;
    }
    Doable::WaitNode* enter = nullptr;
    Doable::WaitNode* checkout = nullptr;
};

TEST_F(CheckoutScene, AFinishedVisitOpensTheBillAndTheFollowUpIsToldItIsAnExtra) {
    DentistCabinetController& scene = Open(true, {{"PopObjects", ""}});
    EXPECT_TRUE(checkout->wasUsed());
    EXPECT_FALSE(enter->wasUsed());
    // The flag is used up by opening the scene, so the next opening plays the entrance unless
    // another visit sets it again.
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>(Constants::careFinishedKey, false));

    scene.m_checkout->PlayAnimation();  // no visit buffered: the bill is done at once
    EXPECT_EQ(scene.m_nextScene, "PopObjects");
    EXPECT_TRUE(Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false));
    EXPECT_TRUE(scene.IsSwitchPending()) << "a pair without a phrase finishes at once, also on the first checkout";
    // The store is new for each test, so the key can only have been written during this one.
    EXPECT_TRUE(prefs->HasKey(std::string(Constants::firstLaunchTimestampKey)));
}

TEST_F(CheckoutScene, WithoutAFinishedVisitTheEntrancePlaysAndWithoutFollowUpsTheSceneStays) {
    DentistCabinetController& scene = Open(false, {});
    EXPECT_TRUE(enter->wasUsed());
    EXPECT_FALSE(checkout->wasUsed());
    scene.m_checkout->PlayAnimation();
    // With no pairs there is nothing to switch to. The finished bill leaves the scene open and
    // does not set the flag for an extra scene either.
    EXPECT_FALSE(scene.IsSwitchPending());
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false));
}

}  // namespace
