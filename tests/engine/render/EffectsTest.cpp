/*
 * Draws small scenes on a headless display and reads pixels back to check materials, sprite masks,
 * render textures and visibility events. The drawing tests build a Scene2D, add sprites, call Step
 * to render a frame and then sample it; a change to the scene shows only after another Step. In
 * the default scene the world origin is at pixel (160, 120) and one unit is 24 pixels, which is
 * where the sample positions come from. The first test only compares parameters and needs no
 * display.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

TEST(Material, ParametersReadBackAndBlocksOverrideTheSharedMaterial) {
    auto material = std::make_shared<Material>("Outline");
    material->SetFloat("_Outline", 1);
    material->SetColor("_OutlineColor", Color::Yellow());
    material->SetFloat("_OutlineSize", 3);
    material->SetVector("_UVData", {0, 0, 1, 1});
    auto mask = std::make_shared<Texture>(4, 4);
    material->SetTexture("_MaskTex", mask);
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineSize"), 3);
    EXPECT_EQ(material->GetColor("_OutlineColor"), Color::Yellow());
    EXPECT_EQ(material->GetVector("_UVData"), Vector4(0, 0, 1, 1));
    EXPECT_EQ(material->GetTexture("_MaskTex"), mask);
    EXPECT_FLOAT_EQ(material->GetFloat("_Unset"), 0) << "unset reads as zero";
    // An unknown shader name is refused by the constructor, so a material that exists has a known
    // shader.
    EXPECT_THROW(Material("No/Such"), std::invalid_argument);

    MaterialPropertyBlock block;
    block.SetFloat("_OutlineSize", 7);
    // The block is asked first: its 7 hides the material's 3.
    EXPECT_FLOAT_EQ(EffectiveFloat(material.get(), &block, "_OutlineSize"), 7);
    EXPECT_FLOAT_EQ(EffectiveFloat(material.get(), &block, "_Outline"), 1) << "the material answers what the block lacks";

    // Only the part that creates an entity needs the harness; the parameter checks above run
    // without one.
    Testing::Harness h;
    auto& r = AddSprite("r", SolidSprite({255, 255, 255, 255}), {});
    r.SetSharedMaterial(material);
    r.SetPropertyBlock(block);
    MaterialPropertyBlock back;
    r.GetPropertyBlock(back);
    EXPECT_FLOAT_EQ(back.GetFloat("_OutlineSize"), 7);
    // A per-renderer material is a copy: changing it leaves the shared one alone.
    r.GetMaterial()->SetFloat("_OutlineSize", 9);
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineSize"), 3);
    EXPECT_EQ(r.GetMaterial()->Shader(), "Outline");
}

TEST(Material, OutlineDrawsTheSilhouetteAroundTheSprite) {
    Scene2D scene;
    auto material = std::make_shared<Material>("Outline");
    material->SetFloat("_Outline", 1);
    material->SetColor("_OutlineColor", {1, 1, 0, 1});
    material->SetFloat("_OutlineSize", 4);  // texture pixels; the sprite's 16 px are 24 on screen
    auto& r = AddSprite("r", SolidSprite({255, 0, 0, 255}), {});
    r.SetSharedMaterial(material);
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {255, 0, 0, 255})) << "the sprite stays on top";
    // The sprite spans x 148 to 172. Four of its 16 texels are 4 * 24 / 16 = 6 screen pixels, so
    // the outline ends near 178: 174 lies in it and 185 past it.
    EXPECT_TRUE(Near(scene.Pixel(174, 120), {255, 255, 0, 255})) << "outline just right of the sprite";
    EXPECT_TRUE(Near(scene.Pixel(185, 120), {0, 0, 0, 255})) << "nothing beyond the outline";
}

TEST(Material, ColourChannelsAreClampedWhenDrawn) {
    Scene2D scene;
    auto& r = AddSprite("r", SolidSprite({100, 100, 100, 255}), {});
    r.SetColor({3, -1, 1, 1});
    scene.harness.Step();
    EXPECT_EQ(r.GetColor().r, 3) << "kept as set";
    // Red 3 is clamped to 1 and green -1 to 0 before they multiply the texel value 100, giving
    // 100, 0, 100. Clamping happens in drawing, so the renderer still returns the colour it was
    // given.
    EXPECT_TRUE(Near(scene.Pixel(160, 120), {100, 0, 100, 255}));
}

TEST(SpriteMask, RenderersShowInsideOrOutsideTheMask) {
    Scene2D scene;
    auto& maskEntity = Entity::Create("mask");
    auto& mask = maskEntity.AddComponent<SpriteMask>();
    mask.SetSprite(SolidSprite({255, 255, 255, 255}));  // 1 unit = 24 px around the centre
    // SolidSprite keeps the 4 pixels per unit because it replaces only the default of 100. 16 / 4
    // is 4 units, or 96 screen pixels, wide enough to show on both sides of the mask.
    auto big = SolidSprite({0, 255, 0, 255}, 16, 16, SpriteOptions{{0.5f, 0.5f}, 4.0f, {}, {}});  // 4 units
    auto& inside = AddSprite("inside", big, {-3, 0, 0});
    inside.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto& outside = AddSprite("outside", big, {3, 0, 0});
    outside.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    // The mask now covers x 76 to 100, while the left sprite covers 40 to 136. Pixel 88 is in both
    // and 60 only in the sprite. The right sprite, centred on 160 + 72 = 232, is clear of the
    // mask.
    maskEntity.GetTransform().SetPosition({-3, 0, 0});
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(88, 120), {0, 255, 0, 255})) << "inside sprite within the mask";
    EXPECT_TRUE(Near(scene.Pixel(60, 120), {0, 0, 0, 255})) << "inside sprite clipped outside the mask";
    EXPECT_TRUE(Near(scene.Pixel(232, 120), {0, 255, 0, 255})) << "outside sprite away from the mask";

    // Moved onto the other sprite, the mask covers x 220 to 244, so 232 is hidden while 260, still
    // within the sprite's 184 to 280, shows.
    maskEntity.GetTransform().SetPosition({3, 0, 0});
    scene.harness.Step();
    EXPECT_TRUE(Near(scene.Pixel(232, 120), {0, 0, 0, 255})) << "outside sprite hidden under the mask";
    EXPECT_TRUE(Near(scene.Pixel(260, 120), {0, 255, 0, 255}));
}

TEST(RenderTexture, ACameraDrawsIntoItAndItReadsBackIntoAKeptBuffer) {
    Scene2D scene;
    auto target = std::make_shared<RenderTexture>(64, 32);
    auto& e = Entity::Create("Target Camera");
    e.GetTransform().SetPosition({0, 0, -10});
    auto& camera = e.AddComponent<Camera>();
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor({0, 0, 1, 1});
    // Size 1 makes the view 2 units high over 32 rows, so a unit is 16 texels and the red sprite
    // covers x 24 to 40 and rows 8 to 24.
    camera.SetOrthographicSize(1);
    AddSprite("red", SolidSprite({255, 0, 0, 255}), {});  // 1 unit: half the target's height
    scene.harness.Step();
    std::vector<uint8_t> buffer;
    ASSERT_TRUE(target->ReadPixels(buffer));
    ASSERT_EQ(buffer.size(), 64u * 32u * 4u);
    const uint8_t* kept = buffer.data();
    // The buffer is tightly packed, four bytes a texel and 64 texels a row. The sampled points
    // give the same colours whether rows run from the top or the bottom, as the scene is
    // symmetric.
    auto at = [&](int x, int row) { return Color32{buffer[(row * 64 + x) * 4], buffer[(row * 64 + x) * 4 + 1], buffer[(row * 64 + x) * 4 + 2], 255}; };
    EXPECT_TRUE(Near(at(32, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(at(2, 2), {0, 0, 255, 255}));
    EXPECT_EQ(target->GetPixel(32, 16), (Color32{255, 0, 0, 255})) << "texels readable after the read-back";

    // Clear acts on the target directly, so the new colour is read back without another Step.
    target->Clear({0, 1, 0, 1});
    ASSERT_TRUE(target->ReadPixels(buffer));
    EXPECT_EQ(buffer.data(), kept) << "the buffer is reused, not reallocated";
    EXPECT_TRUE(Near(at(32, 16), {0, 255, 0, 255}));
}

TEST(Visibility, RenderersHearWhenTheyEnterAndLeaveTheView) {
    Scene2D scene;
    auto& r = AddSprite("r", SolidSprite({255, 255, 255, 255}), {});
    std::vector<bool> changes;
    r.VisibilityChanged().Add(Delegate<void(bool)>::Lambda([&](bool visible) { changes.push_back(visible); }));
    scene.harness.Step();
    EXPECT_TRUE(r.IsVisible());
    // The view reaches only 160 / 24, about 6.7 units, to each side, so x = 50 is far outside it.
    r.GetTransform().SetPosition({50, 0, 0});
    scene.harness.Step();
    EXPECT_FALSE(r.IsVisible());
    r.GetTransform().SetPosition({0, 0, 0});
    scene.harness.Step();
    // Disabling a renderer in view counts as leaving it and gives the last false in the list
    // below.
    r.SetEnabled(false);
    scene.harness.Step();
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

// A row of 40 sprites one unit apart under a camera that sees about 13 of them, and a second
// camera that sees the middle ones again: each renderer hears only its own changes, once per
// change however many cameras draw it, those leaving before those arriving.
TEST(Visibility, ARowPannedThroughTwoCamerasHearsEachChangeOnce) {
    Scene2D scene;
    auto& second = Entity::Create("Second Camera");
    second.GetTransform().SetPosition({0, 0, -10});
    second.AddComponent<Camera>().SetDepth(1);
    std::vector<std::pair<int, bool>> changes;
    std::vector<SpriteRenderer*> row;
    for (int i = 0; i < 40; ++i) {
        auto& r = AddSprite(std::string("r").append(std::to_string(i)), SolidSprite({255, 255, 255, 255}), {static_cast<float>(i - 20), 0, 0});
        r.VisibilityChanged().Add(Delegate<void(bool)>::Lambda([&changes, i](bool visible) { changes.emplace_back(i, visible); }));
        row.push_back(&r);
    }
    // Collects indices in ascending order, which also leaves each half of the expected list below
    // sorted.
    auto seen = [&] {
        std::vector<int> out;
        for (int i = 0; i < 40; ++i)
            if (row[static_cast<size_t>(i)]->IsVisible()) out.push_back(i);
        return out;
    };
    scene.harness.Step();
    const std::vector<int> first = seen();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(changes.size(), first.size()) << "one event each, though two cameras drew the middle";

    changes.clear();
    // Both cameras move together. If one stayed behind, the sprites it still saw would not leave
    // the view and no event would be due for them.
    scene.camera->GetTransform().SetPosition({4, 0, -10});
    second.GetTransform().SetPosition({4, 0, -10});
    scene.harness.Step();
    const std::vector<int> now = seen();
    std::vector<std::pair<int, bool>> expected;
    for (int i : first)
        if (std::find(now.begin(), now.end(), i) == now.end()) expected.emplace_back(i, false);
    for (int i : now)
        if (std::find(first.begin(), first.end(), i) == first.end()) expected.emplace_back(i, true);
    ASSERT_EQ(expected.size(), 8u) << "the pan moves four sprites out on one side and four in on the other";
    // The halves are sorted separately because the order within each is left open, while leaving
    // before arriving is still checked: sorting the whole list would hide a mix-up.
    std::sort(changes.begin(), changes.begin() + 4);
    std::sort(changes.begin() + 4, changes.end());
    EXPECT_EQ(changes, expected);

    changes.clear();
    scene.harness.Step();
    EXPECT_TRUE(changes.empty()) << "nothing changes when nothing moves";
}

}  // namespace

namespace {

TEST(Material, DrawingMaskShowsThePaintedTexelsAndTheRestAtMinAlpha) {
    RenderTest::Scene2D scene;
    auto mask = std::make_shared<Engine::Texture>(16, 16, "mask");
    mask->Fill({0, 0, 0, 255});
    // The sprite's 24 screen pixels start at x = 148 and show 16 texels, 1.5 pixels each. Pixel
    // 154 therefore falls in texel column 4, painted, and pixel 166 in column 12, unpainted.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) mask->SetPixel(x, y, {255, 0, 0, 255});  // the left half is painted
    mask->Apply();
    auto material = std::make_shared<Engine::Material>("DrawingMask");
    material->SetTexture("_MaskTex", mask);
    auto& r = RenderTest::AddSprite("r", RenderTest::SolidSprite({0, 255, 0, 255}), {});  // 1 unit: 24 px
    r.SetSharedMaterial(material);
    scene.harness.Step();
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(154, 120), {0, 255, 0, 255})) << "painted";
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(166, 120), {0, 0, 0, 255})) << "unpainted, _MinAlpha 0";

    // Unpainted texels now show at half alpha over black: 255 * 0.5 is about 128 green.
    material->SetFloat("_MinAlpha", 0.5f);
    for (int y = 0; y < 16; ++y) mask->SetPixel(12, y, {255, 0, 0, 255});
    // The arguments are x, y, width and height, and must cover the texels just written: column 12
    // over all 16 rows.
    mask->Apply(12, 0, 1, 16);  // a later stroke: only its column is composed again
    scene.harness.Step();
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(164, 120), {0, 128, 0, 255}, 12)) << "unpainted, half shown";
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(166, 120), {0, 255, 0, 255}, 30)) << "the new stroke shows";
    for (int y = 4; y < 12; ++y)
        for (int x = 14; x < 16; ++x) mask->SetPixel(x, y, {255, 0, 0, 255});
    // Columns 14 and 15 cover screen x 169 to 172, and rows 4 to 11 cover the middle 12 pixels, y
    // 114 to 126. Pixel (170, 120) is inside the block and (170, 110) below it.
    mask->Apply(14, 4, 2, 8);  // a small block: rows count from the top here
    scene.harness.Step();
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(154, 120), {0, 255, 0, 255})) << "earlier paint stays";
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(170, 120), {0, 255, 0, 255}, 30)) << "the painted block shows";
    EXPECT_TRUE(RenderTest::Near(scene.Pixel(170, 110), {0, 128, 0, 255}, 12)) << "its neighbours stay half";
}

}  // namespace
