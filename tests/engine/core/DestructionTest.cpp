#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;

namespace {

TEST(Destruction, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& r = Attach(e, j, "r");
    Ref<Entity> entity = &e;
    Ref<Recorder> recorder = &r;
    h.Step();
    j.clear();
    r.onUpdate = [&](Recorder& self) {
        Destroy(&self.GetEntity());
        EXPECT_TRUE(self.IsAlive()) << "still usable until the frame ends";
    };
    h.Step();
    EXPECT_EQ(j, (Journal{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_TRUE(entity == nullptr);
    EXPECT_TRUE(recorder == nullptr);
    EXPECT_THROW(entity->GetName(), std::logic_error);
    EXPECT_EQ(Entity::Find("e"), nullptr);
}

TEST(Destruction, ChildrenAndComponentsGoWithTheirEntity) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& root = Entity::Create("root");
    auto& child = Entity::Create("child", &root);
    auto& grandchild = Entity::Create("grandchild", &child);
    Attach(root, j, "root");
    Attach(grandchild, j, "grand");
    Ref<Entity> g = &grandchild;
    Ref<Transform> t = &child.GetTransform();
    const size_t before = h.GetRuntime().EntityCount();
    DestroyImmediate(&root);
    EXPECT_TRUE(g == nullptr);
    EXPECT_TRUE(t == nullptr);
    EXPECT_EQ(h.GetRuntime().EntityCount(), before - 3);
    EXPECT_EQ(Only(j, "OnDestroy").size(), 2u);
    EXPECT_TRUE(h.GetRuntime().ActiveScene().RootEntities().empty());
}

TEST(Destruction, DestroyingOneselfInsideACallbackIsSafe) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& r = Attach(e, j, "r");
    Attach(e, j, "after");
    h.Step();
    j.clear();
    r.onUpdate = [](Recorder& self) {
        DestroyImmediate(&self.GetEntity());
        self.Write("still here");  // memory stays valid until the frame ends
    };
    h.Step();
    EXPECT_EQ(j, (Journal{"r:Update", "r:OnDisable", "after:OnDisable", "r:OnDestroy", "after:OnDestroy", "r:still here"}));
}

TEST(Destruction, OnDestroyMayCreateAndDestroyOthers) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& a = Entity::Create("a");
    auto& b = Entity::Create("b");
    Attach(b, j, "b");
    Attach(a, j, "a").onDestroy = [&](Recorder& self) {
        Entity::Create("orphan", &self.GetEntity());  // dies with its parent
        Destroy(&b);
    };
    Destroy(&a);
    h.Step();
    EXPECT_EQ(Entity::Find("orphan"), nullptr);
    EXPECT_EQ(Entity::Find("b"), nullptr);
    EXPECT_EQ(h.GetRuntime().EntityCount(), 0u);
}

TEST(Destruction, DelayedDestroyWaitsScaledTime) {
    Testing::Harness h;
    Ref<Entity> e = &Entity::Create("e");
    Destroy(e.Get(), 0.5f);
    h.Advance(0.4);
    EXPECT_FALSE(e == nullptr);
    Time::SetTimeScale(0.0f);
    h.Advance(2.0);
    EXPECT_FALSE(e == nullptr) << "scaled time stands still";
    Time::SetTimeScale(1.0f);
    h.Advance(0.2);
    EXPECT_TRUE(e == nullptr);
}

TEST(Destruction, RemovingASingleComponentKeepsTheEntity) {
    Journal j;  // outlives the harness, whose tear-down still writes to it
    Testing::Harness h;
    auto& e = Entity::Create("e");
    auto& r = Attach(e, j, "r");
    Destroy(&r);
    h.Step();
    EXPECT_EQ(e.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(e.IsAlive());
    DestroyImmediate(&e.GetTransform());
    EXPECT_TRUE(h.GetLog().Contains("a transform cannot be destroyed", LogKind::Error));
    EXPECT_TRUE(e.GetTransform().IsAlive());
}

TEST(Destruction, PersistentEntitiesSurviveTheirSceneAndSceneEntitiesDie) {
    Testing::Harness h;
    auto& runtime = h.GetRuntime();
    Scene& level = runtime.CreateScene("Level");
    runtime.SetActiveScene(level);
    Ref<Entity> kept = &Entity::Create("kept");
    Entity::Create("child", kept.Get());
    Ref<Entity> dropped = &Entity::Create("dropped");
    KeepAcrossSceneLoads(*kept);
    runtime.DestroyScene(level);
    EXPECT_TRUE(dropped == nullptr);
    ASSERT_FALSE(kept == nullptr);
    EXPECT_TRUE(kept->GetScene()->IsPersistent());
    EXPECT_TRUE(Entity::Find("kept/child")->GetScene()->IsPersistent());
}

}  // namespace

namespace {

// Before: quitting took tens of seconds (every root and child taken out of its list on its
// own), and a long chain overflowed the stack. The times live in bench/core_objects.cpp.
TEST(Destruction, ManyRootsLongChainsAndWideTreesAllGoAndKeepTheirOrder) {
    Journal j;
    {
        Testing::Harness h;
        std::vector<Entity*> roots;
        for (int i = 0; i < 40000; ++i) roots.push_back(&Entity::Create("root"));
        Entity* link = &Entity::Create("chain");
        for (int i = 0; i < 100000; ++i) link = &Entity::Create("link", link);
        Entity& wide = Entity::Create("wide");
        std::vector<Entity*> children;
        for (int i = 0; i < 37000; ++i) children.push_back(&Entity::Create("child", &wide));
        Attach(*roots.front(), j, "first");
        Attach(*roots.back(), j, "last");
        Attach(*link, j, "deepest");
        h.Step();

        // Every other child of the wide tree at the end of one frame; the rest keep their order.
        for (size_t i = 0; i < children.size(); i += 2) Destroy(children[i]);
        Entity& kept = *children[1];
        h.Step();
        EXPECT_EQ(wide.ChildCount(), 18500u);
        EXPECT_EQ(wide.GetChild(0), &kept);
        EXPECT_EQ(wide.GetChild(1), children[3]);
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"first:OnDisable", "first:OnDestroy", "last:OnDisable", "last:OnDestroy", "deepest:OnDisable",
                          "deepest:OnDestroy"}));
}

}  // namespace
