/*
 * Exercises the platform layer: locale mapping, platform kind, link opening, file access, quality
 * level and quitting. Its state is shared and static, so tests change it through Platform::State()
 * or the setters, then call Platform::Reset() to bring back the defaults for whoever runs next.
 * Where logs or the runtime matter, a Harness is created first and queried afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Platform.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

TEST(Platform, LanguagesFromLocales) {
    // The language part alone does not settle Chinese: CN gives Simplified, TW and Hant-HK give
    // Traditional. Both separators, encoding suffixes and @ modifiers are accepted, and an
    // unlisted language gives Unknown.
    struct Case {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},   {"pt-BR", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional}, {"nb_NO", SystemLanguage::Norwegian},
        {"ca_ES@valencia", SystemLanguage::Catalan}, {"xx_YY", SystemLanguage::Unknown}, {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(Platform, AnswersCanBeSwitchedForEachPlatform) {
    Testing::Harness h;
    EXPECT_EQ(Platform::Kind(), PlatformKind::Desktop);
    EXPECT_FALSE(Platform::IsMobile());
    for (auto kind : {PlatformKind::Android, PlatformKind::IOS}) {
        Platform::State().kind = kind;
        EXPECT_TRUE(Platform::IsMobile());
    }
    Platform::State().kind = PlatformKind::Editor;
    EXPECT_TRUE(Platform::IsEditor());
    Platform::Reset();
    EXPECT_EQ(Platform::Kind(), PlatformKind::Desktop);
    EXPECT_FALSE(Platform::PersistentDataPath().empty());
}

TEST(Platform, OpenUrlTakesOnlyTheLinkKindsTheGameUses) {
    Testing::Harness h;
    std::vector<std::string> opened;
    // The handler holds a reference to the local vector, so it must not be called once this test
    // has returned.
    Platform::State().openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_TRUE(Platform::OpenURL("https://example.org/policy"));
    EXPECT_TRUE(Platform::OpenURL("market://details?id=x"));
    EXPECT_TRUE(Platform::OpenURL("itms-apps://itunes.apple.com/app/id1"));
    EXPECT_FALSE(Platform::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Platform::OpenURL("javascript:alert(1)"));
    // Three of the five links reached the handler; the refused ones were stopped before it.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_TRUE(h.GetLog().Contains("refused a link", LogKind::Error));
    Platform::Reset();
}

TEST(Platform, FilesAreWrittenWholeOrNotAtAll) {
    // The process id keeps test runs going on at the same time out of each other's folder. The
    // folder is not created here, so WriteFile has to make the missing parents.
    auto folder = std::filesystem::temp_directory_path() / ("platform-test-" + std::to_string(::getpid()));
    std::string path = (folder / "a/b/file.txt").string();
    EXPECT_TRUE(Platform::WriteFile(path, "first"));
    EXPECT_TRUE(Platform::WriteFile(path, "second"));
    EXPECT_EQ(Platform::ReadFile(path).value_or(""), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "a/b"), {}), 1) << "no temporary left";
    EXPECT_TRUE(Platform::DeleteFile(path));
    EXPECT_FALSE(Platform::FileExists(path));
    EXPECT_FALSE(Platform::ReadFile(path).has_value());
    std::filesystem::remove_all(folder);
}

TEST(Platform, QualityLevelIsClampedAndQuitEndsTheLoop) {
    Testing::Harness h;
    // Levels run from 0 to 2, and values outside are pulled to the nearest end rather than
    // refused.
    Platform::SetQualityLevel(99);
    EXPECT_EQ(Platform::QualityLevel(), 2);
    Platform::SetQualityLevel(-3);
    EXPECT_EQ(Platform::QualityLevel(), 0);
    Platform::Quit();
    EXPECT_TRUE(h.GetRuntime().IsQuitting());
    Platform::Reset();
}

}  // namespace
