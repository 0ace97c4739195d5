/*
 * Checks the order in which sprites are drawn, back to front. The table test sets up a harness and
 * a camera per case, asks each renderer for its sort key and sorts with DrawsBefore, so it needs
 * no picture. The last test draws two overlapping sprites and reads pixels to confirm that drawing
 * obeys the same order. The list of sorting layers is global, so the tests that replace it put
 * back the single Default layer at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

struct Item {
    const char* name;
    const char* layer;
    int order;
    Vector3 position;
    const char* group = nullptr;  // entity name of the sorting group parent
};

struct Group {
    const char* name;
    const char* layer;
    int order;
    Vector3 position;
};

struct Case {
    const char* what;
    std::vector<Group> groups;
    std::vector<Item> items;
    TransparencySortMode mode;
    Vector3 axis;
    std::vector<std::string> expected;  // back to front
};

// Takes each key once, then sorts the pairs. The sort is stable, so renderers whose keys tie keep
// the order of the input, which is their order of creation in the table test.
std::vector<std::string> DrawOrder(Camera& camera, const std::vector<SpriteRenderer*>& renderers) {
    std::vector<std::pair<SortKey, std::string>> keyed;
    for (auto* r : renderers) keyed.push_back({r->MakeSortKey(camera), r->GetEntity().GetName()});
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return DrawsBefore(a.first, b.first); });
    std::vector<std::string> names;
    for (auto& [key, name] : keyed) names.push_back(name);
    return names;
}

TEST(SortOrder, LayersOrdersGroupsAndAxesDecideTheDrawOrder) {
    // The list runs from back to front: Background draws first, Front last.
    SortingLayers::Set({"Background", "Default", "Characters", "Front"});
    // The camera stands at z -10, so near is 9 away, the ties 10 and far 15, and the farthest
    // draws first. With the axis (0, 1, 0) the heights 3, 0 and -2 decide. In the group case G's
    // order 5 puts both children between out4 and out6; their own layers, Background and Front,
    // count only against each other.
    const Case cases[] = {
        {"layer beats order",
         {},
         {{"front", "Front", -5, {}}, {"back", "Background", 50, {}}, {"mid", "Default", 0, {}}},
         TransparencySortMode::Default, {}, {"back", "mid", "front"}},
        {"order within a layer",
         {},
         {{"b", "Characters", 2, {}}, {"a", "Characters", 1, {}}, {"c", "Characters", 3, {}}},
         TransparencySortMode::Default, {}, {"a", "b", "c"}},
        {"equal order: further along the camera axis first, then creation",
         {},
         {{"near", "Default", 0, {0, 0, -1}}, {"far", "Default", 0, {0, 0, 5}}, {"tie1", "Default", 0, {}},
          {"tie2", "Default", 0, {}}},
         TransparencySortMode::Default, {}, {"far", "tie1", "tie2", "near"}},
        {"custom axis (0,1,0): higher up draws first",
         {},
         {{"low", "Default", 0, {0, -2, 0}}, {"high", "Default", 0, {0, 3, 0}}, {"mid", "Default", 0, {0, 0, 0}}},
         TransparencySortMode::CustomAxis, {0, 1, 0}, {"high", "mid", "low"}},
        {"a group sorts as one at its own place",
         {{"G", "Default", 5, {}}},
         {{"in-hi", "Front", 100, {}, "G"}, {"in-lo", "Background", 0, {}, "G"}, {"out6", "Default", 6, {}},
          {"out4", "Default", 4, {}}},
         TransparencySortMode::Default, {}, {"out4", "in-lo", "in-hi", "out6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::Harness h;
        auto& camEntity = Entity::Create("Main Camera");
        camEntity.GetTransform().SetPosition({0, 0, -10});
        Camera& camera = camEntity.AddComponent<Camera>();
        camera.SetTransparencySortMode(c.mode);
        camera.SetTransparencySortAxis(c.axis);
        std::vector<SpriteRenderer*> renderers;
        for (const Group& g : c.groups) {
            auto& e = Entity::Create(g.name);
            e.GetTransform().SetPosition(g.position);
            auto& group = e.AddComponent<SortingGroup>();
            group.SetSortingLayerName(g.layer);
            group.SetSortingOrder(g.order);
        }
        auto sprite = SolidSprite({255, 255, 255, 255});
        for (const Item& item : c.items) {
            // The parent is looked up by name, so the groups have to be created before the items.
            Entity* parent = item.group ? Entity::Find(item.group) : nullptr;
            auto& r = AddSprite(item.name, sprite, item.position, item.order, parent);
            r.SetSortingLayerName(item.layer);
            renderers.push_back(&r);
        }
        EXPECT_EQ(DrawOrder(camera, renderers), c.expected);
    }
    SortingLayers::Set({"Default"});
}

TEST(SortOrder, UnknownLayerWarnsAndDrawsOnDefault) {
    Testing::Harness h;
    // Default has index 1 here, which shows that the fallback goes by name and not to the first
    // layer.
    SortingLayers::Set({"Back", "Default"});
    auto& r = AddSprite("x", SolidSprite({255, 0, 0, 255}), {});
    r.SetSortingLayerName("Nope");
    EXPECT_TRUE(h.GetLog().Contains("unknown sorting layer 'Nope'", LogKind::Warning));
    EXPECT_EQ(r.SortingLayerIndex(), 1);
    SortingLayers::Set({"Default"});
}

TEST(SortOrder, TheDrawnPictureFollowsTheOrderNotTheCreation) {
    Scene2D scene;
    // Created red first but ordered above green: red must be on top where they overlap.
    AddSprite("red", SolidSprite({255, 0, 0, 255}), {0, 0, 0}, 2);
    AddSprite("green", SolidSprite({0, 255, 0, 255}), {0.5f, 0, 0}, 1);
    scene.harness.Step();
    // Red is centred on column 160 and green, half a unit to the right, on 172. Column 165 lies in
    // both, 180 is past red's right edge and 150 is before green's left edge.
    EXPECT_TRUE(Near(scene.Pixel(165, 120), {255, 0, 0, 255}));  // overlap
    EXPECT_TRUE(Near(scene.Pixel(180, 120), {0, 255, 0, 255}));  // green only
    EXPECT_TRUE(Near(scene.Pixel(150, 120), {255, 0, 0, 255}));  // red only
    EXPECT_TRUE(Near(scene.Pixel(10, 10), {0, 0, 0, 255}));      // background
}

}  // namespace
