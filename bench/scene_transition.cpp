// A scene transition between two 2,000-entity scenes, and what the scene loader adds on top of
// the scene's own loading (target: under one frame, 16.7 ms, of extra work per transition).
//
// BM_SceneLoadOnly switches A <-> B with the engine's asynchronous load alone; BM_Transition
// does the same through the scene loader with a zero-length fade (offers checked, no
// loadables, the fade layer shown and hidden, the progress reported to a subscriber). Both
// step frames until the new scene is active; "frames" is the frames each switch takes. The
// scenes' own work is large and noisy, so the small-scene pair measures the loader's own
// work: compare the two small-scene times in one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/ContentRoot.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Register.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Register.h"
#include "framework/core/Register.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/Register.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

using namespace Engine;
using Vorn::SceneManagement::SceneLoaderBase;

void Register() {
    static bool done = false;
    if (done) return;
    TypeRegistry& registry = TypeRegistry::Get();
    RegisterCoreTypes(registry);
    RegisterRenderTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
    Vorn::Register(registry);
    Vorn::SceneManagement::Register(registry);
    done = true;
}

// `count` entities in groups of ten: a root with nine children.
std::string Entities(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int id = i + 1;
        const int root = (i / 10) * 10 + 1;
        if (i) out += ",\n";
        out += "{\"id\": " + std::to_string(id) + ", \"name\": \"E" + std::to_string(id) + "\"";
        if (id != root) out += ", \"parent\": " + std::to_string(root);
        out += ", \"transform\": {\"position\": [" + std::to_string(i % 7) + ", 1.5, 0], \"rotation\": [0, 0, " +
               std::to_string(i % 360) + "], \"scale\": [1, 1, 1]}}";
    }
    return out;
}

class Content {
public:
    Content() : root_(std::filesystem::temp_directory_path() / ("dentist-transition-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Scenes");
        Write("Scenes/build.json", R"({"scenes": ["InitScene", "A", "B", "C", "D"]})");
        Write("Scenes/InitScene.scene.json", R"({"entities": []})");
        const std::string big = "{\"entities\": [\n" + Entities(2000) + "\n]}";
        Write("Scenes/A.scene.json", big);
        Write("Scenes/B.scene.json", big);
        Write("Scenes/C.scene.json", R"({"entities": [{"id": 1, "name": "C"}]})");
        Write("Scenes/D.scene.json", R"({"entities": [{"id": 1, "name": "D"}]})");
        SetContentRoot(root_.string());
        // The game's resources: the fade layer's template and the settings record.
        Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
        SceneManager::ReloadBuildList();
        Vorn::VornSettings::Reload();
    }
    ~Content() {
        Resources::UnloadAll();
        SetContentRoot("");
        Resources::SetRoot("");
        std::filesystem::remove_all(root_);
    }

private:
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
    std::filesystem::path root_;
};

template <class Switch>
void Alternate(benchmark::State& state, Switch&& switchTo, const std::string& first = "A", const std::string& second = "B") {
    Register();
    Prefs::SetStore(std::make_shared<MemoryPrefsStore>());
    Content content;
    SceneLoaderBase::ResetState();
    Testing::Harness harness;
    SceneManager::LoadScene(first);
    harness.Step();
    long long frames = 0;
    bool toB = true;
    for (auto _ : state) {
        const std::string& target = toB ? second : first;
        if (!switchTo(target)) {
            state.SkipWithError("the switch was refused");
            break;
        }
        int guard = 0;
        while ((SceneManager::GetActiveScene().name != target || SceneLoaderBase::IsLoadingLevel()) && guard++ < 600) {
            harness.Step();
            ++frames;
        }
        if (guard >= 600) {
            state.SkipWithError("the switch did not finish");
            break;
        }
        toB = !toB;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    SceneLoaderBase::ResetState();
}

void BM_SceneLoadOnly(benchmark::State& state) {
    Alternate(state, [](const std::string& target) { return SceneManager::LoadSceneAsync(target) != nullptr; });
}
BENCHMARK(BM_SceneLoadOnly)->Unit(benchmark::kMillisecond);

void BM_Transition(benchmark::State& state) {
    float reported = 0.0f;
    Alternate(state, [&reported](const std::string& target) {
        if (SceneLoaderBase::OnLoadProgressChange().Count() == 0)
            SceneLoaderBase::OnLoadProgressChange() +=
                Vorn::SceneManagement::LoadProgressEvent::Callback::Lambda([&reported](float p) { reported = p; });
        return SceneLoaderBase::SwitchToScene(target, 0.0f) != nullptr;
    });
    benchmark::DoNotOptimize(reported);
}
BENCHMARK(BM_Transition)->Unit(benchmark::kMillisecond);

// The same pair of switches between two one-entity scenes: with the scenes' own work almost
// gone, the difference of the two is the loader's own work per transition.
void BM_SmallSceneLoadOnly(benchmark::State& state) {
    Alternate(state, [](const std::string& target) { return SceneManager::LoadSceneAsync(target) != nullptr; }, "C", "D");
}
BENCHMARK(BM_SmallSceneLoadOnly)->Unit(benchmark::kMicrosecond);

void BM_SmallSceneTransition(benchmark::State& state) {
    Alternate(state, [](const std::string& target) { return SceneLoaderBase::SwitchToScene(target, 0.0f) != nullptr; },
              "C", "D");
}
BENCHMARK(BM_SmallSceneTransition)->Unit(benchmark::kMicrosecond);

}  // namespace
