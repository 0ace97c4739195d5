// The scripted nodes' cost: 1,000 chained wait nodes looping in 100 chains of ten, heard by 200
// joins that listen all the while, one frame against an empty frame of the same run (target:
// under 0.5 ms more); and the same graph built and woken from its scene document against the
// same entities built bare (target: under 2 ms more).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/EntityDocument.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "game/foundation/Register.h"
#include "game/scripting/Register.h"
#include "game/scripting/WaitForNode.h"

namespace {

using namespace Engine;

constexpr int kChains = 100;
constexpr int kChainLength = 10;
constexpr int kJoins = 200;

// Node i (id i + 1) waits 0.5 s and starts the next of its chain; the last starts the first
// again, so once the chains' heads are started about 33 nodes complete each frame. Join j listens to three nodes of three chains
// under Any, whose long wait every new completion restarts, so no join stops listening.
std::string GraphDocument() {
    std::string out = "{\"entities\": [\n";
    const int nodes = kChains * kChainLength;
    for (int i = 0; i < nodes; ++i) {
        const int chainStart = (i / kChainLength) * kChainLength;
        const int next = (i + 1 - chainStart) % kChainLength + chainStart;
        out += "{\"id\": " + std::to_string(i + 1) + ", \"name\": \"N" + std::to_string(i) +
               "\", \"components\": [{\"type\": \"WaitNode\", \"fields\": {\"m_awakeType\": \"None\", \"m_time\": 0.5, \"m_nextNodes\": [{\"ref\": " + std::to_string(next + 1) +
               ", \"component\": \"WaitNode\"}]}}]},\n";
    }
    for (int j = 0; j < kJoins; ++j) {
        out += "{\"id\": " + std::to_string(nodes + j + 1) + ", \"name\": \"J" + std::to_string(j) +
               "\", \"components\": [{\"type\": \"WaitForNode\", \"fields\": {\"m_awakeType\": \"OnEnable\", \"m_time\": 100, "
               "\"m_waitCondition\": \"Any\", \"m_waitForNodes\": [";
        for (int k = 0; k < 3; ++k) {
            const int node = ((j * 7 + k * 331) % nodes) + 1;
            out += std::string(k ? ", " : "") + "{\"ref\": " + std::to_string(node) + ", \"component\": \"WaitNode\"}";
        }
        out += "]}}]}" + std::string(j + 1 < kJoins ? ",\n" : "\n");
    }
    return out + "]}";
}

// The same entities without their nodes: what building them costs the engine alone.
std::string BareDocument() {
    std::string out = "{\"entities\": [\n";
    for (int i = 0; i < kChains * kChainLength + kJoins; ++i)
        out += "{\"id\": " + std::to_string(i + 1) + ", \"name\": \"N" + std::to_string(i) + "\"}" +
               (i + 1 < kChains * kChainLength + kJoins ? ",\n" : "\n");
    return out + "]}";
}

std::shared_ptr<EntityDocument> Graph(bool bare = false) {
    static bool registered = false;
    if (!registered) {
        RegisterCoreTypes(TypeRegistry::Get());
        Velmora::Register(TypeRegistry::Get());
        Doable::Register(TypeRegistry::Get());
        registered = true;
    }
    std::vector<DataError> errors;
    auto document = EntityDocument::Parse(bare ? BareDocument() : GraphDocument(), "nodes.scene.json", DocumentKind::Scene, errors);
    if (!document) throw std::runtime_error(errors.empty() ? "no document" : errors.front().ToString());
    return document;
}

std::vector<BuiltRoot> Build(const EntityDocument& document) {
    std::vector<DataError> errors;
    auto roots = BuildEntities(document, nullptr, errors);
    if (!roots) throw std::runtime_error(errors.front().ToString());
    ActivateBuilt(*roots);
    return *roots;
}

void EmptyFrame(benchmark::State& state) {
    Testing::Harness h;
    for (auto _ : state) h.Step();
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMicrosecond);

void Frame1000ChainedNodes200Joins(benchmark::State& state) {
    auto document = Graph();
    Testing::Harness h;
    auto roots = Build(*document);
    for (int c = 0; c < kChains; ++c) roots[static_cast<size_t>(c * kChainLength)].entity->GetComponent<Doable::WaitNode>()->Do();
    h.Step(60);  // every chain and join running
    auto completions = [&roots] {
        long total = 0;
        for (const auto& root : roots) total += root.entity->GetComponent<Doable::DoableNode>()->useCount();
        return total;
    };
    const long before = completions();
    for (auto _ : state) h.Step();
    state.counters["completions/frame"] =
        static_cast<double>(completions() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(Frame1000ChainedNodes200Joins)->Unit(benchmark::kMicrosecond);

void Create(benchmark::State& state, bool bare) {
    auto document = Graph(bare);
    Testing::Harness h;
    for (auto _ : state) {
        auto roots = Build(*document);
        state.PauseTiming();
        for (const auto& root : roots) DestroyImmediate(root.entity);
        h.Step();
        state.ResumeTiming();
    }
}
void Create1200BareEntities(benchmark::State& state) { Create(state, true); }
BENCHMARK(Create1200BareEntities)->Unit(benchmark::kMillisecond);
void Create1000ChainedNodes200Joins(benchmark::State& state) { Create(state, false); }
BENCHMARK(Create1000ChainedNodes200Joins)->Unit(benchmark::kMillisecond);

}  // namespace
