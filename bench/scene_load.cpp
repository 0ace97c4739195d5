// Loading authored data: a 2,000-entity scene read, parsed, checked, built and woken (target:
// ready in under 50 ms), and a 50-entity template instantiated 1,000 times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/ContentRoot.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace {

using namespace Engine;

// A typical authored behaviour: a few numbers, a text, a reference and a wired event.
class Spinner : public Behaviour {
public:
    float speed = 0.0f;
    Vector3 axis;
    std::string label;
    Ref<Entity> target;
    EventList<> onTurn;
    // Does nothing itself; it exists as the registered method that each onTurn entry in the
    // generated data names.
    void Turn() {}
    void Awake() override { ++awake; }
    static inline long awake = 0;
};

// Must run before any scene or template with a Spinner is loaded. The type, field and method names
// given here are the same strings that Entities writes into its JSON, so a rename has to be made
// in both places.
void Register() {
    TypeRegistry& registry = TypeRegistry::Get();
    RegisterCoreTypes(registry);
    registry.Component<Spinner>("Spinner")
        .Base("Behaviour")
        .Field("speed", &Spinner::speed)
        .Field("axis", &Spinner::axis)
        .Field("label", &Spinner::label)
        .Field("target", &Spinner::target)
        .Field("onTurn", &Spinner::onTurn)
        .Method("Turn", &Spinner::Turn);
}

// `count` entities in groups of ten: a group root with nine children, every one with a
// transform and a Spinner whose reference and wired call point at its group's root. Group
// roots hang below `top` when it is not 0.
std::string Entities(int count, int top = 0) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int id = i + 1;
        // Integer division finds the group's first id: i = 23 has id 24 and root 21, while i = 20
        // has id 21 and is its own root.
        const int root = (i / 10) * 10 + 1;
        // The separator goes before every entity but the first, so the list never ends in a comma,
        // which JSON forbids.
        if (i) out += ",\n";
        out += "{\"id\": " + std::to_string(id) + ", \"name\": \"E" + std::to_string(id) + "\"";
        if (id != root) out += ", \"parent\": " + std::to_string(root);
        else if (top) out += ", \"parent\": " + std::to_string(top);
        out += ", \"transform\": {\"position\": [" + std::to_string(i % 7) + ", 1.5, 0], \"rotation\": [0, 0, " +
               std::to_string(i % 360) + "], \"scale\": [1, 1, 1]}";
        // The reference and the wired call both use the root's id, so a root points at itself and
        // its children point up to it.
        out += ", \"components\": [{\"type\": \"Spinner\", \"fields\": {\"speed\": 2.5, \"axis\": [0, 0, 1], "
               "\"label\": \"Зубик " +
               std::to_string(id) + "\", \"target\": {\"ref\": " + std::to_string(root) +
               "}, \"onTurn\": [{\"target\": {\"ref\": " + std::to_string(root) +
               ", \"component\": \"Spinner\"}, \"method\": \"Turn\"}]}}]}";
    }
    return out;
}

class Content {
public:
    // The files are written first, then the content root is moved to them, and only then is the
    // build list reloaded, so that it is read from the new folder.
    Content() : root_(std::filesystem::temp_directory_path() / ("dentist-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Scenes");
        std::filesystem::create_directories(root_ / "Resources");
        Write("Scenes/build.json", R"({"scenes": ["InitScene", "Big"]})");
        Write("Scenes/InitScene.scene.json", R"({"entities": []})");
        Write("Scenes/Big.scene.json", "{\"entities\": [\n" + Entities(2000) + "\n]}");
        // Id 1000 keeps the top entity clear of the generated ids 1 to 49. Together they make the
        // fifty, with group roots 1, 11, 21, 31 and 41 below the top one and the last group one
        // entity short.
        Write("Resources/Fifty.template.json",
              "{\"entities\": [\n{\"id\": 1000, \"name\": \"Root\"},\n" + Entities(49, 1000) + "\n]}");
        SetContentRoot(root_.string());
        Resources::SetRoot("");
        SceneManager::ReloadBuildList();
    }
    // Loaded resources are dropped and the content root is reset before the folder disappears.
    ~Content() {
        Resources::UnloadAll();
        SetContentRoot("");
        std::filesystem::remove_all(root_);
    }

private:
    // The temporary stream closes at the end of the statement, so the text is written out before
    // anything reads the file.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root_ / relative) << text; }
    std::filesystem::path root_;
};

void BM_LoadScene2000(benchmark::State& state) {
    Register();
    // Declared before the harness and so destroyed after it: the content folder outlasts the
    // runtime.
    Content content;
    Testing::Harness harness;
    for (auto _ : state) {
        if (!SceneManager::LoadScene("Big", LoadSceneMode::Additive)) {
            state.SkipWithError("the scene did not load");
            break;
        }
        state.PauseTiming();
        // The loaded scene is removed off the clock, so each pass starts without the previous
        // 2,000 entities and the name "Big" refers to the one just loaded.
        harness.GetRuntime().DestroyScene(*SceneManager::GetSceneByName("Big").Get());
        harness.Step();  // frees what was destroyed
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate50x1000(benchmark::State& state) {
    Register();
    Content content;
    Testing::Harness harness;
    // Loaded once outside the loop, so reading and parsing the template are not part of the
    // measured time.
    auto source = Resources::LoadTemplate("Fifty");
    if (!source) {
        state.SkipWithError("the template did not load");
        return;
    }
    std::vector<Entity*> made;
    // Room for a full pass is set aside here, and clear() keeps it, so the timed push_back calls
    // never reallocate.
    made.reserve(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) made.push_back(Instantiate(*source));
        state.PauseTiming();
        for (Entity* e : made) DestroyImmediate(e);
        made.clear();
        harness.Step();
        state.ResumeTiming();
    }
    // An item here is one template copy of fifty entities, whereas the scene benchmark counts
    // single entities; the two item rates are not directly comparable.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateTemplate50x1000)->Unit(benchmark::kMillisecond);

}  // namespace
