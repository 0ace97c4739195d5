// The content checker passed a folder whose animation files were broken: components read
// them only when they wake, after the checker's trial build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimData.h"
#include "engine/core/ContentChecker.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

TEST(ContentCheck, BrokenAnimationFilesOfEveryKindFailTheCheck) {
    Testing::Harness harness;
    RegisterAnimLoaders();
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("dentist-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Directories are made first because ofstream does not create them. The stream is a temporary
    // that closes at the end of its statement, so the text is written out before the check reads
    // it.
    auto write = [&](const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    };
    write("Scenes/build.json", R"({"scenes": ["InitScene"]})");
    // The scene has no components and names no animation file, so the broken ones have to be found
    // without its help.
    write("Scenes/InitScene.scene.json", R"({"entities": [{"id": 1, "name": "Stage"}]})");
    const char* broken[] = {"Puppet.skeleton.json", "Puppet.animator.json", "Intro.timeline.json", "Wave.anim.json"};
    for (const char* file : broken) write(std::string("Resources/Anim/") + file, R"({"nonsense": [1e39)");

    const auto problems = CheckContent(folder.string());
    // Each file must be named by at least one problem; further problems do not matter.
    for (const char* file : broken) {
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const DataError& e) {
            return e.ToString().find(file) != std::string::npos;
        });
        EXPECT_TRUE(named) << file;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
