/*
 * Checks hashing and identifier text. Fixed digests are compared through each entry point for text
 * and for bytes, so the overloads must agree with each other as well as with the table. File
 * hashing is then compared with hashing the same content in memory. Identifiers are generated in
 * bulk for form and uniqueness, and the validator is tried on near misses.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/Hash.h"

namespace Engine {
namespace {

struct DigestCase {
    // A std::string and not a C string, so that the case with a zero byte in the middle keeps all
    // three bytes.
    std::string text;
    std::string md5;
    std::string sha256;
};

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<DigestCase>& DigestCases() {
    static const std::vector<DigestCase> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Cyrillic hashes as its UTF-8 bytes.
        {"Привет", "8a669e9418750c81ab90ae159a8ec410",
         "dd679c0b9fd408a04148aa7d30c9df393f67b7227f65693fffe0ed6d0f0ade59"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b", "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    };
    return cases;
}

TEST(HashTest, KnownDigestsOfText) {
    for (const auto& c : DigestCases()) {
        EXPECT_EQ(Hash::Md5Hex(c.text), c.md5) << c.text;
        // The same bytes go through the other overload. The digest must not depend on how the
        // input was passed.
        std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Hash::Md5Hex(bytes), c.md5) << c.text;
        EXPECT_EQ(Hash::ToHex(Hash::Md5Bytes(bytes)), c.md5) << c.text;
        EXPECT_EQ(Hash::Sha256Hex(c.text), c.sha256) << c.text;
        EXPECT_EQ(Hash::Sha256Hex(bytes), c.sha256) << c.text;
    }
}

TEST(HashTest, FilesHashLikeTheirBytesAndMissingFilesGiveNothing) {
    auto folder = std::filesystem::temp_directory_path() / ("hash-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Larger than one read chunk, so the streaming join is exercised.
    std::string content;
    for (int i = 0; i < 200000; ++i) content += static_cast<char>('a' + i % 26);
    auto path = (folder / "data.bin").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is hashed. Binary mode keeps the bytes exact.
    std::ofstream(path, std::ios::binary) << content;

    EXPECT_EQ(Hash::Md5File(path), Hash::Md5Hex(content));
    EXPECT_EQ(Hash::Sha256File(path), Hash::Sha256Hex(content));
    EXPECT_EQ(Hash::Md5File((folder / "missing.bin").string()), std::nullopt);
    EXPECT_EQ(Hash::Sha256File(folder.string()), std::nullopt);  // a folder is not readable data
    std::filesystem::remove_all(folder);
}

TEST(GuidTest, NewTextHasVersion4Form) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string g = Guid::NewText();
        // Stops the test on a wrong length, before the fixed positions below are read.
        ASSERT_EQ(g.size(), 36u) << g;
        ASSERT_TRUE(Guid::IsValid(g)) << g;
        EXPECT_EQ(g[14], '4') << g;
        // Position 14 opens the third group and holds the version. Position 19 opens the fourth,
        // whose top two bits are binary 10, which leaves the digits 8, 9, a and b.
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
        // New text is lowercase, a narrower rule than IsValid, which takes either case.
        for (char c : g) ASSERT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(GuidTest, IsValidChecksTheGroupedHexForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The entry with the moved dash still has 36 characters and four dashes, so counting them is
    // not enough; each dash must stand at its own position. The version digit is not part of the
    // check.
    for (Case c : {
             Case{"3f2504e0-4f89-41d3-9a0c-0305e82c3301", true},
             Case{"3F2504E0-4F89-11D3-9A0C-0305E82C3301", true},  // other case and version
             Case{"", false},
             Case{"3f2504e04f8941d39a0c0305e82c3301", false},      // no dashes
             Case{"3f2504e0-4f89-41d3-9a0c-0305e82c330", false},   // short
             Case{"3f2504e0-4f89-41d3-9a0c-0305e82c33011", false}, // long
             Case{"3f2504e0-4f8941d3-9a0c--0305e82c3301", false},  // dash moved
             Case{"3f2504g0-4f89-41d3-9a0c-0305e82c3301", false},  // not hex
             Case{"{3f2504e0-4f89-41d3-9a0c-0305e82c330}", false},
         }) {
        EXPECT_EQ(Guid::IsValid(c.text), c.valid) << c.text;
    }
}

}  // namespace
}  // namespace Engine
