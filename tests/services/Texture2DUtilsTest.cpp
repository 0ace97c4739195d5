/*
 * Checks that pictures survive being encoded, written and loaded again, and that unreadable files
 * are handled without a sprite. The tests work on real files in a temporary folder, which SetUp
 * also makes the platform's persistent data path, so the icon cache writes there too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "services/Texture2DUtils.h"

namespace {

namespace fs = std::filesystem;
using Vorn::Texture2DUtils;

class Texture2DUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Engine::Platform::State().persistentDataPath = folder_.string();
    }
    void TearDown() override {
        Engine::Platform::Reset();
        fs::remove_all(folder_);
    }
    static std::shared_ptr<Engine::Texture> Picture() {
        auto texture = std::make_shared<Engine::Texture>(3, 2, "icon");
        texture->Fill({255, 255, 255, 255});
        // Two different texels in opposite corners would reveal a flip, the 3 by 2 size swapped
        // sides, and the alpha of 128 a lost alpha channel.
        texture->SetPixel(0, 0, {200, 30, 40, 255});
        texture->SetPixel(2, 1, {10, 120, 250, 128});
        return texture;
    }
    void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when Write returns.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path folder_ = fs::temp_directory_path() / ("vorn-textures-" + std::to_string(::getpid()));
};

TEST_F(Texture2DUtilsTest, AnIconCachedAsPngComesBackTexelForTexelAsACentredSprite) {
    Texture2DUtils::CacheLikeIconFor("com.velmora.brushing/icon", *Picture());
    std::shared_ptr<Engine::Sprite> sprite;
    // Stored under a name ending in "/icon" but asked for without it: both must lead to the same
    // file.
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("com.velmora.brushing", sprite));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Pixels(), Picture()->Pixels());
    EXPECT_FLOAT_EQ(sprite->GetPivot().x, 0.5f);

    std::shared_ptr<Engine::Texture> jpg;
    Write(folder_ / "shot.jpg", Texture2DUtils::EncodeToJPG(*Picture(), 90));
    ASSERT_TRUE(Texture2DUtils::TryLoad((folder_ / "shot.jpg").string(), jpg));
    // JPEG is lossy and has no alpha, so the size is compared and not the texels.
    EXPECT_EQ(jpg->Width(), 3);
    EXPECT_EQ(jpg->Height(), 2);
}

TEST_F(Texture2DUtilsTest, AMissingFileIsQuietAndACorruptOneIsReportedAndDeleted) {
    Engine::Testing::LogCapture log;
    std::shared_ptr<Engine::Sprite> sprite;
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite((folder_ / "none.png").string(), sprite));
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("../../escape", sprite)) << "no path for a malformed alias";
    EXPECT_EQ(log.Count("Can't read content at"), 0u);

    const fs::path corrupt = folder_ / "cut.png";
    auto png = Texture2DUtils::EncodeToPNG(*Picture());
    // Half a PNG keeps its valid beginning, so the failure comes from decoding and not from a
    // missing file.
    png.resize(png.size() / 2);
    Write(corrupt, png);
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(corrupt.string(), sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(log.Contains("Can't read content at " + corrupt.string(), Engine::LogKind::Error));
    EXPECT_FALSE(fs::exists(corrupt)) << "fetched again next time";
}

}  // namespace
