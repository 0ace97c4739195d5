// The products sorter and the sweets game under a child's finger: wanted products are ticked
// off once each, other taps are wrong ones, the panel ends once, the stock rule ends both games,
// and a sweet turns healthy once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Image.h"
#include "framework/core/ObjectPooler.h"
#include "game/minigames/scorebar/ScoreGamesContentCheck.h"
#include "game/minigames/sorter/Products.h"
#include "game/minigames/sorter/SorterWidgets.h"
#include "game/minigames/sorter/Sweets.h"
#include "game/scripting/ActionNode.h"
#include "tests/game/minigames/ScoreGamesTestSupport.h"

namespace {

using namespace Velmora;

// The body has no gravity, so a product stays where a test puts it. Its cross is a child that
// starts inactive and is linked through _cancelIcon, which lets a test read a wrong tap from the
// child's active flag.
const char* kFood = R"({"entities": [{"id": 1, "name": "Food", "components": [
    {"type": "SpriteRenderer"}, {"type": "Rigidbody2D", "fields": {"gravityScale": 0}},
    {"type": "CircleCollider2D", "fields": {"radius": 0.5, "isTrigger": true}},
    {"type": "Product", "fields": {"_cancelIcon": {"ref": 2}}}]},
    {"id": 2, "name": "Cross", "parent": 1, "active": false}]})";

class Sorter : public ScoreGamesTests::ScoreGameFixture {
protected:
    // The seed is fixed before any panel draws its targets, so each run gets the same draw. Each
    // entry is built with the current list size, which numbers Apple 0 and Carrot 1.
    void SetUp() override {
        ScoreGameFixture::SetUp();
        Engine::Random::SetSeed(11);
        food = ScoreGamesTests::Template(kFood);
        database = std::make_shared<ProductDatabase>();
        for (const char* name : {"Apple", "Carrot"}) {
            ProductsData entry(static_cast<int>(database->productsDatas.size()));
            entry.name = name;
            database->productsDatas.push_back(entry);
        }
    }
    // A target panel of `targets` slots over the two-product database, its end node counted.
    NewScorePanel& Panel(int targets) {
        // The entity is inactive while the database, end node and slots are filled in. The panel
        // takes its products once the entity is active and the harness has stepped, so a test can
        // read the target names as soon as this returns.
        Engine::Entity& entity = Engine::Entity::Create("Panel");
        entity.SetActive(false);
        auto& panel = entity.AddComponent<NewScorePanel>();
        panel._products = database.get();
        Doable::ActionNode& end = EndNode();
        endNode = &end;
        panel._endNode = &end;
        for (int i = 0; i < targets; ++i) {
            Engine::Entity& slot = Engine::Entity::Create("Target" + std::to_string(i + 1), &entity);
            panel.targetProductList.emplace_back(&slot.AddComponent<TargetProduct>());
        }
        entity.SetActive(true);
        h.Step();
        return panel;
    }
    // A product flying at the point, as its pool hands it out.
    Product& Food(const std::string& name, bool good, Engine::Vector3 at) {
        // The template's values are overwritten before the step, so the product's first frame
        // already sees its name, kind and place.
        Engine::Entity* entity = Engine::Instantiate(*food);
        entity->GetTransform().SetPosition(at);
        auto* product = entity->GetComponent<Product>();
        product->_isGoodProduct = good;
        product->nameProduct = name;
        h.Step();
        return *product;
    }
    // Reads the position at the moment of the tap and turns it into screen pixels, so the product
    // has to be in its final place by then.
    void TapOn(const Product& product) {
        const Engine::Vector3 at = product.GetTransform().Position();
        input.Tap(Px(at.x, at.y));
    }

    // These shared pointers own the template and the database. Panels and pools are given raw
    // pointers to them, so the fixture has to keep both alive for the whole test.
    std::shared_ptr<Engine::EntityTemplate> food;
    std::shared_ptr<ProductDatabase> database;
    Doable::ActionNode* endNode = nullptr;
    Engine::Testing::InputDriver input{h};
};

TEST_F(Sorter, WantedProductsAreTickedOffOnceAndEverythingElseIsAWrongTap) {
    NewScorePanel& panel = Panel(2);
    ASSERT_EQ(panel.targetProductList.size(), 2u);
    // The names are copied because a ticked-off target leaves the list, after which its index
    // points at another target or at none.
    const std::string first = panel.targetProductList[0]->nameTargetProduct;
    const std::string second = panel.targetProductList[1]->nameTargetProduct;
    ASSERT_NE(first, second) << "targets take distinct products";
    struct Tap {
        const char* why;
        std::string name;
        bool good;
        bool ticks;
        bool cross;
        size_t left;
    };
    // Starting from two targets, the count left goes 1, 1, 1, 1, 0. The rows depend on their
    // order: the second is a wrong tap only because the first has already used up that name.
    const Tap taps[] = {
        {"a wanted product", first, true, true, false, 1},
        {"the same product again", first, true, false, false, 1},
        {"a healthy one nobody wants", "Broccoli", true, false, false, 1},
        {"an unhealthy one", "Candy", false, false, true, 1},
        {"the last wanted one", second, true, true, false, 0},
    };
    float x = -4.0f;
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.why);
        Product& product = Food(t.name, t.good, {x, 0, 0});
        // Products stay in the scene after their row, so each stands 2 units from the last, from x
        // = -4 to 4. With a radius of 0.5 they don't overlap, and a tap reaches one product.
        x += 2.0f;
        TapOn(product);
        h.Step();
        // A healthy product nobody wants is neither done nor crossed; the cross belongs to
        // unhealthy ones.
        EXPECT_EQ(product.IsDone(), t.ticks);
        EXPECT_EQ(product._cancelIcon->IsActiveSelf(), t.cross);
        EXPECT_EQ(panel.targetProductList.size(), t.left);
    }
    h.Advance(0.5);
    EXPECT_EQ(endNode->useCount(), 1);
    // The panel has already ended by itself here, so this call must not run the end node again.
    panel.GameOver();
    h.Step();
    EXPECT_EQ(endNode->useCount(), 1) << "the panel ends once";
}

TEST_F(Sorter, APanelWithMoreTargetsThanProductsDropsTheSpareOneAndCanStillEnd) {
    // The capture has to exist before the panel is built, since the error for the third slot is
    // logged while the panel picks its products.
    Engine::Testing::LogCapture log;
    NewScorePanel& panel = Panel(3);
    EXPECT_EQ(panel.targetProductList.size(), 2u);
    EXPECT_EQ(log.ErrorCount(), 1u);
    float x = -2.0f;
    // Loops over a copy, because each tap removes a target from the panel's own list and would
    // invalidate the iterator.
    for (const auto& target : std::vector(panel.targetProductList)) {
        TapOn(Food(target->nameTargetProduct, true, {x, 0, 0}));
        x += 3.0f;
    }
    h.Advance(0.5);
    EXPECT_EQ(endNode->useCount(), 1);
}

TEST_F(Sorter, TheStockRuleEndsTheSorterAtItsPanelAndTheSweetsAtTheirBar) {
    // Each pass builds its own pool and spawner and destroys them at the end, so the second also
    // starts from a full stock of six.
    for (bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "sorter" : "sweets");
        Engine::Entity& poolEntity = Engine::Entity::Create("Pooler");
        auto& pooler = poolEntity.AddComponent<ObjectPooler>();
        for (const char* tag : {"goodProduct", "badProduct", "fan", "microbefan"})
            pooler.pools.push_back({tag, Engine::Ref<Engine::EntityTemplate>(food.get()), 6});
        Engine::Entity& spawnerEntity = Engine::Entity::Create("Spawner");
        auto& spawner = spawnerEntity.AddComponent<ProductSpawner>();
        spawner._timeSpawn = 1.0f;
        spawner.m_tag = "fan";  // one leaves each cycle: 6, 5, 4, then 3 is low
        // The single target is never tapped, so a completed panel can only come from the stock
        // running low.
        NewScorePanel* panel = withPanel ? &Panel(1) : nullptr;
        ScoreProduct* score = withPanel ? nullptr : &ScoreBar(50.0f);
        Doable::ActionNode* finish = nullptr;
        if (score) {
            finish = &EndNode();
            score->_finishNode = finish;
        }
        spawner._newScore = panel;
        spawner.m_score = score;
        h.Step();
        spawner.InitSpawnProduct();
        // At one throw a second, 2.5 s covers two cycles and leaves 4, which still spawns. The
        // next second brings the third cycle, which leaves 3 and stops the spawner.
        h.Advance(2.5);
        EXPECT_TRUE(spawner.IsSpawning());
        h.Advance(1.0);  // the third cycle leaves 3
        EXPECT_FALSE(spawner.IsSpawning());
        EXPECT_EQ(pooler.Remaining("fan"), 3);
        if (panel) EXPECT_TRUE(panel->IsCompleted()) << "ended with its target left";
        if (score) {
            // Unlike the panel, the bar doesn't finish at the moment spawning stops; it gets a
            // further 3.5 s to complete and run its node once.
            EXPECT_FALSE(score->IsCompleted()) << "the last throw is still in the air";
            h.Advance(3.5);
            EXPECT_TRUE(score->IsCompleted());
            EXPECT_EQ(finish->useCount(), 1);
        }
        // Thrown and pooled products are removed as well as the spawner and pooler, and at once,
        // so the next pass doesn't begin with products from this one.
        for (Product* p : Engine::FindObjectsOfType<Product>(true)) Engine::DestroyImmediate(&p->GetEntity());
        Engine::DestroyImmediate(&spawnerEntity);
        Engine::DestroyImmediate(&poolEntity);
    }
}

TEST_F(Sorter, AnUnhealthySweetTurnsHealthyOnceAndRaisesTheBarOnce) {
    ScoreProduct& bar = ScoreBar(12.5f);
    Engine::Entity& entity = Engine::Entity::Create("Sweet");
    entity.AddComponent<Engine::SpriteRenderer>();
    entity.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    auto& sweet = entity.AddComponent<Sweets>();
    h.Step();
    // The sweet was created without a position, so it lies at the origin under both taps. One tap
    // brings the bar to 0.125; if the second counted too, it would stand at 0.25.
    input.Tap(Px(0, 0));
    input.Tap(Px(0, 0));
    EXPECT_FALSE(sweet.IsActive());
    EXPECT_FLOAT_EQ(Progress(bar), 0.125f);
}

}  // namespace

namespace {

TEST_F(Sorter, TheFoodPanelShowsEveryProductOnceAndTheBackpackFillsInFourParts) {
    std::vector<int> shown;
    // The callback is kept in a variable so the same one can be removed again. The event is static
    // and outlives this test, while the lambda refers to the local list.
    auto onSkin = Vorn::SafeEvent<void(std::shared_ptr<Engine::Sprite>, int, std::string)>::Callback::Lambda(
        [&](std::shared_ptr<Engine::Sprite>, int index, std::string) { shown.push_back(index); });
    Velmora::PanelProducts::OnGetProductSkin += onSkin;
    Engine::Entity& panelEntity = Engine::Entity::Create("FoodPanel");
    panelEntity.AddComponent<Velmora::PanelProducts>()._products = database.get();
    h.Step();
    Velmora::PanelProducts::OnGetProductSkin -= onSkin;
    // The order in which products appear is not checked. Once sorted, a missing or repeated
    // product would still make the list differ from 0, 1.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));

    Engine::Entity& bag = Engine::Entity::Create("Backpack");
    auto& backpack = bag.AddComponent<Velmora::Backpack>();
    std::vector<Engine::Entity*> parts;
    // There are five parts though at most four get shown, so the test can tell a limit of four
    // from simply running out of parts.
    for (int i = 0; i < 5; ++i) {
        Engine::Entity& part = Engine::Entity::Create("Part", &bag);
        part.SetActive(false);
        parts.push_back(&part);
        backpack._productPart.emplace_back(&part);
    }
    Engine::Entity& thing = Engine::Entity::Create("Thing");
    auto* collider = &thing.AddComponent<Engine::CircleCollider2D>();
    // One part appears for every five things: 4 show none, 5 show one, 19 show three and 20 show
    // four. At 30 the division would give six, but the count stays at four.
    const std::pair<int, int> fills[] = {{4, 0}, {5, 1}, {19, 3}, {20, 4}, {30, 4}};
    int entered = 0;
    for (auto [count, partsShown] : fills) {
        // The counts are running totals. The rows add 4, 1, 14, 1 and 10 entries to the same
        // backpack.
        while (entered < count) {
            // The handler is called directly with the same collider each time, so the backpack
            // counts entries and not distinct things.
            backpack.OnTriggerEnter2D(*collider);
            ++entered;
        }
        int active = 0;
        for (Engine::Entity* part : parts) active += part->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, partsShown) << count;
    }
}

}  // namespace
