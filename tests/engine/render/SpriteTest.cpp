/*
 * Follows sprites from file to geometry: loading an image with the optional JSON sidecar beside
 * it, cutting a rectangle out of a texture, drawing SVG text, rasterizing an SVG anew at another
 * size, and the bounds a SpriteRenderer reports. Tests that need files of their own write them
 * into a TempDir, pass the returned path to the loader and then look at the texels or the log. Bad
 * files give null and a logged error, while bad arguments to Sprite::Create throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/render/RenderTestSupport.h"

using namespace Engine;
using namespace RenderTest;

namespace {

// The folder is named after the process id, so test processes running at once do not share files.
// Within one process the name stays the same: two of these alive together would share the folder,
// and the first to go would delete the other's files.
struct TempDir {
    std::filesystem::path path;
    TempDir() : path(std::filesystem::temp_directory_path() / ("dentist-sprite-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the path is returned.
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
};

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)";

TEST(Sprite, LoadsSvgWithItsSidecar) {
    Testing::Harness h;
    TempDir dir;
    std::string path = dir.Write("box.svg", kSvg);
    // The sidecar is found by replacing the image's extension: box.svg goes with box.sprite.json.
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
    // 80 x 40 texels at 20 per unit make 4 x 2 units, and with the pivot in the corner the centre
    // lies at (2, 1).
    EXPECT_EQ(sprite->GetBounds(), Bounds({2, 1, 0}, {4, 2, 0}));
    EXPECT_EQ(sprite->GetName(), "box");
}

TEST(Sprite, AtlasRectGivesItsUvs) {
    auto texture = std::make_shared<Texture>(64, 32);
    auto sprite = Sprite::Create(texture, Rect(16, 8, 32, 16));
    // The corner is 16 / 64 and 8 / 32, both 0.25; the size is 32 / 64 and 16 / 32, both 0.5.
    EXPECT_EQ(sprite->UVRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    // 40 + 32 would reach column 72 of a texture 64 wide.
    EXPECT_THROW(Sprite::Create(texture, Rect(40, 0, 32, 16)), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr, Rect(0, 0, 1, 1)), std::invalid_argument);
}

TEST(Sprite, BrokenFilesAndSidecarsLogAndGiveNothing) {
    Testing::Harness h;
    TempDir dir;
    // An empty image or sidecar text means that the file is not written at all. logged is a part
    // of the error that must appear.
    struct Case {
        const char* what;
        std::string image;
        std::string sidecar;
        const char* logged;
    };
    // The numbers behind the less plain rows, for an image of 40 x 20: the rect would end at 30 +
    // 40 = 70, the borders add up to 30 + 30 = 60, and scale 1000 asks for a width of 40000
    // against the limit of 8192. 1e308 and 1e39 are finite as doubles but beyond the range of a
    // float.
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
        // Without this, an error logged for an earlier row could satisfy this row's check.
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

// Columns and rows (from the top) holding at least half-opaque texels; -1 when there are none.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    // The last fully opaque texel found; it keeps its default when there is none.
    Color32 sample{};
};
// Rows are scanned from the top, so the first inked row fixes top and the latest one is bottom.
// left and right have to be compared at each inked texel, since any row may reach further out.
Ink InkOf(const Texture& t) {
    Ink ink;
    const auto& p = t.Pixels();
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) {
            const size_t at = (static_cast<size_t>(y) * t.Width() + x) * 4;
            if (p[at + 3] < 128) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            // Partly covered edge texels are passed over here, so that the sample shows the fill
            // colour itself.
            if (p[at + 3] == 255) ink.sample = {p[at], p[at + 1], p[at + 2], p[at + 3]};
        }
    return ink;
}

TEST(Sprite, SvgTextsAreDrawnWhereTheirAnchorPutsThem) {
    Testing::Harness h;
    TempDir dir;
    struct Case {
        const char* what;
        const char* text;  // the <text> element on a transparent 120 x 40 document
        int scale;         // the sidecar's
        int left, right;   // where its ink must lie (columns, at scale 1)
        Color32 colour;
    };
    // The anchors put the same 50 columns to the right of x, around it or to its left. Each row
    // also gives its fill in another form: long hex, short hex, a colour name, a style property,
    // and none at all, which means black.
    const Case cases[] = {
        {"start at x", R"(<text x="10" y="30" font-size="24" fill="#00ff00">WW</text>)", 1, 10, 60, {0, 255, 0, 255}},
        {"middle about x", R"(<text x="60" y="30" font-size="24" text-anchor="middle" fill="#f00">WW</text>)", 1, 35, 85,
         {255, 0, 0, 255}},
        {"end at x", R"(<text x="110" y="30" font-size="24" text-anchor="end" fill="white">WW</text>)", 1, 60, 110,
         {255, 255, 255, 255}},
        {"style and tspan", R"(<text x="10" y="30" style="font-size: 24px; fill: #0000ff"><tspan>W</tspan>W</text>)", 1, 10,
         60, {0, 0, 255, 255}},
        {"scaled with the document", R"(<text x="60" y="30" font-size="24" text-anchor="middle">WW</text>)", 2, 35, 85,
         {0, 0, 0, 255}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "t" + std::to_string(n++);
        const std::string path = dir.Write(name + ".svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40">)") +
                                                              c.text + "</svg>");
        // Scale 1 needs no sidecar, so those rows also load an SVG that has none.
        if (c.scale != 1) dir.Write(name + ".sprite.json", "{\"scale\":" + std::to_string(c.scale) + "}");
        auto sprite = Sprite::Load(path);
        ASSERT_TRUE(sprite);
        const Ink ink = InkOf(*sprite->GetTexture());
        ASSERT_GE(ink.left, 0) << "the text is drawn";
        // One column of slack is allowed on either side, before scaling. In the last row the ink
        // must lie between 34 * 2 = 68 and 86 * 2 = 172 and be more than 50 columns wide.
        EXPECT_GE(ink.left, (c.left - 1) * c.scale);
        EXPECT_LE(ink.right, (c.right + 1) * c.scale);
        EXPECT_GT(ink.right - ink.left, (c.right - c.left) * c.scale / 2) << "two wide letters";
        // The baseline is at y 30; one row of slack is added before scaling.
        EXPECT_LE(ink.bottom, 31 * c.scale) << "letters stand on the baseline";
        EXPECT_GE(ink.top, 8 * c.scale);
        EXPECT_TRUE(Near(ink.sample, c.colour, 2));
    }
    // Nothing to fill, nothing drawn; the shapes beside a text are still there.
    auto none = Sprite::Load(dir.Write("none.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="4" height="4" fill="#ff0000"/><text x="10" y="15" fill="none">W</text></svg>)"));
    ASSERT_TRUE(none);
    const Ink ink = InkOf(*none->GetTexture());
    EXPECT_EQ(ink.left, 0);
    // The square covers columns 0 to 3, and ink from the text at x 10 would move right past them.
    EXPECT_EQ(ink.right, 3) << "only the square";
}

TEST(Texture, AnSvgTextureIsRasterizedAnewAtASizeUntilItsPixelsChange) {
    Testing::Harness h;
    TempDir dir;
    auto texture = Texture::FromFile(dir.Write("c.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect x="5" width="10" height="10" fill="#0000ff"/></svg>)"));
    ASSERT_TRUE(texture);
    ASSERT_TRUE(texture->IsVector());
    auto large = texture->RasterizedAt(80, 40);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Width(), 80);
    EXPECT_EQ(large->Height(), 40);
    EXPECT_EQ(large->GetPixel(40, 20), (Color32{0, 0, 255, 255}));
    // The rect runs from 5 to 15 in a document 20 wide, so at a width of 80 it runs from 20 to 60.
    // Smoothly enlarging the small bitmap would spread alpha across this edge.
    EXPECT_LE(large->GetPixel(19, 20).a, 8) << "edges stay sharp: the rect begins at x 20";
    EXPECT_GE(large->GetPixel(20, 20).a, 247);
    auto other = texture->RasterizedAt(30, 30);  // other proportions: stretched to them
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Width(), 30);
    EXPECT_EQ(other->Height(), 30);
    // A size without area gives null, not an empty texture.
    EXPECT_EQ(texture->RasterizedAt(0, 10), nullptr);
    // From here on the texture can't be redrawn at another size, because going back to the
    // document would lose the new texels.
    texture->Fill({1, 2, 3, 255});
    texture->Apply();
    EXPECT_FALSE(texture->IsVector()) << "its pixels are no longer the document's";
    EXPECT_EQ(texture->RasterizedAt(80, 40), nullptr);
}

TEST(SpriteRenderer, BoundsFollowTransformDrawModeAndFlip) {
    Testing::Harness h;
    SpriteOptions options;
    options.pivot = {0, 0};
    auto sprite = SolidSprite({255, 255, 255, 255}, 20, 10, options);  // 1 x 0.5 units
    auto& r = AddSprite("r", sprite, {1, 1, 0});
    EXPECT_EQ(r.GetBounds(), Bounds({1.5f, 1.25f, 0}, {1, 0.5f, 0}));
    r.SetFlipX(true);
    // The pivot is at x 1, so the span from 1 to 2 becomes 0 to 1, with its centre at 0.5.
    EXPECT_EQ(r.GetBounds(), Bounds({0.5f, 1.25f, 0}, {1, 0.5f, 0})) << "flipped about the pivot";
    r.SetFlipX(false);
    r.GetTransform().SetLocalScale({2, 4, 1});
    r.GetTransform().SetEulerAngles({0, 0, 90});
    // Scaling 1 x 0.5 by (2, 4) gives 2 x 2. The quarter turn about the pivot at (1, 1) swings
    // that to the left, so it covers x -1 to 1 and y 1 to 3.
    EXPECT_EQ(r.GetBounds(), Bounds({0, 2, 0}, {2, 2, 0}));
    r.GetTransform().SetLocalScale({1, 1, 1});
    r.GetTransform().SetEulerAngles({});
    r.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r.Size(), Vector2(1, 0.5f)) << "a sized mode starts at the sprite's size";
    r.SetSize({3, 2});
    // From the pivot at (1, 1) the new size reaches (4, 3), which puts the centre at (2.5, 2).
    EXPECT_EQ(r.GetBounds(), Bounds({2.5f, 2, 0}, {3, 2, 0}));
}

}  // namespace
