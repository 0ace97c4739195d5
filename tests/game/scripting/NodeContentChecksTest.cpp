// The content checker's rules for node graphs, on a small content folder written for the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "game/foundation/Register.h"
#include "game/scripting/Register.h"

namespace {

namespace fs = std::filesystem;

// Writes a small scene into a temporary folder, runs the content checker over it and looks for the
// expected messages in its joined output. The component types are registered first, so that the
// checker knows the types the scene names. The scene holds three faults and one harmless loop, and
// the exact problem count guards against extra reports.
TEST(NodeContentChecks, FollowersThatStartThemselvesRingsOfInstantNodesAndSizesOnZAreReported) {
    auto& registry = Engine::TypeRegistry::Get();
    Engine::RegisterCoreTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterAnimTypes(registry);
    Velmora::Register(registry);
    Doable::Register(registry);

    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("node-checks-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Scenes");
    fs::create_directories(folder / "Resources");
    std::ofstream(folder / "Scenes" / "build.json") << R"({"scenes": ["InitScene"]})";
    // The zero-time wait on Ring A leads to the wait on Ring B, then to the branch beside it and
    // back to Ring A, so the ring closes without any time passing. Ring A also starts on enable
    // although the branch starts it. Slow follows itself too, but waits one second. The temporary
    // stream closes at the end of the statement, so the file is complete before the check reads
    // it.
    std::ofstream(folder / "Scenes" / "InitScene.scene.json") << R"({"entities": [
      {"id": 1, "name": "Ring A", "components": [{"type": "WaitNode", "fields": {"m_awakeType": "OnEnable", "m_time": 0,
          "m_nextNodes": [{"ref": 2, "component": "WaitNode"}]}}]},
      {"id": 2, "name": "Ring B", "components": [{"type": "BranchNode", "fields": {"m_awakeType": "None",
          "m_trueNodes": [{"ref": 1, "component": "WaitNode"}]}}, {"type": "WaitNode", "fields": {"m_awakeType": "None", "m_time": 0,
          "m_nextNodes": [{"ref": 2, "component": "BranchNode"}]}}]},
      {"id": 3, "name": "Slow", "components": [{"type": "WaitNode", "fields": {"m_awakeType": "None", "m_time": 1,
          "m_nextNodes": [{"ref": 3, "component": "WaitNode"}]}}]},
      {"id": 4, "name": "Panel", "rect": true, "components": [{"type": "RectSizeNode", "fields": {"m_awakeType": "None", "m_axis": "Z"}}]}
    ]})";

    const auto problems = Engine::CheckContent(folder.string());
    std::string all;
    for (const auto& p : problems) all += p.ToString() + "\n";
    EXPECT_NE(all.find("node 'Ring A' follows node 'Ring B' but starts itself too"), std::string::npos) << all;
    EXPECT_NE(all.find("nodes that finish at once start each other in a ring: 'Ring A' -> 'Ring B'"), std::string::npos) << all;
    EXPECT_NE(all.find("size node 'Panel' has the axis Z"), std::string::npos) << all;
    EXPECT_EQ(all.find("'Slow'"), std::string::npos) << "a ring with a wait in it is a loop the designer meant";
    // Exactly one report for each fault: the self-starting follower, the instant ring and the Z
    // axis.
    EXPECT_EQ(problems.size(), 3u) << all;
    // Reached even when a check above fails, because EXPECT macros do not leave the test early.
    fs::remove_all(folder);
}

}  // namespace
