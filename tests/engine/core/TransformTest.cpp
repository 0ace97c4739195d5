/*
 * Checks where entities end up in the world and how they are found again. Each test opens a
 * Testing::Harness before it creates entities, then moves, reparents or deactivates them and
 * compares the result with values worked out by hand. Poses under a parent come first, then lookup
 * by name, path and component type, and finally rectangles laid out from anchors.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// Compares axis by axis with a tolerance of 1e-4, since rotation leaves rounding residue that
// exact equality would reject.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(Transform, WorldPoseComposesDownTheHierarchy) {
    Testing::Harness h;
    auto& parent = Entity::Create("p");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = Entity::Create("c", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1, 0, 0) grows to (2, 0, 0), turns to
    // (0, 2, 0) and lands at (10, 2, 0).
    ExpectNear(child.GetTransform().Position(), {10, 2, 0}, "rotated and scaled offset");
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2}, "lossy scale");
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().Position()), {0, 0, 0}, "own origin");
    ExpectNear(parent.GetTransform().LocalToWorldMatrix().MultiplyPoint3x4({1, 0, 0}), {10, 2, 0}, "matrix");
    // The setter undoes those steps in reverse: less the parent's position (0, 4, 0), turned back
    // (4, 0, 0), halved (2, 0, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 0}, "world to local");
}

TEST(Transform, ReparentingKeepsWorldOrLocalPose) {
    Testing::Harness h;
    auto& a = Entity::Create("a");
    a.GetTransform().SetPosition({5, 5, 0});
    a.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& b = Entity::Create("b");
    b.GetTransform().SetPosition({1, 2, 0});
    b.GetTransform().SetEulerAngles({0, 0, 30});

    // Keeping the world pose rewrites the local one: (1, 2) less (5, 5) is (-4, -3), divided by
    // the scale 0.5 it is (-8, -6).
    b.SetParent(&a, true);
    ExpectNear(b.GetTransform().Position(), {1, 2, 0}, "world position kept");
    EXPECT_NEAR(b.GetTransform().EulerAngles().z, 30.0f, 1e-3f);
    ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1}, "world scale kept");

    // With false the local numbers stay, so b jumps in the world from (1, 2, 0) to (-8, -6, 0).
    b.SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), b.GetTransform().LocalPosition(), "at the root local is world");
    ExpectNear(b.GetTransform().LocalPosition(), {-8, -6, 0}, "local pose kept");
}

TEST(Transform, ZeroScaleDoesNotBreakReparenting) {
    Testing::Harness h;
    auto& flat = Entity::Create("flat");
    flat.GetTransform().SetLocalScale({0, 0, 1});
    auto& item = Entity::Create("item");
    item.GetTransform().SetPosition({3, 4, 0});
    // The parent's scale is 0 on x and y, so no local scale could reproduce the world scale of 1.
    // Dividing by it would put infinity or NaN into the pose.
    item.SetParent(&flat, true);
    EXPECT_EQ(item.GetTransform().LocalScale().x, 1.0f) << "an axis with no information keeps its scale";
    item.SetParent(nullptr, true);
    const Vector3 p = item.GetTransform().Position();
    const Vector3 s = item.GetTransform().LocalScale();
    for (float v : {p.x, p.y, p.z, s.x, s.y, s.z}) EXPECT_TRUE(std::isfinite(v));
}

TEST(Hierarchy, SiblingsFindAndCycles) {
    Testing::Harness h;
    auto& root = Entity::Create("Root");
    auto& a = Entity::Create("A", &root);
    auto& b = Entity::Create("B", &root);
    auto& deep = Entity::Create("Deep", &b);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // A negative index is clamped to the front instead of being refused, while GetChild throws
    // when its index is out of range.
    a.SetSiblingIndex(-5);
    EXPECT_EQ(a.GetSiblingIndex(), 0);
    EXPECT_THROW(root.GetChild(7), std::out_of_range);
    EXPECT_EQ(root.FindChild("B/Deep"), &deep);
    EXPECT_EQ(Entity::Find("Root/B/Deep"), &deep);
    EXPECT_EQ(Entity::Find("Deep"), &deep);
    EXPECT_EQ(Entity::FindContaining("ee"), &deep);
    root.SetParent(&deep);
    EXPECT_EQ(root.GetParent(), nullptr) << "an entity cannot go under its own child";
    EXPECT_TRUE(h.GetLog().Contains("cannot be placed under", LogKind::Error));
    // Only B is switched off. Deep drops out of the search because an ancestor is inactive.
    b.SetActive(false);
    EXPECT_EQ(Entity::Find("Deep"), nullptr) << "find sees active entities only";
}

class Marker : public Behaviour {};
// Adding a Needy also adds the types listed in its RequiredComponents tuple, here Marker.
class Needy : public Behaviour {
public:
    using RequiredComponents = std::tuple<Marker>;
};

TEST(Components, RequiredCompanionsAndFindingByType) {
    Testing::Harness h;
    auto& root = Entity::Create("root");
    auto& hidden = Entity::Create("hidden", &root);
    hidden.AddComponent<Needy>();
    EXPECT_NE(hidden.GetComponent<Marker>(), nullptr);
    hidden.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 1u);
    // The upward search starts at the entity itself, so hidden finds its own Marker.
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(true), hidden.GetComponent<Marker>());
}

TEST(RectTransform, AnchorsPivotAndSizeDelta) {
    Testing::Harness h;
    auto& canvas = Entity::Create("canvas", nullptr, true);
    auto* parent = canvas.GetRectTransform();
    parent->SetSizeDelta({800, 600});
    auto& panel = Entity::Create("panel", &canvas, true);
    auto* rect = panel.GetRectTransform();
    // Stretched horizontally with 10-unit margins, 50 high, pinned to the top.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-20, 50});
    rect->SetAnchoredPosition({0, -5});
    Rect r = rect->GetRect();
    // Size is the anchor span plus the size delta: 800 - 20 across, and 0 + 50 down because both
    // anchors sit at y = 1.
    EXPECT_FLOAT_EQ(r.width, 780);
    EXPECT_FLOAT_EQ(r.height, 50);
    auto corners = rect->GetWorldCorners();
    // The parent's top is at 300. The pivot, on the panel's top edge, hangs 5 below at 295, and
    // the bottom is 50 lower at 245.
    ExpectNear(corners[0], {-390, 245, 0}, "lower left");
    ExpectNear(corners[2], {390, 295, 0}, "upper right");
    EXPECT_NEAR(rect->OffsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rect->OffsetMax().y, -5, 1e-4f);

    parent->SetSizeDelta({1000, 600});  // the parent grows: the panel follows its anchors
    EXPECT_FLOAT_EQ(rect->GetRect().width, 980);

    rect->SetPivotKeepingPlace({0, 0});
    ExpectNear(rect->GetWorldCorners()[0], {-490, 245, 0}, "pivot change keeps the place");
}

}  // namespace
