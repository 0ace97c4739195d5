// Y sorting: orders by height, adopted children, groups, the two bands, ignored elements,
// dense renumbering, an object without an element, and the instance after its controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/foundation/LayerController.h"
#include "game/foundation/LayerElement.h"

namespace {

using Dovrel::LayerController;
using Dovrel::LayerElement;

// Builds small scenes of sprites, hands their LayerElements to a LayerController and reads back
// the sorting orders that a refresh writes to the renderers. Element sets up the height, parent
// and authored order before Init, and Controller fills the list without running a frame, so a test
// decides itself when the refresh happens. The harness member h supplies frames, time and the log.
// The tests at the end need no layers: they check numbers read from names, a random order, and the
// distance, time and speed calculators.
class LayerSortingTest : public ::testing::Test {
protected:
    // An element at height y whose one renderer has the authored order `order`.
    LayerElement& Element(const std::string& name, float y, int order = 0, Engine::Entity* parent = nullptr) {
        Engine::Entity& e = Engine::Entity::Create(name);
        if (parent) e.GetTransform().SetParent(&parent->GetTransform());
        // The position is a world position and is set after parenting, so y is the element's real
        // height even for a child.
        e.GetTransform().SetPosition({0, y, 0});
        e.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(order);
        auto& element = e.AddComponent<LayerElement>();
        // Init comes after the renderer has its order, because that order is what gets recorded. A
        // later SetSortingOrder does not change the record.
        element.Init();
        return element;
    }
    // Works only for an element whose renderer sits on its own entity, since the pointer is not
    // checked.
    static int Order(const LayerElement& e) { return e.GetComponent<Engine::SpriteRenderer>()->SortingOrder(); }
    LayerController& Controller(std::vector<LayerElement*> elements) {
        auto& controller = Engine::Entity::Create("Layers").AddComponent<LayerController>();
        for (LayerElement* e : elements) controller.list_LayerElements.emplace_back(e);
        return controller;
    }
    Engine::Testing::Harness h;
};

TEST_F(LayerSortingTest, HigherElementsGetSmallerOrdersAndChildrenFollowTheirParent) {
    LayerElement& low = Element("Low", 1, 5);
    LayerElement& top = Element("Top", 3);
    LayerElement& middle = Element("Middle", 2);
    // The world height 0.5 is below Low's 1. Sorted by height alone, Bag would come last with 300
    // and Low would get 205.
    LayerElement& bag = Element("Bag", 0.5f, 0, &middle.GetEntity());
    LayerController& controller = Controller({&low, &top, &middle, &bag});
    controller.ManualLayerRefresh();
    EXPECT_EQ(Order(top), 0);
    EXPECT_EQ(Order(middle), 100);
    EXPECT_EQ(Order(bag), 200) << "the child comes right after its parent, not by its own height";
    // Low is fourth in the sequence Top, Middle, Bag, Low, so its base is 300, and its authored 5
    // makes 305.
    EXPECT_EQ(Order(low), 305) << "the base plus the authored order";
    EXPECT_TRUE(bag.iAmChild);
    EXPECT_EQ(controller.curDeltaCounter, 0);
}

TEST_F(LayerSortingTest, GroupsBandsAndIgnoredElements) {
    LayerElement& front = Element("Front", -5);
    LayerElement& later = Element("Later", 10);
    later.sortLayer = 1;
    LayerElement& floor = Element("Floor", 0);
    floor.lower = true;
    LayerElement& lamp = Element("Lamp", 0);
    lamp.upper = true;
    LayerElement& sign = Element("Sign", 0, 7);
    sign.ignore = true;
    LayerElement& hidden = Element("Hidden", 0, 3);
    hidden.sortLayer = -1;
    LayerController& controller = Controller({&front, &later, &floor, &lamp, &sign, &hidden});
    // Both orders are changed after Init so that the refresh has something to undo or leave alone:
    // Sign must return from 99 to its recorded 7, while Hidden must keep 42 and not fall back to
    // 3.
    sign.GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(99);
    hidden.GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(42);
    controller.ManualLayerRefresh();
    EXPECT_EQ(Order(front), 0);
    EXPECT_EQ(Order(later), 100) << "group 1 comes after group 0, whatever its height";
    EXPECT_EQ(Order(floor), -100);
    // The 6 equals the number of elements given to the controller, with Sign and Hidden counted
    // too. Adding an element to this scene changes the expected value.
    EXPECT_EQ(Order(lamp), 700) << "100 x (0 + 6 + 1)";
    EXPECT_EQ(Order(sign), 7) << "back to its recorded order";
    EXPECT_EQ(Order(hidden), 42) << "a negative group is never touched";
}

TEST_F(LayerSortingTest, RenumberingIsDenseAndDuplicatesShareANumber) {
    Engine::Entity& e = Engine::Entity::Create("Patient");
    for (int order : {5, 9, 5}) {
        Engine::Entity& part = Engine::Entity::Create("Part");
        part.GetTransform().SetParent(&e.GetTransform());
        part.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(order);
    }
    auto& element = e.AddComponent<LayerElement>();
    // The flag and the child parts have to be in place before Init, which does the renumbering.
    element.isNeedZeroResort = true;
    element.Init();
    std::vector<int> numbers;
    for (const auto& p : element.list_defaultOrderParams) numbers.push_back(p.defaultOrderInLayer);
    // The distinct orders 5 and 9 become 1 and 2. The list comes out sorted by order, so the parts
    // made as 5, 9, 5 read 1, 1, 2 and not 1, 2, 1.
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2}));
    // An unknown name gives 0 and a log line. Dense numbers start at 1, so 0 does not clash with a
    // renumbered part.
    EXPECT_EQ(element.GetDefaultOrderOf("Nope"), 0);
    EXPECT_TRUE(h.GetLog().Contains("LayerWorker-->> Элемент по имени не найден"));
}

TEST_F(LayerSortingTest, AnObjectWithoutAnElementIsLoggedAndTheInstanceGoesWithItsController) {
    LayerController& controller = Controller({});
    EXPECT_EQ(LayerController::instance(), &controller);
    Engine::Entity& plain = Engine::Entity::Create("Plain");
    controller.AddNewJustInstWorker(&plain);
    EXPECT_TRUE(h.GetLog().Contains("НЕТ ВОРКЕРА"));
    EXPECT_TRUE(controller.list_LayerElements.empty());
    LayerElement& walker = Element("Walker", 0);
    controller.AddNewJustInstWorker(&walker.GetEntity());
    // The same walker is offered again through the overload that takes the element, and the list
    // still holds it once.
    controller.AddNewJustInstWorker(&walker);
    EXPECT_EQ(controller.list_LayerElements.size(), 1u);
    Engine::Destroy(&controller.GetEntity());
    // The destroy is carried out during the frame, so the instance is read only after a step.
    h.Step();
    EXPECT_EQ(LayerController::instance(), nullptr);
}

TEST_F(LayerSortingTest, TheControllerTakesTheSceneAndRefreshesOnItsInterval) {
    LayerElement& a = Element("A", 1);
    LayerElement& b = Element("B", 2);
    // The list is left empty here: the controller has to find A and B by itself within two frames.
    Engine::Entity::Create("Layers").AddComponent<LayerController>();
    h.Step(2);
    EXPECT_EQ(Order(b), 0);
    EXPECT_EQ(Order(a), 100);
    a.GetTransform().SetPosition({0, 5, 0});
    // No manual refresh is called. After 0.6 s at least one interval has passed, and A at height 5
    // has overtaken B at 2.
    h.Advance(0.6);
    EXPECT_EQ(Order(a), 0);
    EXPECT_EQ(Order(b), 100);
}

}  // namespace

#include <algorithm>

#include "game/foundation/StaticParams.h"

namespace {

TEST(StaticParams, NumbersFromNamesAndARandomOrderOfAll) {
    struct Case {
        const char* name;
        int number;
    };
    // The number counts only as a single bracketed group at the end: "Bag (1) (2)" gives 0, as do
    // a missing or non-numeric group, while "(3)" needs no name before it.
    for (const Case c : {Case{"Chair (12)", 12}, Case{"Lamp (7)", 7}, Case{"Lamp", 0}, Case{"Lamp (x)", 0},
                         Case{"(3)", 3}, Case{"Bag (1) (2)", 0}}) {
        EXPECT_EQ(Dovrel::StaticParams::GetNumberFromName(c.name), c.number) << c.name;
    }
    std::vector<int> order = Dovrel::StaticParams::GenerateRandomMas(10);
    // Sorting removes the randomness, leaving a check that each of 0 to 9 occurs exactly once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace

namespace {

TEST(StaticParams, TheCalculatorsMeasureInThePlaneAndRefuseAZeroDivisor) {
    Engine::Testing::Harness h;
    Engine::Entity& a = Engine::Entity::Create("A");
    Engine::Entity& b = Engine::Entity::Create("B");
    // The z of 9 must not count: in the plane the distance is the 3-4-5 triangle's 5, with z it
    // would be about 10.3. At speed 2.5 the time is 5 / 2.5 = 2.
    b.GetTransform().SetPosition({3, 4, 9});
    auto& time = Engine::Entity::Create("Time").AddComponent<Tamsel::TimeCalculator>();
    time._firstPoint = &a.GetTransform();
    time._secondPoint = &b.GetTransform();
    time._targetSpeed = 2.5f;
    time.Calculate();
    EXPECT_FLOAT_EQ(time._distance, 5.0f);
    EXPECT_FLOAT_EQ(time._resultTime, 2.0f);
    auto& speed = Engine::Entity::Create("Speed").AddComponent<Tamsel::SpeedCalculator>();
    speed._firstPoint = &a.GetTransform();
    speed._secondPoint = &b.GetTransform();
    speed.Calculate();
    EXPECT_FLOAT_EQ(speed._resultSpeed, 0.0f) << "no time: nothing computed";
}

}  // namespace
