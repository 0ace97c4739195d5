/*
 * Steps a Scene2D frame by frame and checks the renderer's counters for the last frame together
 * with single screen pixels. The first group of tests looks at how sprites, and quads from other
 * render sources, are sorted and joined into draw calls. The second looks at when a texture is
 * made for a sprite's drawn size or tint, and compares blended colours with values worked out in
 * the test. A change to a sprite shows in counters and pixels only after another Step. The pixel
 * positions follow from 24 pixels per unit with the world origin at (160, 120).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

TEST(Batching, TwoThousandSpritesOfOneTextureDrawInOneCall) {
    Scene2D scene;
    auto sprite = SolidSprite({200, 200, 200, 255}, 8, 8);
    // A grid of 50 by 40 between x -6 and 6.25 and y -4 and 3.8, which fits the view of about 13.3
    // by 10 units, so none is culled and all 2000 count as items. The seven sorting orders
    // reshuffle the sprites but, with one shared texture, give no reason to break the batch.
    for (int i = 0; i < 2000; ++i)
        AddSprite("s", sprite, {-6.0f + (i % 50) * 0.25f, -4.0f + (i / 50) * 0.2f, 0}, i % 7);
    scene.harness.Step();
    const RenderStats& batched = scene.display->GetRenderSystem().LastFrameStats();
    EXPECT_EQ(batched.items, 2000);
    EXPECT_LE(batched.drawCalls, 2);

    scene.display->GetRenderSystem().SetBatching(false);
    scene.harness.Step();
    EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().drawCalls, 2000);
}

TEST(Batching, ABatchBreaksWhereTheTextureChangesInDrawOrder) {
    Scene2D scene;
    auto a = SolidSprite({255, 0, 0, 255});
    auto b = SolidSprite({0, 0, 255, 255});
    // Order a, a, b, a: three runs of one texture each.
    AddSprite("a1", a, {-2, 0, 0}, 0);
    AddSprite("a2", a, {-1, 0, 0}, 1);
    AddSprite("b", b, {0, 0, 0}, 2);
    // Shares its texture with a1 and a2 but cannot join their call: b has to be drawn in between,
    // and merging across it would change what covers what.
    AddSprite("a3", a, {1, 0, 0}, 3);
    scene.harness.Step();
    EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().drawCalls, 3);
}

TEST(Batching, AClearSpriteIsNotDrawnYetStaysVisible) {
    Scene2D scene;
    auto a = SolidSprite({255, 0, 0, 255});
    AddSprite("a1", a, {-1, 0, 0}, 0);
    auto& clear = AddSprite("clear", SolidSprite({0, 0, 255, 255}), {0, 0, 0}, 1);
    clear.SetColor({1, 1, 1, 0});
    AddSprite("a2", a, {1, 0, 0}, 2);
    scene.harness.Step();
    const RenderStats& stats = scene.display->GetRenderSystem().LastFrameStats();
    // The clear sprite still counts as an item; it is left out later, when the draw calls are
    // made.
    EXPECT_EQ(stats.items, 3);
    EXPECT_EQ(stats.drawCalls, 1) << "the clear one between them neither draws nor breaks the batch";
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 0, 0, 255}));
    EXPECT_TRUE(clear.IsVisible());
    clear.SetColor({1, 1, 1, 0.5f});
    scene.harness.Step();
    // At half alpha the blue sprite is drawn again and splits the two red ones, giving red, blue,
    // red. Its 255 at half strength over black gives 128.
    EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().drawCalls, 3);
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {0, 0, 128, 255}));
}

TEST(Batching, CulledAndHiddenRenderersAreNotDrawn) {
    Scene2D scene;
    auto sprite = SolidSprite({255, 255, 255, 255});
    AddSprite("seen", sprite, {0, 0, 0});
    // The view reaches about 6.7 units to each side, so x = 100 is far outside it.
    AddSprite("far away", sprite, {100, 0, 0});
    AddSprite("disabled", sprite, {1, 0, 0}).SetEnabled(false);
    auto& layered = AddSprite("other layer", sprite, {-1, 0, 0});
    layered.GetEntity().SetLayer(5);
    // Clears bit 5 alone, so the other layers still pass. Of the four sprites one is too far away,
    // one disabled and one masked out.
    scene.camera->SetCullingMask(~(1u << 5));
    scene.harness.Step();
    EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().items, 1);
}

// A source outside the Renderer family (a UI canvas, a skeleton) lands in the same sorted list.
struct QuadSource : IRenderSource {
    int order = 0;
    Color32 color;
    bool overlay = false;
    void Emit(RenderQueue& queue, float x0, float y0, float x1, float y1) {
        DrawItem item;
        // Group keys equal the item's own keys, so the quad is sorted by its order like a sprite
        // that belongs to no group.
        item.key.layer = item.key.groupLayer = 0;
        item.key.order = item.key.groupOrder = order;
        // Corners run counter-clockwise from the lower left, as neighbours around the quad. The
        // texture coordinates stay at their defaults, so the colour alone decides the result.
        RenderVertex v[4] = {{{x0, y0, 0}, color, {}}, {{x1, y0, 0}, color, {}}, {{x1, y1, 0}, color, {}}, {{x0, y1, 0}, color, {}}};
        queue.SubmitQuad(item, v);
    }
    // `overlay` picks which of the two collect calls answers, so one object never emits twice in a
    // frame. Here the corners are world units, a square of 2 by 2 around the origin; in the
    // overlay call the same kind of numbers are screen pixels.
    void CollectForCamera(const Camera&, RenderQueue& queue) override {
        if (!overlay) Emit(queue, -1, -1, 1, 1);
    }
    void CollectOverlay(int, int, RenderQueue& queue) override {
        if (overlay) Emit(queue, 0, 0, 20, 20);
    }
};

TEST(Batching, RenderSourcesSortAmongSpritesAndOverlaysDrawOnTop) {
    Scene2D scene;
    AddSprite("below", SolidSprite({255, 0, 0, 255}, 16, 16), {0, 0, 0}, 0);
    AddSprite("above", SolidSprite({0, 255, 0, 255}, 16, 16), {0.8f, 0, 0}, 10);
    QuadSource world;
    world.order = 5;
    world.color = {0, 0, 255, 255};
    QuadSource overlay;
    overlay.overlay = true;
    overlay.color = {255, 255, 0, 255};
    IRenderSource::Register(&world);
    IRenderSource::Register(&overlay);
    scene.harness.Step();
    // The renderer holds plain pointers to objects on this test's stack, so both must be
    // unregistered before the function returns. The checks come afterwards, on the frame already
    // drawn.
    IRenderSource::Unregister(&world);
    IRenderSource::Unregister(&overlay);
    EXPECT_TRUE(Near(scene.Pixel(150, 120), {0, 0, 255, 255})) << "source (order 5) over the order-0 sprite";
    // Pixel 182 is world x = 22 / 24, about 0.92. That is inside both the source, which ends at 1,
    // and the green sprite around 0.8, so the order decides the colour.
    EXPECT_TRUE(Near(scene.Pixel(182, 120), {0, 255, 0, 255})) << "order-10 sprite over the source";
    EXPECT_TRUE(Near(scene.Pixel(10, 10), {255, 255, 0, 255})) << "overlay in screen pixels";
}

}  // namespace

namespace {

// Left half red, right half blue.
std::shared_ptr<Sprite> HalvesSprite() {
    auto texture = std::make_shared<Texture>(16, 16, "halves");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, x < 8 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    texture->Apply();
    SpriteOptions options;
    options.pixelsPerUnit = 16;  // one unit, 24 screen pixels: drawn at 1.5 times its texels
    return Sprite::Create(texture, options);
}

TEST(SizedCopies, AScaledOrTintedSpriteIsCopiedFromATextureMadeForItOnceWhileItKeepsIt) {
    Scene2D scene;
    auto& r = AddSprite("halves", HalvesSprite(), {0, 0, 0});
    // A lambda, so the counter is read anew after each step. It tells how many copies the last
    // frame made, not how many are kept.
    const auto copies = [&] { return scene.display->GetRenderSystem().LastFrameStats().sizedCopies; };
    scene.harness.Step();
    EXPECT_EQ(copies(), 1);
    // The sprite covers x 148 to 171 with the colours meeting at 160, so 151 is in the red half
    // and 169 in the blue one.
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(169, 120), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(scene.Pixel(146, 120), {0, 0, 0, 255})) << "24 pixels wide around x 160";
    scene.harness.Step();
    EXPECT_EQ(copies(), 0) << "the copy is kept";
    r.SetColor({1, 1, 1, 0.5f});
    scene.harness.Step();
    EXPECT_EQ(copies(), 1) << "the tint is multiplied into a copy of its own";
    // Red 255 at half alpha over the black background gives 128.
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {128, 0, 0, 255}));
    scene.harness.Step();
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {128, 0, 0, 255}));
    r.GetTransform().SetLocalScale({2, 2, 1});
    scene.harness.Step();
    EXPECT_EQ(copies(), 1) << "a new size, a new copy";
    // At scale 2 the sprite is 48 pixels wide, x 136 to 183, so these two samples sit at its outer
    // edges and would be black at the old size.
    EXPECT_TRUE(Near(scene.Pixel(137, 120), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(183, 120), {0, 0, 128, 255}));
    r.SetFlipX(true);  // mirrored: drawn as triangles, as before
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(137, 120), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(scene.Pixel(183, 120), {128, 0, 0, 255}));
}

TEST(SizedCopies, AFadeOfOneColourIsFilledWithoutACopyForEachTint) {
    Scene2D scene;
    AddSprite("under", SolidSprite({200, 40, 40, 255}, 8, 8, {.pixelsPerUnit = 1}), {0, 0, 0}, 0);  // 192 px
    auto& fade = AddSprite("fade", SolidSprite({20, 40, 200, 255}, 8, 8, {.pixelsPerUnit = 2}), {0, 0, 0}, 1);  // 96 px
    // A different tint in each frame would cost one copy per frame if tints were copied; for a
    // texture of a single colour the count has to stay at 0.
    for (int alpha : {64, 128, 191, 255}) {
        fade.SetColor({1, 0.5f, 1, static_cast<float>(alpha) / 255.0f});
        scene.harness.Step();
        EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().sizedCopies, 0) << "alpha " << alpha;
        // The texel tinted as a tinted copy is (rounded products), then blended over the red one.
        auto round = [](unsigned v) { return static_cast<int>((v + 128 + ((v + 128) >> 8)) >> 8); };
        // `round` divides a product of two bytes by 255 to the nearest integer without a division:
        // 40 * 128 = 5120 gives 20. The green tint of 0.5 enters as 128.
        const unsigned g = static_cast<unsigned>(round(40u * 128u)), a = static_cast<unsigned>(round(255u * alpha));
        // Source and screen weights add up to 255, so the sum is rounded once. For alpha 64, red
        // is 20 * 64 + 200 * 191 = 39480, which gives 155.
        const Color32 want{static_cast<uint8_t>(round(20u * a + 200u * (255u - a))),
                           static_cast<uint8_t>(round(g * a + 40u * (255u - a))),
                           static_cast<uint8_t>(round(200u * a + 40u * (255u - a))), 255};
        const Color32 got = scene.Pixel(160, 120);
        // Compared exactly rather than with Near, because an error of one in the rounding is what
        // this test has to notice.
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b)
            << "alpha " << alpha << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
            << int(want.r) << "," << int(want.g) << "," << int(want.b);
        // The fade covers x 112 to 207 and the red sprite 64 to 255, so pixel 100 shows the lower
        // one alone.
        EXPECT_TRUE(Near(scene.Pixel(100, 120), {200, 40, 40, 255})) << "the fade covers 96 px around the middle only";
    }
}

TEST(SizedCopies, VectorArtDrawnAtOneSizeIsRasterizedAtItAndAPulseIsStretched) {
    Scene2D scene;
    // Built from the source directory, so the test does not depend on the working directory.
    const std::string path = std::string(DENTIST_SOURCE_DIR) + "/content/Icons/tooth.svg";  // 64 x 64
    auto texture = Texture::FromFile(path);
    ASSERT_TRUE(texture);
    SpriteOptions options;
    options.pixelsPerUnit = 16;  // 4 units, 96 pixels
    auto& r = AddSprite("tooth", Sprite::Create(texture, options), {0, 0, 0});
    std::vector<int> copies;
    for (int frame = 0; frame < 5; ++frame) {
        scene.harness.Step();
        copies.push_back(scene.display->GetRenderSystem().LastFrameStats().sizedCopies);
    }
    // The first frame makes a stretched copy and the second reuses it. By the third the size has
    // held long enough for a copy rasterized at that size, which the last two frames keep using.
    EXPECT_EQ(copies, (std::vector<int>{1, 0, 1, 0, 0})) << "stretched at once, rasterized on the third frame";
    EXPECT_GT(scene.Pixel(160, 120).r, 200) << "the white tooth in the middle";
    copies.clear();
    for (int frame = 0; frame < 4; ++frame) {
        // Scales of 1.05, 1.10, 1.15 and 1.20: no two frames share a size, so no copy can be
        // reused and each frame makes one.
        r.GetTransform().SetLocalScale(Vector3::One() * (1.0f + 0.05f * static_cast<float>(frame + 1)));
        scene.harness.Step();
        copies.push_back(scene.display->GetRenderSystem().LastFrameStats().sizedCopies);
    }
    EXPECT_EQ(copies, (std::vector<int>{1, 1, 1, 1})) << "a size that changes every frame is only stretched";
}

}  // namespace

namespace {

// Texels copied at their own size blend straight into the screen: every alpha, in runs of
// mixed, clear and opaque texels, lands as colour = source * a + screen * (1 - a), rounded.
TEST(SizedCopies, EveryAlphaBlendsOverTheScreenAsTheRoundingRuleGives) {
    Scene2D scene;
    constexpr int kWidth = 16, kHeight = 18;  // rows 0-15: alphas 0-255; 16: clear; 17: opaque
    auto under = std::make_shared<Texture>(kWidth, kHeight, "under");
    auto over = std::make_shared<Texture>(kWidth, kHeight, "over");
    // The sums run past 255 and wrap in the cast, which spreads the colours without random
    // numbers: x = 10, y = 0, salt 0 gives red 370 - 256 = 114. The salt makes the two textures
    // differ at the same texel.
    auto colourAt = [](int x, int y, int salt) {
        return Color32{static_cast<uint8_t>(x * 37 + y * 11 + salt), static_cast<uint8_t>(x * 5 + y * 53 + salt * 3),
                       static_cast<uint8_t>(x * 91 + y * 7 + salt * 7), 255};
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            under->SetPixel(x, y, colourAt(x, y, 0));
            Color32 c = colourAt(x, y, 29);
            // In the first 16 rows each alpha from 0 to 255 occurs once; y = 7, x = 3 gives 115.
            // The last two rows add unbroken runs of clear and of opaque texels.
            c.a = y < 16 ? static_cast<uint8_t>(y * 16 + x) : y == 16 ? 0 : 255;
            over->SetPixel(x, y, c);
        }
    under->Apply();
    over->Apply();
    SpriteOptions options;
    options.pixelsPerUnit = 24;  // one texel per screen pixel
    AddSprite("under", Sprite::Create(under, options), {0, 0, 0}, 0);
    AddSprite("over", Sprite::Create(over, options), {0, 0, 0}, 1);
    scene.harness.Step();
    // The expected value: a weighted sum plus 128, then a division by 255 done with shifts. From
    // 255 over 0 at alpha 128, 32640 + 128 = 32768 and the result is 128.
    auto blend = [](unsigned from, unsigned to, unsigned a) {
        const unsigned v = from * a + to * (255 - a) + 128;
        return static_cast<int>((v + (v >> 8)) >> 8);
    };
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Texel row 0 is the image's bottom; the sprite spans screen x 152-167, y 111-128.
            const Color32 got = scene.Pixel(152 + x, 111 + y);
            const Color32 from = over->GetPixel(x, y), to = under->GetPixel(x, y);
            const int want[3] = {blend(from.r, to.r, from.a), blend(from.g, to.g, from.a), blend(from.b, to.b, from.a)};
            // The lower sprite is opaque, so the screen's alpha has to stay 255 whatever the upper
            // texel's alpha is.
            if (got.r != want[0] || got.g != want[1] || got.b != want[2] || got.a != 255) {
                // Counts all mismatches among the 288 texels but prints the first five, so a
                // broken blend does not flood the output.
                if (++wrong <= 5)
                    ADD_FAILURE() << "texel " << x << "," << y << " alpha " << int(from.a) << ": got " << int(got.r) << ","
                                  << int(got.g) << "," << int(got.b) << "," << int(got.a) << " want " << want[0] << ","
                                  << want[1] << "," << want[2];
            }
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
