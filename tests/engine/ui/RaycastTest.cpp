/*
 * Checks which object a screen point hits and which one receives the click when canvases, sprites,
 * masks and canvas groups overlap. The tests place boxes around the screen centre (160, 120), so a
 * box 100 wide spans x 110 to 210. They step once to bring the layout up to date, then query
 * through TopHit or send input through the driver. Later changes to sort order, groups or the
 * alpha threshold are queried without another step, so they must act at once.
 */
#include <gtest/gtest.h>

#include "engine/input/ColliderRaycaster.h"
#include "engine/input/PointerShape2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

class TapCounter : public Behaviour, public IPointerClickHandler {
public:
    int taps = 0;
    void OnPointerClick(PointerEventData&) override { ++taps; }
};

// A 2D camera (one world unit is 24 pixels on 320x240) with a shape raycaster.
Camera& MakeCamera() {
    Entity& cam = Entity::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    cam.AddComponent<ColliderRaycaster>();
    return camera;
}

// The hit box is 2 x 2 world units, 48 pixels with this camera, so a sprite at the origin spans x
// 136 to 184.
TapCounter& MakeSprite(const std::string& name, Vector3 position, int order) {
    Entity& e = Entity::Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<PointerShape2D>().SetBox({2, 2});
    e.AddComponent<SpriteRenderer>().SetSortingOrder(order);
    return e.AddComponent<TapCounter>();
}

// Relies on RaycastAll putting the topmost hit first. An empty result becomes a word, so that a
// miss can be compared like a name.
std::string TopHit(UiScene& scene, Vector2 point) {
    auto hits = scene.events->RaycastAll(point);
    return hits.empty() ? std::string("none") : hits.front().entity->GetName();
}

}  // namespace

TEST(GraphicRaycast, OverlayUiIsHitBeforeSpritesBelowIt) {
    UiScene scene;
    MakeCamera();
    TapCounter& sprite = MakeSprite("sprite", {0, 0, 0}, 100);
    Canvas& canvas = scene.MakeCanvas();
    // The button covers x 120 to 160, so 150 lies on both and 175 on the sprite alone. The
    // sprite's order of 100 does not lift it over an overlay canvas.
    Button& button = Box("button", canvas.GetEntity(), {-20, 0}, {40, 40}).GetEntity().AddComponent<Button>();
    int clicks = 0;
    button.onClick_.AddListener([&] { ++clicks; });
    scene.harness.Step();

    scene.driver.Tap({150, 120});  // over both
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sprite.taps, 0) << "the sprite under the button does not get the tap";
    scene.driver.Tap({175, 120});  // over the sprite only
    EXPECT_EQ(sprite.taps, 1);
    EXPECT_EQ(clicks, 1);

    scene.driver.Click({150, 120});
    EXPECT_EQ(clicks, 2);
    Input::InjectMouseMove({150, 120});
    scene.harness.Step();
    EXPECT_TRUE(scene.events->IsPointerOverUI(-1));
    Input::InjectMouseMove({175, 120});
    scene.harness.Step();
    // The id -1 is the mouse pointer here. The sprite under it does not count as UI.
    EXPECT_FALSE(scene.events->IsPointerOverUI(-1));
}

TEST(GraphicRaycast, SortOrderThenHierarchyDecideWhatIsOnTop) {
    UiScene scene;
    Canvas& low = scene.MakeCanvas("low", 0);
    Canvas& high = scene.MakeCanvas("high", 5);
    Box("lowBack", low.GetEntity(), {}, {100, 100});
    Box("lowFront", low.GetEntity(), {}, {60, 60});  // later sibling: drawn over lowBack
    // Spans x 180 to 240 and overlaps lowFront's 130 to 190, so both compete for the point at 185.
    Box("highPanel", high.GetEntity(), {50, 0}, {60, 60});
    scene.harness.Step();
    EXPECT_EQ(TopHit(scene, {160, 120}), "lowFront");
    EXPECT_EQ(TopHit(scene, {120, 120}), "lowBack");
    EXPECT_EQ(TopHit(scene, {185, 120}), "highPanel") << "higher sort order wins over a later sibling elsewhere";
    high.SetSortOrder(-1);
    EXPECT_EQ(TopHit(scene, {185, 120}), "lowFront");

    // A graphic that takes no raycasts is looked through.
    low.GetEntity().FindChild("lowFront")->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(scene, {160, 120}), "lowBack");
}

TEST(GraphicRaycast, MasksClipHitsToTheirRect) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Box("back", canvas.GetEntity(), {}, {300, 200});
    for (bool rectMask : {false, true}) {
        Entity& view = Child(rectMask ? "rectView" : "maskView", canvas.GetEntity(), {}, {100, 100});
        if (rectMask) {
            view.AddComponent<RectMask2D>();
        } else {
            // Not a target itself, so the mask's own image cannot take the hits that content or
            // back should get.
            view.AddComponent<Image>().SetRaycastTarget(false);
            view.AddComponent<Mask>().SetShowMaskGraphic(false);
        }
        Box("content", view, {0, 0}, {200, 40});  // sticks out 50 px each side
        scene.harness.Step();
        EXPECT_EQ(TopHit(scene, {160, 120}), "content") << rectMask;
        // The content reaches from x 60 to 260 and the mask from 110 to 210, so 80 lies on the
        // content but outside the mask.
        EXPECT_EQ(TopHit(scene, {80, 120}), "back") << "outside the mask, the content is not there";
        // Switched off before the second pass, where this content would overlap that of the new
        // view.
        view.SetActive(false);
    }
}

// A frame drawn around the window of its mask: outside the rect only, hits and pixels alike.
class OutsideImage : public Image {
public:
    bool DrawsOutsideMask() const override { return true; }
};

TEST(GraphicRaycast, AGraphicClippedTheOtherWayShowsAndIsHitOnlyOutsideItsMask) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Box("back", canvas.GetEntity(), {}, {300, 200}, Color::Black());
    Entity& view = Child("window", canvas.GetEntity(), {}, {100, 100});
    view.AddComponent<RectMask2D>();
    // Spans x 60 to 260 around a window from 110 to 210: 160 is in the window, 80 on the frame,
    // and 20 beyond the frame but still on back.
    auto& frame = Child("frame", view, {0, 0}, {200, 160}).AddComponent<OutsideImage>();
    frame.SetColor(Color::Red());
    scene.harness.Step();
    EXPECT_EQ(TopHit(scene, {160, 120}), "back") << "the window stays clear";
    EXPECT_EQ(TopHit(scene, {80, 120}), "frame");
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(80, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(20, 120), {0, 0, 0, 255})) << "and the frame ends at its own rect";
}

TEST(GraphicRaycast, CanvasGroupsBlockHitsOrInteraction) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Box("behind", canvas.GetEntity(), {}, {200, 200});
    Entity& panel = Child("panel", canvas.GetEntity(), {}, {100, 100});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = Box("button", panel, {}, {80, 40}).GetEntity().AddComponent<Button>();
    int clicks = 0;
    button.onClick_.AddListener([&] { ++clicks; });
    scene.harness.Step();

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(scene, {160, 120}), "behind");
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    EXPECT_EQ(TopHit(scene, {160, 120}), "button") << "not interactable still blocks";
    // The button takes the hit but ignores the tap, and its Disabled state comes from the panel's
    // group, not from a setting of its own.
    scene.driver.Tap({160, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    // A nested group that ignores its parents brings interaction back.
    CanvasGroup& own = button.GetEntity().AddComponent<CanvasGroup>();
    // This group's own interactable flag was left alone, and with the parents ignored it is the
    // one that counts.
    own.SetIgnoreParentGroups(true);
    scene.driver.Tap({160, 120});
    EXPECT_EQ(clicks, 1);
}

TEST(GraphicRaycast, TransparentCornersOfARoundButtonAreNotHit) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Box("behind", canvas.GetEntity(), {}, {200, 200});
    auto texture = std::make_shared<Texture>(20, 20, "disc");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Texels run from 0 to 19, so the middle is 9.5. Texel (1, 1) gives 8.5 * 8.5 twice,
            // 144.5, which is over 100 and so transparent.
            const float dx = x - 9.5f, dy = y - 9.5f;
            texture->SetPixel(x, y, dx * dx + dy * dy <= 100 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
        }
    texture->Apply();
    Image& round = Box("round", canvas.GetEntity(), {}, {100, 100});
    round.SetSprite(Sprite::Create(texture));
    scene.harness.Step();
    EXPECT_EQ(TopHit(scene, {115, 75}), "round") << "without a threshold the whole rect takes hits";
    round.SetAlphaHitTestMinimumThreshold(0.5f);
    // The box starts at (110, 70), so this point is 5 pixels in from its lower left corner. That
    // maps to texel (1, 1), whose alpha of 0 is under the threshold.
    EXPECT_EQ(TopHit(scene, {115, 75}), "behind");
    EXPECT_EQ(TopHit(scene, {160, 120}), "round");
}

TEST(GraphicRaycast, CameraCanvasSortsWithSpritesByOrder) {
    UiScene scene;
    Camera& camera = MakeCamera();
    MakeSprite("sprite", {0, 0, 0}, 10);
    Canvas& canvas = scene.MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // Puts the canvas 5 units from the camera, nearer than the sprite at 10, and yet the sprite
    // wins the first check: order decides, not depth.
    canvas.SetPlaneDistance(5);
    canvas.SetSortOrder(5);
    Box("panel", canvas.GetEntity(), {}, {100, 100});
    scene.harness.Step();
    EXPECT_EQ(TopHit(scene, {160, 120}), "sprite") << "sprite order 10 is over canvas order 5";
    canvas.SetSortOrder(20);
    EXPECT_EQ(TopHit(scene, {160, 120}), "panel");
    EXPECT_EQ(canvas.PixelRect(), Rect(0, 0, 320, 240));
    // The canvas fills the camera's view: 100 canvas units are 100 pixels, as on an overlay.
    EXPECT_EQ(TopHit(scene, {208, 120}), "panel");
    // The panel ends at x 210 and the sprite at 184, so 208 and 212 lie just either side of the
    // panel's edge.
    EXPECT_EQ(TopHit(scene, {212, 120}), "none");
}
