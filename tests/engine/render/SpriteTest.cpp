#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() : path(std::filesystem::temp_directory_path() / ("dentist-sprite-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)";

TEST(Sprite, LoadsSvgWithItsSidecar) {
    Testing::Harness h;
    TempDir dir;
    std::string path = dir.Write("box.svg", kSvg);
    dir.Write("box.sprite.json",
              R"({"pivot":[0,0],"pixelsPerUnit":20,"border":[1,2,3,4],"scale":2,"physicsShape":[[[0,0],[4,0],[4,2]]]})");
    auto sprite = Sprite::Load(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 80) << "scale renders the SVG at twice its size";
    EXPECT_EQ(sprite->GetTexture()->Height(), 40);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(sprite->GetPivot(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 20);
    EXPECT_EQ(sprite->Border(), Vector4(1, 2, 3, 4));
    ASSERT_EQ(sprite->PhysicsShape().size(), 1u);
    EXPECT_EQ(sprite->PhysicsShape()[0].size(), 3u);
    EXPECT_EQ(sprite->GetBounds(), Bounds({2, 1, 0}, {4, 2, 0}));
    EXPECT_EQ(sprite->GetName(), "box");
}

TEST(Sprite, AtlasRectGivesItsUvs) {
    auto texture = std::make_shared<Texture>(64, 32);
    auto sprite = Sprite::Create(texture, Rect(16, 8, 32, 16));
    EXPECT_EQ(sprite->UVRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_THROW(Sprite::Create(texture, Rect(40, 0, 32, 16)), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), std::invalid_argument);
}

TEST(Sprite, BrokenFilesAndSidecarsLogAndGiveNothing) {
    Testing::Harness h;
    TempDir dir;
    struct Case {
        const char* what;
        std::string image;
        std::string sidecar;
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", "", "", "cannot"},
        {"not an image", "garbage", "", "cannot load"},
        {"sidecar not JSON", kSvg, "{oops", "not a JSON object"},
        {"pivot of one number", kSvg, R"({"pivot":[1]})", "\"pivot\""},
        {"negative ppu", kSvg, R"({"pixelsPerUnit":-3})", "pixelsPerUnit"},
        {"rect outside", kSvg, R"({"rect":[30,0,40,20]})", "outside the texture"},
        {"bad polygon point", kSvg, R"({"physicsShape":[[[0,0],[1]]]})", "physicsShape"},
        // Each was once taken as it came.
        {"negative border", kSvg, R"({"border":[-56,0,0,0]})", "border"},
        {"border past the sprite", kSvg, R"({"border":[1e308,0,0,0]})", "\"border\"[0] is not a number that fits"},
        {"border wider than the sprite", kSvg, R"({"border":[30,0,30,0]})", "wider than the sprite"},
        {"infinite point", kSvg, R"({"physicsShape":[[[0,0],[1e39,0],[0,1]]]})", "physicsShape"},
        {"texture too large to allocate", kSvg, R"({"scale":1000})", "at most 8192 a side"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = std::string("s").append(std::to_string(n++));
        std::string path = (dir.path / (name + ".svg")).string();
        if (!c.image.empty()) dir.Write(name + ".svg", c.image);
        if (!c.sidecar.empty()) dir.Write(name + ".sprite.json", c.sidecar);
        h.GetLog().Clear();
        EXPECT_EQ(Sprite::Load(path), nullptr);
        EXPECT_TRUE(h.GetLog().Contains(c.logged, LogKind::Error));
    }
    const uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_EQ(Sprite::FromBytes(junk), nullptr);
}

TEST(Sprite, PngBytesAndTheBundledIconLoad) {
    Testing::Harness h;
    auto icon = Sprite::Load(std::string(DENTIST_SOURCE_DIR) + "/content/Icons/tooth.svg");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetTexture()->Width(), 64);
    EXPECT_GT(icon->GetTexture()->GetPixel(32, 32).a, 200) << "the tooth is opaque in the middle";
}

TEST(SpriteRenderer, BoundsFollowTransformDrawModeAndFlip) {
    Testing::Harness h;
    SpriteOptions options;
    options.pivot = {0, 0};
    auto sprite = SolidSprite({255, 255, 255, 255}, 20, 10, options);  // 1 x 0.5 units
    auto& r = AddSprite("r", sprite, {1, 1, 0});
    EXPECT_EQ(r.GetBounds(), Bounds({1.5f, 1.25f, 0}, {1, 0.5f, 0}));
    r.SetFlipX(true);
    EXPECT_EQ(r.GetBounds(), Bounds({0.5f, 1.25f, 0}, {1, 0.5f, 0})) << "flipped about the pivot";
    r.SetFlipX(false);
    r.GetTransform().SetLocalScale({2, 4, 1});
    r.GetTransform().SetEulerAngles({0, 0, 90});
    EXPECT_EQ(r.GetBounds(), Bounds({0, 2, 0}, {2, 2, 0}));
    r.GetTransform().SetLocalScale({1, 1, 1});
    r.GetTransform().SetEulerAngles({});
    r.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r.Size(), Vector2(1, 0.5f)) << "a sized mode starts at the sprite's size";
    r.SetSize({3, 2});
    EXPECT_EQ(r.GetBounds(), Bounds({2.5f, 2, 0}, {3, 2, 0}));
}

}  // namespace
