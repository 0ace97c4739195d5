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
    AddSprite("a3", a, {1, 0, 0}, 3);
    scene.harness.Step();
    EXPECT_EQ(scene.display->GetRenderSystem().LastFrameStats().drawCalls, 3);
}

TEST(Batching, CulledAndHiddenRenderersAreNotDrawn) {
    Scene2D scene;
    auto sprite = SolidSprite({255, 255, 255, 255});
    AddSprite("seen", sprite, {0, 0, 0});
    AddSprite("far away", sprite, {100, 0, 0});
    AddSprite("disabled", sprite, {1, 0, 0}).SetEnabled(false);
    auto& layered = AddSprite("other layer", sprite, {-1, 0, 0});
    layered.GetEntity().SetLayer(5);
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
        item.key.layer = item.key.groupLayer = 0;
        item.key.order = item.key.groupOrder = order;
        RenderVertex v[4] = {{{x0, y0, 0}, color, {}}, {{x1, y0, 0}, color, {}}, {{x1, y1, 0}, color, {}}, {{x0, y1, 0}, color, {}}};
        queue.SubmitQuad(item, v);
    }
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
    IRenderSource::Unregister(&world);
    IRenderSource::Unregister(&overlay);
    EXPECT_TRUE(Near(scene.Pixel(150, 120), {0, 0, 255, 255})) << "source (order 5) over the order-0 sprite";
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
    const auto copies = [&] { return scene.display->GetRenderSystem().LastFrameStats().sizedCopies; };
    scene.harness.Step();
    EXPECT_EQ(copies(), 1);
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(169, 120), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(scene.Pixel(146, 120), {0, 0, 0, 255})) << "24 pixels wide around x 160";
    scene.harness.Step();
    EXPECT_EQ(copies(), 0) << "the copy is kept";
    r.SetColor({1, 1, 1, 0.5f});
    scene.harness.Step();
    EXPECT_EQ(copies(), 1) << "the tint is multiplied into a copy of its own";
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {128, 0, 0, 255}));
    scene.harness.Step();
    EXPECT_EQ(copies(), 0);
    EXPECT_TRUE(Near(scene.Pixel(151, 120), {128, 0, 0, 255}));
    r.GetTransform().SetLocalScale({2, 2, 1});
    scene.harness.Step();
    EXPECT_EQ(copies(), 1) << "a new size, a new copy";
    EXPECT_TRUE(Near(scene.Pixel(137, 120), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(scene.Pixel(183, 120), {0, 0, 128, 255}));
    r.SetFlipX(true);  // mirrored: drawn as triangles, as before
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(137, 120), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(scene.Pixel(183, 120), {128, 0, 0, 255}));
}

TEST(SizedCopies, VectorArtDrawnAtOneSizeIsRasterizedAtItAndAPulseIsStretched) {
    Scene2D scene;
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
    EXPECT_EQ(copies, (std::vector<int>{1, 0, 1, 0, 0})) << "stretched at once, rasterized on the third frame";
    EXPECT_GT(scene.Pixel(160, 120).r, 200) << "the white tooth in the middle";
    copies.clear();
    for (int frame = 0; frame < 4; ++frame) {
        r.GetTransform().SetLocalScale(Vector3::One() * (1.0f + 0.05f * static_cast<float>(frame + 1)));
        scene.harness.Step();
        copies.push_back(scene.display->GetRenderSystem().LastFrameStats().sizedCopies);
    }
    EXPECT_EQ(copies, (std::vector<int>{1, 1, 1, 1})) << "a size that changes every frame is only stretched";
}

}  // namespace
