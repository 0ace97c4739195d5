// The stack of overlays that may cover each other: only the top order shows, and every view
// hides while a full-screen advert is on screen.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/OrderedObject.h"
#include "framework/core/OrderedViewsManager.h"

namespace {

using Vorn::OrderedViewsManager;

struct View : Vorn::IOrderedView {
    std::vector<bool> heard;
    std::function<void(bool)> also;
    void OnVisibilityChanged(bool visible) override {
        heard.push_back(visible);
        if (also) also(visible);
    }
    bool Shown() const { return !heard.empty() && heard.back(); }
};

// A view that is an engine component, so that it can be destroyed behind the stack's back.
class ComponentView : public Engine::Behaviour, public Vorn::IOrderedView {
public:
    int calls = 0;
    void OnVisibilityChanged(bool) override { ++calls; }
};

class OrderedViews : public ::testing::Test {
protected:
    void TearDown() override {
        for (View* v : {&a, &b, &c, &d}) OrderedViewsManager::RemoveView(v);
        Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(false);
        ASSERT_EQ(OrderedViewsManager::topNode(), nullptr) << "a test left views registered";
    }
    // The views from the top down with their orders.
    static std::string Stack() {
        std::string out;
        for (auto node = OrderedViewsManager::topNode(); node; node = node->down())
            out += std::to_string(node->order()) + " ";
        return out;
    }

    Engine::Testing::Harness harness;
    View a, b, c, d;
};

TEST_F(OrderedViews, OnlyTheTopOrderShowsAndWhatComesToTheTopShowsAgain) {
    OrderedViewsManager::AddView(&a, 0);
    EXPECT_EQ(Stack(), "1 ");
    EXPECT_EQ(a.heard, std::vector<bool>{true});

    OrderedViewsManager::AddView(&b, 0);
    EXPECT_EQ(Stack(), "2 1 ");
    EXPECT_TRUE(b.Shown());
    EXPECT_FALSE(a.Shown());
    EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 3);

    OrderedViewsManager::AddView(&c, 2);  // an equal order shows beside the top, above it
    EXPECT_TRUE(c.Shown());
    EXPECT_TRUE(b.Shown());
    EXPECT_EQ(OrderedViewsManager::topNode()->value(), &c);

    OrderedViewsManager::RemoveView(&b);
    OrderedViewsManager::RemoveView(&c);
    EXPECT_TRUE(a.Shown());
    EXPECT_EQ(a.heard, (std::vector<bool>{true, false, true}));
    OrderedViewsManager::RemoveView(&d);  // never registered: nothing changes
    EXPECT_EQ(a.heard.size(), 3u);
    EXPECT_EQ(OrderedViewsManager::lowestNode(), OrderedViewsManager::topNode());
}

TEST_F(OrderedViews, ALowerOrderHidesAtOnceAndShowsWhenEverythingAboveGoes) {
    OrderedViewsManager::AddView(&a, 10);
    OrderedViewsManager::AddView(&b, 5);
    // Hidden at once, although a new node starts hidden: the view must hear it.
    EXPECT_EQ(b.heard, std::vector<bool>{false});
    EXPECT_TRUE(harness.GetLog().Contains(
        "Ordered Views: You added new View with low order and call hide.\nYour order: 5 < top order: 10 of ",
        Engine::LogKind::Info));
    OrderedViewsManager::AddView(&c, -50);  // at the bottom
    OrderedViewsManager::AddView(&d, 7);    // between them
    EXPECT_EQ(Stack(), "10 7 5 -50 ");
    EXPECT_EQ(OrderedViewsManager::lowestNode()->value(), &c);

    OrderedViewsManager::RemoveView(&a);
    EXPECT_TRUE(d.Shown());
    EXPECT_FALSE(b.Shown());
    OrderedViewsManager::RemoveView(&d);
    EXPECT_TRUE(b.Shown());
    OrderedViewsManager::RemoveView(&b);
    EXPECT_TRUE(c.Shown());
    EXPECT_EQ(Stack(), "-50 ");
}

TEST_F(OrderedViews, AddingAgainKeepsATopViewAndMovesOnAnotherOrder) {
    OrderedViewsManager::AddView(&a, 0);
    OrderedViewsManager::AddView(&b, 0);
    OrderedViewsManager::AddView(&b, 0);  // already at the top order: nothing moves
    EXPECT_EQ(Stack(), "2 1 ");
    EXPECT_EQ(b.heard, std::vector<bool>{true});

    OrderedViewsManager::AddView(&a, 3);  // moved above b
    EXPECT_EQ(Stack(), "3 2 ");
    EXPECT_TRUE(a.Shown());
    EXPECT_FALSE(b.Shown());
}

TEST_F(OrderedViews, AFullScreenAdvertHidesEveryViewUntilItCloses) {
    using Vorn::ADS::Core::AdsInterop;
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    OrderedViewsManager::AddView(&c, 2);
    AdsInterop::isFullscreenAdVisible(true);
    EXPECT_FALSE(a.Shown());
    EXPECT_FALSE(b.Shown());
    EXPECT_FALSE(c.Shown());
    EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());

    OrderedViewsManager::AddView(&d, 0);  // a view arriving under the advert stays hidden
    EXPECT_FALSE(d.Shown());
    OrderedViewsManager::RemoveView(&d);

    AdsInterop::isFullscreenAdVisible(false);
    EXPECT_TRUE(b.Shown());
    EXPECT_TRUE(c.Shown());
    EXPECT_FALSE(a.Shown());
    EXPECT_EQ(a.heard, (std::vector<bool>{true, false}));
}

TEST_F(OrderedViews, ViewsThatVanishOrThrowLeaveTheStack) {
    Engine::Entity& holder = Engine::Entity::Create("Popup");
    auto& lost = holder.AddComponent<ComponentView>();
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&lost, 2);
    Engine::DestroyImmediate(&holder);  // gone without RemoveView

    b.also = [](bool) { throw std::runtime_error("broken view"); };
    OrderedViewsManager::AddView(&b, 3);  // its notification throws: dropped
    EXPECT_TRUE(harness.GetLog().Contains("Ordered View runtime_error - broken view", Engine::LogKind::Exception));
    EXPECT_EQ(harness.GetLog().Count("was removed from memory before `this.RemoveView()` was called."), 1u);
    EXPECT_EQ(Stack(), "1 ");
    EXPECT_TRUE(a.Shown());
    OrderedViewsManager::Refresh();
    EXPECT_EQ(harness.GetLog().Count("was removed from memory"), 1u);  // reported once
}

TEST_F(OrderedViews, AViewMayCloseItselfAndOthersWhileItIsTold) {
    OrderedViewsManager::AddView(&a, 1);
    OrderedViewsManager::AddView(&b, 2);
    // c, told to hide, closes itself and takes b with it.
    c.also = [this](bool visible) {
        if (!visible) {
            OrderedViewsManager::RemoveView(&c);
            OrderedViewsManager::RemoveView(&b);
        }
    };
    OrderedViewsManager::AddView(&c, 2);
    OrderedViewsManager::AddView(&d, 5);
    EXPECT_EQ(Stack(), "5 1 ");
    OrderedViewsManager::RemoveView(&d);
    EXPECT_TRUE(a.Shown());
}

TEST_F(OrderedViews, AnOrderedObjectClosedByCodeAfterBeingCoveredLetsTheViewsBelowShow) {
    OrderedViewsManager::AddView(&b, 0);
    Engine::Entity& popup = Engine::Entity::Create("Popup");
    auto& object = popup.AddComponent<Vorn::OrderedObject>();  // enabling puts it on top
    int shown = 0, hidden = 0;
    object.OnShown.AddListener([&] { ++shown; });
    object.OnHide.AddListener([&] { ++hidden; });
    ASSERT_EQ(OrderedViewsManager::topNode()->value(), &object);
    EXPECT_FALSE(b.Shown());

    OrderedViewsManager::AddView(&a, 0);  // covers the popup
    EXPECT_FALSE(popup.IsActiveSelf());
    OrderedViewsManager::RemoveView(&a);  // and it comes back
    EXPECT_TRUE(popup.IsActiveSelf());
    EXPECT_EQ(shown, 1);  // the first show came while the component was being added
    EXPECT_EQ(hidden, 1);

    // Closing the popup by code takes it out of the stack, so b below it shows.
    popup.SetActive(false);
    EXPECT_EQ(OrderedViewsManager::topNode()->value(), &b);
    EXPECT_TRUE(b.Shown());
    popup.SetActive(true);  // opening it again puts it on top
    EXPECT_EQ(OrderedViewsManager::topNode()->value(), &object);
    EXPECT_FALSE(b.Shown());
    Engine::DestroyImmediate(&popup);
    EXPECT_TRUE(b.Shown());
}

}  // namespace
