/*
 * Pins down which strings pass as bundle names, hashes, archive entry paths, asset names and asset
 * types. The IsValid functions answer yes or no, while the Problem functions return an empty
 * string for an acceptable value and otherwise a text with the reason.
 */
#include "engine/bundles/BundleNames.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(BundleNames, BundleNamesAndHashesKeepToTheirForm) {
    // Dots are accepted after the first character, even at the very end.
    for (const char* good : {"voice_en", "StandaloneLinux", "a", "a.b-c_9", "x."}) {
        EXPECT_TRUE(IsValidBundleName(good)) << good;
    }
    for (const char* bad : {"", ".hidden", "..", "a/b", "../x", "a\\b", "a b", "é", "a:b", "a\nb"}) {
        EXPECT_FALSE(IsValidBundleName(bad)) << bad;
    }
    EXPECT_FALSE(IsValidBundleName(std::string(129, 'a')));
    // The explicit length keeps the NUL; read as a plain C string this would be "a", which is
    // valid.
    EXPECT_FALSE(IsValidBundleName(std::string_view("a\0b", 3)));

    EXPECT_TRUE(IsValidBundleHash("0123456789abcdef0123456789abcdef"));
    // Lengths 31 and 33 fail on either side of 32; the last two have 32 characters and fail on
    // their content alone.
    for (const char* bad : {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                            "0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcdeg",
                            "../3456789abcdef0123456789abcdef"}) {
        EXPECT_FALSE(IsValidBundleHash(bad)) << bad;
    }
    EXPECT_TRUE(IsValidSha256(std::string(64, 'f')));
    EXPECT_FALSE(IsValidSha256(std::string(32, 'f')));
}

TEST(BundleNames, EntryPaths) {
    // Dots matter only when they make up a whole segment, so "..a/b.." passes.
    for (const char* good : {"a", "Sounds/hello.ogg", "a/b/c.d", "voice/Привет.ogg", "..a/b..", "a b/c"}) {
        EXPECT_EQ(EntryPathProblem(good), "") << good;
    }
    struct Case {
        std::string path;
        std::string problem;
    };
    const std::vector<Case> bad = {
        {"", "empty path"},
        {"/etc/passwd", "absolute"},
        {"../x", "'..' segment"},
        {"a/../b", "'..' segment"},
        {"a/..", "'..' segment"},
        {"./a", "'.' segment"},
        {"a\\b", "backslash"},
        {"C:/x", "colon"},
        {"c:x", "colon"},
        {"a//b", "empty path segment"},
        {"a/", "empty path segment"},
        {std::string("a\0b", 3), "NUL"},
        {"a\tb", "control character"},
        {"\xc0\xaf", "UTF-8"},      // overlong '/'
        {"\xed\xa0\x80", "UTF-8"},  // surrogate
        {"\xe2\x82", "UTF-8"},      // cut short
        {std::string(1025, 'a'), "longer than"},
    };
    for (const auto& c : bad) {
        EXPECT_NE(EntryPathProblem(c.path).find(c.problem), std::string::npos)
            << c.path << " -> " << EntryPathProblem(c.path);
    }
    // The second argument allows one trailing slash, as folder entries have; another slash still
    // leaves an empty segment.
    EXPECT_EQ(EntryPathProblem("Sounds/", true), "");
    EXPECT_NE(EntryPathProblem("Sounds//", true), "");
}

TEST(BundleNames, AssetNamesAndTypes) {
    EXPECT_EQ(AssetNameProblem("hello"), "");
    // Asset names are looser than bundle names: a space, a slash and Cyrillic letters pass here.
    EXPECT_EQ(AssetNameProblem("Привет мир/1"), "");
    EXPECT_NE(AssetNameProblem(""), "");
    EXPECT_NE(AssetNameProblem(std::string("a\0", 2)), "");
    EXPECT_NE(AssetNameProblem("\xff"), "");
    EXPECT_EQ(AssetTypeProblem("AudioClip"), "");
    EXPECT_NE(AssetTypeProblem(""), "");
    EXPECT_NE(AssetTypeProblem("Audio Clip"), "");
}
