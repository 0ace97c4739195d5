/*
 * Checks the meshes that image graphics build for filled, sliced, native-size and raw-texture
 * drawing. The tests set properties, call PopulateMesh directly and compare vertices, without
 * stepping a frame. Effects work on the finished mesh, so ModifyMesh has to follow PopulateMesh.
 * Vertices are relative to the box's centre: a 200 wide box runs from x -100 to 100.
 */
#include <gtest/gtest.h>

#include "engine/ui/Effects.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

std::shared_ptr<Sprite> Square(int size, Vector4 border = {}) {
    auto texture = std::make_shared<Texture>(size, size, "square");
    texture->Fill({255, 255, 255, 255});
    texture->Apply();
    SpriteOptions options;
    options.border = border;
    return Sprite::Create(texture, options);
}

}  // namespace

TEST(ImageFill, FillAmountCoversTheRightShareOfTheRect) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& image = Box("bar", canvas.GetEntity(), {}, {200, 100});
    image.SetSprite(Square(8));
    image.SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 0.25f},
        {Image::FillMethod::Vertical, 1, true, 0.7f, 0.7f},
        {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f},       // the diagonal halves the rect
        {Image::FillMethod::Radial90, 2, false, 1.0f, 1.0f},
        {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},    // a quarter turn from the bottom
        {Image::FillMethod::Radial360, 2, false, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 1, true, 1.0f, 1.0f},
        {Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
    };
    UiMesh mesh;
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        image.PopulateMesh(mesh);
        // One mesh serves all cases, so PopulateMesh has to replace the old geometry; otherwise
        // the 5000 of the first case and the 14000 of the second would add up. The tolerance of 1
        // compares with a full area of 20000.
        EXPECT_NEAR(mesh.Area(), c.share * 200 * 100, 1.0f) << "method " << static_cast<int>(c.method) << " origin "
                                                            << c.origin << " clockwise " << c.clockwise << " amount " << c.amount;
    }
    // Where a fill starts: horizontal from the right covers the right end only.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(1);
    image.SetFillAmount(0.25f);
    image.PopulateMesh(mesh);
    // A quarter of 200 is 50, so the filled strip runs from x 50 to 100; the small slack absorbs
    // rounding.
    for (const RenderVertex& v : mesh.Vertices()) EXPECT_GE(v.position.x, 50.0f - 0.01f);
    image.SetFillAmount(3.0f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST(ImageSliced, BordersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& panel = Box("panel", canvas.GetEntity(), {}, {200, 100});
    panel.SetSprite(Square(30, {10, 10, 10, 10}));
    panel.SetType(Image::Type::Sliced);
    UiMesh mesh;
    panel.PopulateMesh(mesh);
    ASSERT_EQ(mesh.Vertices().size(), 36u) << "nine quads";
    // A set folds the x values shared by neighbouring quads, which leaves the distinct column
    // edges. The comparison is exact, so the sizes here are chosen to give whole numbers.
    std::set<float> xs;
    for (const RenderVertex& v : mesh.Vertices()) xs.insert(v.position.x);
    EXPECT_EQ(xs, (std::set<float>{-100, -90, 90, 100}));
    panel.GetRectTransform().SetSizeDelta({10, 100});  // narrower than both borders
    panel.PopulateMesh(mesh);
    xs.clear();
    for (const RenderVertex& v : mesh.Vertices()) xs.insert(v.position.x);
    // The two borders ask for 20 units in a width of 10, so both scale by 10 / 20 to 5 and meet at
    // x 0, leaving the centre column no width.
    EXPECT_EQ(xs, (std::set<float>{-5, 0, 5}));
    panel.GetRectTransform().SetSizeDelta({200, 100});
    panel.SetFillCenter(false);
    panel.PopulateMesh(mesh);
    EXPECT_EQ(mesh.Vertices().size(), 32u) << "a frame without its middle";
}

TEST(ImageTest, NativeSizeFollowsPixelsPerUnitAndEffectsDrawBehind) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& icon = Box("icon", canvas.GetEntity(), {}, {10, 10});
    auto texture = std::make_shared<Texture>(64, 32, "icon");
    SpriteOptions options;
    options.pixelsPerUnit = 200;  // twice the canvas's reference: half size
    icon.SetSprite(Sprite::Create(texture, options));
    icon.SetNativeSize();
    // 64 x 32 texels times 100 / 200 gives 32 x 16.
    EXPECT_EQ(icon.GetRectTransform().SizeDelta(), Vector2(32, 16));

    Shadow& shadow = icon.GetEntity().AddComponent<Shadow>();
    shadow.SetEffectDistance({3, -3});
    UiMesh mesh;
    icon.PopulateMesh(mesh);
    shadow.ModifyMesh(mesh);
    // Two quads at six indices each: 0 to 5 belong to the shadow and 6 to 11 to the graphic, so
    // drawing in index order puts the shadow behind.
    ASSERT_EQ(mesh.Indices().size(), 12u);
    const RenderVertex& first = mesh.Vertices()[mesh.Indices()[0]];
    const RenderVertex& last = mesh.Vertices()[mesh.Indices()[6]];
    EXPECT_EQ(first.position.x, -16 + 3.0f) << "the shadow copy comes first";
    EXPECT_EQ(first.color.a, 128);
    EXPECT_EQ(last.position.x, -16.0f);
    EXPECT_EQ(last.color, Color32(255, 255, 255, 255));
    // An outline that sits on no entity can still modify a mesh; five quads of six indices make
    // 30.
    Outline outline;
    UiMesh once;
    icon.PopulateMesh(once);
    outline.ModifyMesh(once);
    EXPECT_EQ(once.Indices().size(), 30u) << "four copies and the graphic";
}

TEST(RawImageTest, DrawsTheChosenPartOfItsTexture) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    RawImage& raw = Child("raw", canvas.GetEntity(), {}, {10, 10}).AddComponent<RawImage>();
    raw.SetTexture(std::make_shared<Texture>(40, 20, "photo"));
    raw.SetUvRect({0.5f, 0, 0.5f, 1});
    // The native size counts just the texels inside the uv rect: half of 40 by all of 20.
    raw.SetNativeSize();
    EXPECT_EQ(raw.GetRectTransform().SizeDelta(), Vector2(20, 20));
    UiMesh mesh;
    raw.PopulateMesh(mesh);
    ASSERT_EQ(mesh.Parts().size(), 1u);
    EXPECT_EQ(mesh.Parts()[0].texture, raw.GetTexture().get());
    // Vertex 0 is the lower left corner of the uv rect and vertex 2 the opposite one, at 0.5 + 0.5
    // across and 0 + 1 up.
    EXPECT_EQ(mesh.Vertices()[0].uv, Vector2(0.5f, 0));
    EXPECT_EQ(mesh.Vertices()[2].uv, Vector2(1, 1));
}
