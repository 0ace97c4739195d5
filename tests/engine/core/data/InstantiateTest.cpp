/*
 * Builds entities from template files and from live entities, and checks what the copies share
 * with their source. Templates are written through the fixture, loaded by path and instantiated;
 * the tests then look at poses, references, wake order and the log. Refused templates must return
 * null and leave the entity count as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "tests/engine/core/data/DataFixture.h"

using namespace Engine;
using namespace DataTest;

namespace {

class InstantiateTest : public DataFixture {};

// Not registered: copies go without it.
class Unlisted : public Behaviour {};

// Only the entity list, which Template wraps into a file. The parent carries the late waker and
// the child the early one, so waking in hierarchy order would show up as a wrong journal.
const char* kButton = R"(
  {"id": 1, "name": "Button", "transform": {"position": [1, 2, 0]},
   "components": [{"type": "LateWaker"}, {"type": "Probe", "fields": {"count": 2, "peer": {"ref": 2, "component": "Probe"}}}]},
  {"id": 2, "name": "Label", "parent": 1, "components": [{"type": "EarlyWaker"}, {"type": "Probe"}]},
  {"id": 3, "name": "Icon", "parent": 1, "active": false, "components": [{"type": "Waker"}]})";

TEST_F(InstantiateTest, TemplateInstancesAreSeparateWakeInOrderAndKeepAuthoredState) {
    Template("UI/Button", kButton);
    auto button = Resources::LoadTemplate("UI/Button");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->HasComponent("LateWaker"));
    EXPECT_FALSE(button->HasComponent("EarlyWaker"));
    EXPECT_TRUE(button->HasComponent("EarlyWaker", true));

    auto& canvas = Entity::Create("Canvas");
    canvas.GetTransform().SetPosition({10, 0, 0});
    // Given only a parent, the instance keeps its authored local position: (10, 0, 0) plus (1, 2,
    // 0) is (11, 2, 0). The next call replaces that position with its own.
    Entity* a = Instantiate(*button, &canvas);
    Entity* b = Instantiate(*button, Vector3{0, 5, 0}, Quaternion::Euler(0, 0, 90));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetName(), "Button(Clone)");
    EXPECT_EQ(a->GetParent(), &canvas);
    EXPECT_EQ(a->GetTransform().Position(), (Vector3{11, 2, 0})) << "the authored local pose below the parent";
    EXPECT_EQ(b->GetTransform().Position(), (Vector3{0, 5, 0}));
    // Each instance's peer must be its own Label. A reference resolved once for the template would
    // make both point at the same one.
    EXPECT_EQ(a->GetComponent<Probe>()->peer.Get(), a->FindChild("Label")->GetComponent<Probe>());
    EXPECT_EQ(b->GetComponent<Probe>()->peer.Get(), b->FindChild("Label")->GetComponent<Probe>());
    EXPECT_EQ(a->GetComponent<Probe>()->countAtAwake, 2) << "fields are set before Awake";
    EXPECT_TRUE(a->GetComponent<Probe>()->peerAtAwake) << "and references resolved";
    EXPECT_FALSE(a->FindChild("Icon")->IsActiveSelf());
    EXPECT_EQ(journal_, (Journal{"Label:Awake", "Label:OnEnable", "Button(Clone):Awake", "Button(Clone):OnEnable",
                                 "Label:Awake", "Label:OnEnable", "Button(Clone):Awake", "Button(Clone):OnEnable"}))
        << "execution order across each instance; the inactive icon sleeps";

    // Drops the eight lines of the first two instances, so that what follows counts the sleeping
    // one alone.
    journal_.clear();
    SpawnOptions options;
    options.active = false;
    Entity* sleeping = Instantiate(*button, options);
    ASSERT_TRUE(sleeping);
    EXPECT_TRUE(journal_.empty());
    sleeping->SetActive(true);
    // Awake and OnEnable for Button and for Label. Icon was authored inactive itself, so waking
    // its parent does not wake it.
    EXPECT_EQ(journal_.size(), 4u);
}

TEST_F(InstantiateTest, NestedTemplatesTakeOverridesAndOuterReferences) {
    // Menu places a Button as its child Play. Overrides address the template's children by their
    // original names, so Label is the key even though the override renames it to Caption.
    Template("UI/Button", kButton);
    Template("UI/Menu", R"(
      {"id": 1, "name": "Menu", "components": [{"type": "Probe"}]},
      {"id": 2, "name": "Play", "parent": 1, "template": "UI/Button", "transform": {"position": [0, -1, 0]},
       "components": [{"type": "Waker"}],
       "overrides": {"components": {"Probe": {"fields": {"count": 9, "other": {"ref": 1}}}},
                     "children": {"Label": {"name": "Caption", "components": {"Probe": {"fields": {"text": "Play"}}}},
                                  "Icon": {"active": true}}}})");
    auto menu = Resources::LoadTemplate("UI/Menu");
    ASSERT_TRUE(menu);
    Entity* m = Instantiate(*menu);
    ASSERT_TRUE(m);
    Entity* play = m->FindChild("Play");
    ASSERT_TRUE(play);
    auto* probe = play->GetComponent<Probe>();
    EXPECT_EQ(probe->count, 9);
    // Id 1 exists in both files: Menu in the outer one, Button in the inner one. The override was
    // written in the outer file, so it must reach Menu.
    EXPECT_EQ(probe->other.Get(), m) << "an override refers to the outer file's ids";
    EXPECT_EQ(probe->peer.Get(), play->FindChild("Caption")->GetComponent<Probe>()) << "the template's own references stay";
    EXPECT_EQ(play->FindChild("Caption")->GetComponent<Probe>()->text, "Play");
    EXPECT_TRUE(play->FindChild("Icon")->IsActiveInHierarchy());
    EXPECT_EQ(play->GetTransform().LocalPosition(), (Vector3{0, -1, 0}));
    // The template has a Waker only on Icon, so one on Play itself can come only from the
    // instance's own component list.
    EXPECT_TRUE(play->GetComponent<Waker<0>>()) << "components the instance adds";

    // A contains B and B contains A. The cycle is caught while loading, since expanding it would
    // never end.
    Template("Loop/A", R"({"id": 1, "name": "A"}, {"id": 2, "parent": 1, "template": "Loop/B"})");
    Template("Loop/B", R"({"id": 1, "name": "B"}, {"id": 2, "parent": 1, "template": "Loop/A"})");
    EXPECT_FALSE(Resources::LoadTemplate("Loop/A"));
    EXPECT_TRUE(harness_.GetLog().Contains("template 'Loop/A' contains an instance of itself"));

    Template("Bad/Override", R"({"id": 1, "template": "UI/Button", "overrides": {"children": {"Nope": {"active": false}}}})");
    // An override for a child that does not exist shows up only when the template is instantiated,
    // so loading still succeeds.
    auto bad = Resources::LoadTemplate("Bad/Override");
    ASSERT_TRUE(bad);
    const size_t entities = harness_.GetRuntime().EntityCount();
    EXPECT_EQ(Instantiate(*bad), nullptr);
    EXPECT_TRUE(harness_.GetLog().Contains("Override.template.json: /entities/0/overrides/children/Nope: the template has no child 'Nope'"));
    EXPECT_EQ(harness_.GetRuntime().EntityCount(), entities);
}

TEST_F(InstantiateTest, TemplatesThatExpandPastTheLimitAreRefusedByNameBeforeAnythingIsBuilt) {
    // Eight of the level below on every level: 8^6 entities would take minutes to build.
    Template("Grow/L0", R"({"id": 1, "name": "Leaf"})");
    // Each level is one node plus eight of the level below: 1, 9, 73, 585, 4681, 37449, 299593.
    // Ids 2 to 9 belong to the nested instances, as 1 is the node.
    for (int level = 1; level <= 6; ++level) {
        std::string entities = R"({"id": 1, "name": "Node"})";
        for (int i = 0; i < 8; ++i)
            entities += ", {\"id\": " + std::to_string(i + 2) + ", \"parent\": 1, \"template\": \"Grow/L" +
                        std::to_string(level - 1) + "\"}";
        Template("Grow/L" + std::to_string(level), entities);
    }
    const size_t entities = harness_.GetRuntime().EntityCount();
    auto fine = Resources::LoadTemplate("Grow/L4");  // 4,681 entities
    ASSERT_TRUE(fine);
    Entity* built = Instantiate(*fine);
    ASSERT_TRUE(built);
    // Destroyed at once, so that the count is back at its starting value for the last comparison.
    DestroyImmediate(built);

    auto huge = Resources::LoadTemplate("Grow/L6");
    ASSERT_TRUE(huge);
    // Cleared so that the error found below can only come from the next call.
    harness_.GetLog().Clear();
    EXPECT_EQ(Instantiate(*huge), nullptr);
    // L5, with 37449 entities, is the first level past the limit, so it is the one named although
    // L6 was requested.
    EXPECT_TRUE(harness_.GetLog().Contains("Grow/L5.template.json: its instances expand to more than 20000 entities", LogKind::Error));
    EXPECT_EQ(harness_.GetRuntime().EntityCount(), entities);
}

TEST_F(InstantiateTest, CopiesOfLiveEntitiesRemapInternalReferencesAndKeepOuterOnes) {
    auto& outside = Entity::Create("Outside");
    auto& root = Entity::Create("Root");
    auto& child = Entity::Create("Child", &root);
    root.GetTransform().SetLocalPosition({3, 0, 0});
    child.GetTransform().SetLocalPosition({0, 1, 0});
    Probe& a = root.AddComponent<Probe>();
    Probe& b = child.AddComponent<Probe>();
    root.AddComponent<Unlisted>();
    a.count = 4;
    a.text = "зуб";
    a.other = Ref<Entity>(&outside);
    a.peer = Ref<Probe>(&b);
    b.peer = Ref<Probe>(&a);
    b.other = Ref<Entity>(&root);
    // The call is stored with its target, the method's registered name and the argument 2.
    a.onPoke.AddPersistentCall({Ref<Object>(&b), "Poke", CallValue{2}, false});
    b.SetEnabled(false);

    auto& holder = Entity::Create("Holder");
    holder.GetTransform().SetPosition({0, 10, 0});
    // With true the copy keeps its world position (3, 0, 0) although the holder stands at (0, 10,
    // 0). The call without it at the end keeps the local position and lands at (3, 10, 0).
    Entity* copy = Instantiate(root, &holder, true);
    ASSERT_TRUE(copy);
    Entity* copiedChild = copy->FindChild("Child");
    ASSERT_TRUE(copiedChild);
    Probe& ca = *copy->GetComponent<Probe>();
    Probe& cb = *copiedChild->GetComponent<Probe>();
    EXPECT_EQ(copy->GetName(), "Root(Clone)");
    EXPECT_EQ(copiedChild->GetName(), "Child");
    EXPECT_EQ(ca.count, 4);
    EXPECT_EQ(ca.text, "зуб");
    // References split by whether their target lies in the copied tree: Outside is shared, while
    // Root and Child are swapped for their copies.
    EXPECT_EQ(ca.other.Get(), &outside) << "outside the copied tree: the same target";
    EXPECT_EQ(ca.peer.Get(), &cb);
    EXPECT_EQ(cb.peer.Get(), &ca);
    EXPECT_EQ(cb.other.Get(), copy);
    EXPECT_FALSE(cb.IsEnabled());
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{3, 0, 0})) << "world pose kept";
    EXPECT_EQ(copiedChild->GetTransform().Position(), (Vector3{3, 1, 0}));
    EXPECT_FALSE(copy->GetComponent<Unlisted>());
    // An unregistered component costs an error in the log and is left out, but the rest of the
    // copy still goes through.
    EXPECT_TRUE(harness_.GetLog().Contains("unregistered type", LogKind::Error));
    // Invoked with 0, yet 2 arrives: the stored argument is the one passed on.
    ca.onPoke.Invoke(0);
    EXPECT_EQ(cb.poked, 2) << "the wired target is the copy's";
    EXPECT_EQ(b.poked, 0);

    Entity* local = Instantiate(root, &holder);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->GetTransform().Position(), (Vector3{3, 10, 0})) << "local pose below the new parent";
}

}  // namespace
