/*
 * Renders a small canvas in a 160x120 headless scene and checks the result twice: first a few
 * chosen pixels whose meaning is known, then the whole picture against a stored PNG. BuildCanvas
 * lays out the content, with Frame supplying the sliced sprite, and one harness step draws it
 * before any pixel is read. When DENTIST_UPDATE_REFERENCE is set, the probes still run, but the
 * PNG is rewritten instead of compared.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A 24x24 frame: a 6-pixel dark border around a light centre, for slicing.
std::shared_ptr<Sprite> Frame() {
    auto texture = std::make_shared<Texture>(24, 24, "frame");
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Dark where x or y is 0..5 or 18..23, which leaves a light 12x12 centre.
            bool border = x < 6 || y < 6 || x >= 18 || y >= 18;
            texture->SetPixel(x, y, border ? Color32{40, 40, 160, 255} : Color32{250, 220, 120, 255});
        }
    texture->Apply();
    SpriteOptions options;
    // Must match the 6 painted pixels, or slicing would stretch part of the dark edge along with
    // the centre.
    options.border = {6, 6, 6, 6};
    return Sprite::Create(texture, options);
}

// Positions count from the canvas centre, pixel (80, 60), with y up: the panel at (-40, 20) sized
// 60x60 covers x 10..70, y 50..110. Moving a box shifts the probe points and outdates the stored
// picture.
void BuildCanvas(Canvas& canvas) {
    Entity& root = canvas.GetEntity();
    Image& panel = Box("panel", root, {-40, 20}, {60, 60});
    panel.SetSprite(Frame());
    panel.SetType(Image::Type::Sliced);
    Image& ring = Box("ring", root, {40, 20}, {60, 60}, {0.2f, 0.8f, 0.3f, 1});
    ring.SetType(Image::Type::Filled);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillAmount(0.75f);
    Text& text = Child("text", root, {0, -35}, {150, 30}).AddComponent<Text>();
    text.SetText("Зубки <color=#FF6060>ok</color>");
    text.SetFontSize(18);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.GetEntity().AddComponent<Shadow>().SetEffectDistance({1, -1});
    // A wide red bar clipped by a small mask, half see-through.
    Entity& window = Child("window", root, {-40, 20}, {20, 20});
    window.AddComponent<RectMask2D>();
    // The group's alpha reaches the child bar: half of (255, 0, 0) over the panel's (250, 220,
    // 120) gives the probed (252, 110, 60).
    window.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Unclipped, the bar would span x -10..90, so the probe at x 25 would turn red if the mask
    // failed.
    Box("bar", window, {}, {100, 10}, Color::Red());
}

}  // namespace

TEST(UiScreenshot, SmallCanvasMatchesTheReferenceLoosely) {
    UiScene scene(160, 120);
    Entity& cam = Entity::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor(Color::Black());
    BuildCanvas(scene.MakeCanvas());
    scene.harness.Step();

    // Probes that say what the picture means. The panel spans x 10..70, y 50..110.
    EXPECT_TRUE(Near(scene.Pixel(12, 80), {40, 40, 160, 255})) << "sliced border keeps its 6 pixels";
    EXPECT_TRUE(Near(scene.Pixel(20, 100), {250, 220, 120, 255})) << "sliced centre";
    // The red bar shows only inside its 20x20 window (x 30..50), at half alpha over the panel.
    EXPECT_TRUE(Near(scene.Pixel(40, 80), {252, 110, 60, 255}, 16)) << "half red over the light centre";
    EXPECT_TRUE(Near(scene.Pixel(25, 80), {250, 220, 120, 255})) << "clipped outside the mask";
    // The ring (x 90..150) is filled for three quarters, clockwise from the bottom.
    EXPECT_TRUE(Near(scene.Pixel(100, 60), {51, 204, 76, 255})) << "lower left quarter filled";
    EXPECT_TRUE(Near(scene.Pixel(140, 60), {0, 0, 0, 255})) << "lower right quarter still empty";

    const std::string reference = std::string(DENTIST_SOURCE_DIR) + "/tests/data/ui/canvas.png";
    // Only the variable's presence counts, so setting it to 0 also rewrites the picture.
    if (std::getenv("DENTIST_UPDATE_REFERENCE")) {
        ASSERT_TRUE(scene.display->SaveScreenshot(reference));
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << reference << " (run with DENTIST_UPDATE_REFERENCE=1)";
    // Fixes the byte order to R, G, B, A, whatever format the PNG was loaded in, so channel c
    // means the same in both buffers.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(expected->w, 160);
    ASSERT_EQ(expected->h, 120);
    const auto pixels = scene.display->ReadPixels();
    const auto* want = static_cast<const uint8_t*>(expected->pixels);
    // Counts pixels, not channels; the limit at the end is 19200 / 50 = 384, or 2 percent of the
    // picture.
    int off = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            for (int c = 0; c < 3; ++c) {
                const int a = pixels[(static_cast<size_t>(y) * 160 + x) * 4 + c];
                // Both buffers start at the top row, so no flip is needed, but a surface row may
                // be padded and has to be stepped by its pitch.
                const int b = want[static_cast<size_t>(y) * expected->pitch + x * 4 + c];
                if (std::abs(a - b) > 24) {
                    ++off;
                    // One bad channel is enough; going on could count the same pixel up to three
                    // times.
                    break;
                }
            }
    SDL_FreeSurface(expected);
    // Font rasterisation may differ a little between library versions; shapes must not.
    EXPECT_LT(off, 160 * 120 / 50) << off << " pixels differ from " << reference;
}
