/*
 * Renders small scenes and reads single pixels to find out which of several overlapping things is
 * drawn on top: overlay, camera, nested and world canvases, sprites and a skeleton. The screen is
 * 320x240, so a box placed at zero on a canvas is centred on pixel (160, 120). A change to the
 * scene is followed by a harness step before pixels are read again. The last two tests also
 * compare the raycast results with the picture, since what is seen in front should be what is hit.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

Camera& MakeCamera() {
    Entity& cam = Entity::Create("Main Camera");
    // Ten units back, the camera has the sprites and the world canvas at z 0 in front of it.
    cam.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    // Black makes a pixel where nothing was drawn easy to tell from the coloured shapes.
    camera.SetBackgroundColor(Color::Black());
    return camera;
}

// With 10 units over 240 pixels a unit is 24 pixels, so the sprite is 96 pixels wide and covers x
// 112..208 and y 72..168.
SpriteRenderer& SolidSprite(Color32 color, int order) {
    auto texture = std::make_shared<Texture>(4, 4);
    texture->Fill(color);
    texture->Apply();
    SpriteOptions options;
    options.pixelsPerUnit = 1;  // 4 world units: the camera's whole view height is 10
    Entity& e = Entity::Create("sprite");
    auto& r = e.AddComponent<SpriteRenderer>();
    r.SetSprite(Sprite::Create(texture, options));
    r.SetSortingOrder(order);
    return r;
}

}  // namespace

TEST(CanvasDrawing, OverlaysDrawOverCamerasBySortOrder) {
    UiScene scene;
    MakeCamera();
    SolidSprite({0, 0, 255, 255}, 1000);
    Canvas& front = scene.MakeCanvas("front", 2);
    Canvas& back = scene.MakeCanvas("back", 1);
    // Red covers x 130..190 and green x 110..210, y 100..140. So (160, 120) lies in both, (120,
    // 120) in green alone, and (160, 80) in neither but still on the sprite.
    Box("red", front.GetEntity(), {}, {60, 60}, Color::Red());
    Box("green", back.GetEntity(), {}, {100, 40}, Color::Green());
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {255, 0, 0, 255})) << "sort order 2 over 1, whatever the creation order";
    EXPECT_TRUE(Near(scene.Pixel(120, 120), {0, 255, 0, 255})) << "overlay over the sprite of order 1000";
    EXPECT_TRUE(Near(scene.Pixel(160, 80), {0, 0, 255, 255})) << "the sprite where no canvas draws";
    front.SetSortOrder(0);
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 255, 0, 255}));

    // Canvas groups fade whole branches; colours past 1 are clamped when drawn.
    back.GetEntity().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Clamped to 1 and drawn at alpha 0.5, green gives 128 over half of the blue. Without the
    // clamp, 4 x 0.5 would fill the channel to 255.
    back.GetEntity().FindChild("green")->GetComponent<Image>()->SetColor({0, 4, 0, 1});
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(120, 120), {0, 128, 128, 255}, 12)) << "half green over the blue sprite";
}

TEST(CanvasDrawing, CameraCanvasSortsAmongSpritesAndSkeletonsDrawInHierarchyOrder) {
    UiScene scene;
    Camera& camera = MakeCamera();
    SolidSprite({0, 0, 255, 255}, 10);
    Canvas& canvas = scene.MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(5);
    canvas.SetSortOrder(5);
    Box("panel", canvas.GetEntity(), {}, {200, 200}, Color::Green());
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 0, 255, 255})) << "sprite order 10 over canvas order 5";
    // The panel covers x 60..260 but the sprite starts at 112, so nothing competes here.
    EXPECT_TRUE(Near(scene.Pixel(80, 120), {0, 255, 0, 255}));
    canvas.SetSortOrder(20);
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 255, 0, 255}));

    // A UI skeleton (one untextured 40x40 box) between two images of the same canvas.
    std::vector<DataError> errors;
    ReadContext context("box.skeleton.json", errors);
    auto data = SkeletonData::FromJson(Json::parse(R"({"name": "box", "bones": [{"name": "root"}],
        "slots": [{"name": "box", "bone": "root", "attachment": "box"}],
        "skins": {"default": {"box": {"box": {"type": "region", "image": "", "width": 40, "height": 40}}}}})"),
                                       "box", context);
    // The message looks into the error list only when it has an entry, as indexing an empty vector
    // is undefined.
    ASSERT_TRUE(data) << (errors.empty() ? "" : errors[0].message);
    // Centred on pixel x 100, the 40-unit box spans 80..120. It is drawn larger than this 10x10
    // rect, so the rect does not clip it.
    Entity& figure = Child("figure", canvas.GetEntity(), {-60, 0}, {10, 10});
    figure.AddComponent<SkeletonGraphic>().SetData(data);
    // It spans x 70..90 and overlaps the skeleton's left part. Being added later makes it a later
    // sibling, which is what puts it on top.
    Box("cover", canvas.GetEntity(), {-80, 0}, {20, 20}, Color::Red());
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(100, 120), {255, 255, 255, 255})) << "the skeleton over the panel before it";
    EXPECT_TRUE(Near(scene.Pixel(80, 120), {255, 0, 0, 255})) << "and under the image after it";
    EXPECT_TRUE(Near(scene.Pixel(130, 120), {0, 255, 0, 255}));
}

TEST(CanvasDrawing, NestedCanvasesThatOverrideSortingDrawAndTakeHitsByTheirOwnOrder) {
    UiScene scene;
    MakeCamera();
    Canvas& a = scene.MakeCanvas("a", 0);
    Canvas& b = scene.MakeCanvas("b", 5);
    Box("bPanel", b.GetEntity(), {}, {200, 200}, Color::Green());
    Entity& popupRoot = Child("popup", a.GetEntity(), {}, {80, 80});
    Canvas& popup = popupRoot.AddComponent<Canvas>();
    Box("popupPanel", popupRoot, {}, {80, 80}, Color::Red());
    Box("aPanel", a.GetEntity(), {-60, 0}, {40, 40}, Color::Blue());
    scene.harness.Step();
    // Gives the name of the frontmost hit, or "none", so that a miss fails with a readable message
    // instead of reading an empty list.
    auto top = [&](Vector2 p) {
        auto hits = scene.events->RaycastAll(p);
        return hits.empty() ? std::string("none") : hits.front().entity->GetName();
    };
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 255, 0, 255})) << "without overriding, the popup is part of a (0)";
    EXPECT_EQ(top({160, 120}), "bPanel");

    // The order set next counts against other canvases only because the popup overrides sorting;
    // before this it drew at the order of its parent canvas.
    popup.SetOverrideSorting(true);
    popup.SetSortOrder(10);
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {255, 0, 0, 255})) << "the popup draws with order 10, over b (5)";
    EXPECT_TRUE(Near(scene.Pixel(100, 120), {0, 255, 0, 255})) << "the rest of a stays under b";
    popupRoot.AddComponent<GraphicRaycaster>();
    EXPECT_EQ(top({160, 120}), "popupPanel") << "its own raycaster answers with its own order";
    EXPECT_EQ(top({100, 120}), "bPanel");
}

TEST(CanvasDrawing, WorldCanvasIsARectInTheSceneSeenByTheCamera) {
    UiScene scene;
    MakeCamera();
    Canvas& canvas = scene.MakeCanvas("sign");
    canvas.SetRenderMode(RenderMode::WorldSpace);
    RectTransform& rect = *canvas.GetEntity().GetRectTransform();
    rect.SetSizeDelta({200, 100});
    rect.SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 world units
    rect.SetPosition({2, 0, 0});
    Image& board = Box("board", canvas.GetEntity(), {}, {200, 100}, Color::Green());
    // A rect's size is the anchored span plus the size delta. With the anchors stretched, the old
    // 200x100 delta would double the board, so it is set to zero below.
    board.GetRectTransform().SetAnchorMin({0, 0});
    board.GetRectTransform().SetAnchorMax({1, 1});
    board.GetRectTransform().SetSizeDelta({0, 0});
    scene.harness.Step();
    // World (2, 0) is screen (208, 120); the board is 48 x 24 pixels around it.
    EXPECT_TRUE(Near(scene.Pixel(208, 120), {0, 255, 0, 255}));
    // The board spans x 184..232 and y 108..132, so this point is just inside a corner and the
    // next one is 4 pixels past the right edge.
    EXPECT_TRUE(Near(scene.Pixel(230, 130), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(236, 120), {0, 0, 0, 255}));
    EXPECT_EQ(rect.GetRect().width, 200.0f) << "a world canvas keeps its own size";
    // The hit test must agree with the drawn edge, so it uses the same inside and outside x
    // positions.
    auto hits = scene.events->RaycastAll({230, 130});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().entity->GetName(), "board");
    EXPECT_TRUE(scene.events->RaycastAll({236, 120}).empty());
}
