/*
 * Checks point hits on a pointer shape under a moved, turned, scaled or flattened transform,
 * reusing one entity and one shape component for each case.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/input/PointerShape2D.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

TEST(PointerShape2D, HitsFollowTheWholeTransformEvenFlatOnes) {
    Testing::Harness h;
    auto& e = Entity::Create("shape");
    auto& shape = e.AddComponent<PointerShape2D>();
    struct Case {
        const char* what;
        Vector3 position, euler, scale;
        std::function<void()> set;
        Vector3 inside, outside;
    };
    // The points lie close to an edge on either side. The turned 2x2 box reaches 1.41 up the y
    // axis, so (0, 1.3) is inside, while (0.9, 0.9) lies 1.27 out along a side's normal, past the
    // half size of 1.
    const Case cases[] = {
        {"box moved", {3, 1, 0}, {}, {1, 1, 1}, [&] { shape.SetBox({2, 1}); }, {3.9f, 1.4f, 0}, {4.1f, 1, 0}},
        {"box turned 45 degrees", {}, {0, 0, 45}, {1, 1, 1}, [&] { shape.SetBox({2, 2}); }, {0, 1.3f, 0}, {0.9f, 0.9f, 0}},
        {"box scaled flat (z scale 0)", {}, {}, {2, 1, 0}, [&] { shape.SetBox({1, 1}); }, {0.9f, 0, 0}, {0, 0.6f, 0}},
        {"circle with offset", {1, 0, 0}, {}, {1, 1, 1}, [&] { shape.SetCircle(0.5f, {1, 0}); }, {2.4f, 0, 0}, {1.4f, 0, 0}},
        {"polygon (a triangle)", {}, {}, {1, 1, 1}, [&] { shape.SetPolygons({{{0, 0}, {2, 0}, {0, 2}}}); }, {0.5f, 0.5f, 0}, {1.2f, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.GetTransform().SetPosition(c.position);
        e.GetTransform().SetEulerAngles(c.euler);
        e.GetTransform().SetLocalScale(c.scale);
        // Replaces the outline that the previous case left on the shared shape.
        c.set();
        EXPECT_TRUE(shape.ContainsWorld(c.inside));
        EXPECT_FALSE(shape.ContainsWorld(c.outside));
    }
}

}  // namespace
