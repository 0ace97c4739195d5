/*
 * Draws one small fixed scene and checks the picture, first at three points worked out by hand and
 * then pixel by pixel against a stored PNG. BuildScene fills the world that Scene2D has set up,
 * one Step draws it, and the pixels are read or saved after that. Setting DENTIST_UPDATE_REFERENCE
 * rewrites the stored picture and skips the comparison. A second test covers saving itself, with
 * one good path and two that must fail and log an error.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Font.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// A 24x24 frame: a 6-pixel dark border around a light centre, for 9-slicing.
std::shared_ptr<Sprite> FrameSprite() {
    auto texture = std::make_shared<Texture>(24, 24, "frame");
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Texels 0 to 5 and 18 to 23 are border, which leaves a 12x12 centre. options.border
            // has to name the same 6 texels, or slicing would stretch part of the dark edge.
            bool border = x < 6 || y < 6 || x >= 18 || y >= 18;
            texture->SetPixel(x, y, border ? Color32{40, 40, 160, 255} : Color32{250, 220, 120, 255});
        }
    texture->Apply();
    SpriteOptions options;
    options.pixelsPerUnit = 24;
    options.border = {6, 6, 6, 6};
    return Sprite::Create(texture, options);
}

void BuildScene() {
    AddSprite("red", SolidSprite({230, 40, 40, 255}), {-3, 2, 0}, 0);
    AddSprite("blue", SolidSprite({40, 90, 230, 255}), {-2.5f, 1.5f, 0}, 1).SetColor({1, 1, 1, 0.8f});
    auto& frame = AddSprite("frame", FrameSprite(), {2, 1.5f, 0});
    frame.SetDrawMode(SpriteDrawMode::Sliced);
    frame.SetSize({4, 2});
    TextStyle style;
    style.size = 20;
    style.color = {1, 1, 0.8f, 1};
    auto text = RenderText("Зубки: ok!", style);
    // ASSERT_TRUE returns from the function when it fails, so this helper has to return void.
    ASSERT_TRUE(text);
    SpriteOptions options;
    options.pixelsPerUnit = 24;  // one texel per screen pixel at this camera
    AddSprite("text", Sprite::Create(text, options), {0, -2.5f, 0});
}

TEST(Screenshot, SmallSceneMatchesTheReferenceLoosely) {
    Scene2D scene;
    BuildScene();
    scene.harness.Step();

    // Sliced: the border keeps its pixel width while the centre stretches.
    // The frame spans x 1280/... : centre (2, 1.5) is screen (208, 156), 96 x 48 pixels.
    EXPECT_TRUE(Near(scene.Pixel(162, 156), {40, 40, 160, 255})) << "left border, 2 px in";
    // The frame covers x 160 to 256, so column 168 is 8 pixels in, 2 past the 6-pixel border.
    EXPECT_TRUE(Near(scene.Pixel(168, 156), {250, 220, 120, 255})) << "centre just past the border";
    // y counts upwards: the frame ends at row 180, and 178 is 2 pixels below that.
    EXPECT_TRUE(Near(scene.Pixel(208, 178), {40, 40, 160, 255})) << "top border";

    const std::string reference = std::string(DENTIST_SOURCE_DIR) + "/tests/data/render/scene.png";
    const std::string actual = std::string(DENTIST_SOURCE_DIR) + "/build/render-scene-actual.png";
    if (std::getenv("DENTIST_UPDATE_REFERENCE")) {
        ASSERT_TRUE(scene.display->SaveScreenshot(reference));
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << "missing " << reference << " (run with DENTIST_UPDATE_REFERENCE=1)";
    // The conversion gives R, G, B, A bytes whatever the PNG held, so the loop can index channels
    // directly.
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(expected->w, 320);
    ASSERT_EQ(expected->h, 240);
    auto pixels = scene.display->ReadPixels();
    int off = 0;
    const auto* want = static_cast<const uint8_t*>(expected->pixels);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            for (int c = 0; c < 3; ++c) {
                int a = pixels[(static_cast<size_t>(y) * 320 + x) * 4 + c];
                // Surface rows may be padded and so advance by pitch; the screen's rows are a
                // tight 320 * 4 bytes.
                int b = want[static_cast<size_t>(y) * expected->pitch + x * 4 + c];
                if (std::abs(a - b) > 24) {
                    ++off;
                    // Leaving the channel loop counts a pixel once, however many of its channels
                    // are off.
                    break;
                }
            }
    SDL_FreeSurface(expected);
    // Glyph edges may differ between FreeType builds; shapes and colours may not.
    if (off > 320 * 240 / 200) scene.display->SaveScreenshot(actual);
    // The limit is 384 of 76800 pixels, half a percent.
    EXPECT_LE(off, 320 * 240 / 200) << "pixels off the reference; this run's picture: " << actual;
}

TEST(Screenshot, WritesAReadablePngAndReportsBadPaths) {
    Scene2D scene;
    AddSprite("red", SolidSprite({255, 0, 0, 255}), {});
    scene.harness.Step();
    auto path = std::filesystem::temp_directory_path() / "dentist-render-shot" / "shot.png";
    // With the folder gone, the save has to create it.
    std::filesystem::remove_all(path.parent_path());
    ASSERT_TRUE(scene.display->SaveScreenshot(path.string()));
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 320);
    SDL_FreeSurface(surface);
    // No folder can be made under /proc. The log is checked before the next failing save adds an
    // error of its own.
    EXPECT_FALSE(scene.display->SaveScreenshot("/proc/definitely/not/here.png"));
    EXPECT_TRUE(scene.harness.GetLog().Contains("screenshot", LogKind::Error));
    // A full disk: every write fails, which the image library did not notice.
    EXPECT_FALSE(scene.display->SaveScreenshot("/dev/full"));
    EXPECT_TRUE(scene.harness.GetLog().Contains("cannot write screenshot '/dev/full': No space left on device", LogKind::Error));
    std::filesystem::remove_all(path.parent_path());
}

}  // namespace
