/*
 * Runs the content checker over a folder of deliberately broken files and matches its report
 * against a table of file, JSON path and message. The match works both ways: each row must be
 * found, and the total must equal the table's size, so an extra problem fails the test too.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"

using namespace Engine;

namespace {

std::vector<std::string> Lines(const std::vector<DataError>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(p.ToString());
    return out;
}

// The file is matched by its ending, so the table can leave out the folder the checkout lives in.
// The path must be equal, and the message need only contain the given text.
bool Has(const std::vector<DataError>& problems, const std::string& file, const std::string& path, const std::string& message) {
    for (const auto& p : problems)
        if (p.file.ends_with(file) && p.path == path && p.message.find(message) != std::string::npos) return true;
    return false;
}

TEST(ContentChecker, ReportsEveryBrokenFileWithItsPath) {
    RegisterCoreTypes(TypeRegistry::Get());
    auto problems = CheckContent(DENTIST_SOURCE_DIR "/tests/data/content-broken");
    struct Expected {
        const char* file;
        const char* path;
        const char* message;
    };
    const Expected expected[] = {
        {"Scenes/build.json", "/scenes/1", "no scene file Lost.scene.json"},
        {"Scenes/InitScene.scene.json", "/entities/0/components/0/type", "unknown type 'NoSuchComponent'"},
        {"Scenes/InitScene.scene.json", "/entities/1/parent", "no earlier entity has id 5"},
        {"Scenes/Extra.scene.json", "", "malformed JSON at line 3"},
        {"Resources/UI/Button.template.json", "/entities/0/transform/position", "expected [x, y, z], got a string"},
        {"Resources/UI/Panel.template.json", "/entities/1/template", "no template at 'UI/NoSuchTemplate'"},
        {"Resources/Config/Settings.asset.json", "/type", "unknown type 'NoSuchRecord'"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(Has(problems, e.file, e.path, e.message))
            << e.file << " " << e.path << " " << e.message << "\nin:\n" << testing::PrintToString(Lines(problems));
    // A new broken file in the folder needs a row above, or this count no longer agrees.
    EXPECT_EQ(problems.size(), std::size(expected)) << testing::PrintToString(Lines(problems));
}

}  // namespace
