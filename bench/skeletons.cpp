// 50 skeletons of 30 bones each, playing a looping animation that keys every bone: posed
// (track update, mix, world transforms, triangles) per frame, and posed and drawn headless at
// 1280x720 through the render queue. Target: posing all 50 in under a tenth of the 16.7 ms
// frame budget (the budgetShare counter of BM_PoseSkeletons), drawing them well inside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGeometry.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

// Builds one synthetic skeleton document in memory and measures it twice: first the posing alone,
// on bare skeleton objects without entities, then whole frames with components, a camera and a
// headless display. Both benchmarks parse the document once and share the resulting data between
// all skeletons, while each skeleton keeps its own pose and animation state. The difference
// between the two figures therefore includes the engine's frame as well as the drawing.
constexpr int kSkeletons = 50;
constexpr int kBones = 30;

// Three limbs of ten bones around a root: every bone sways on a bezier curve, each limb
// phase-shifted, with one untextured region per bone.
std::shared_ptr<SkeletonData> MakeData() {
    Json bones = Json::array(), slots = Json::array(), skin = Json::object(), timelines = Json::object();
    bones.push_back({{"name", "b0"}});
    for (int i = 1; i < kBones; ++i) {
        // Integer division finds the first bone of the limb: for i = 14 it gives 1 + (13 / 10) *
        // 10 = 11. Bones 1, 11 and 21 hang on the root, turned by 40, 440 and 840 degrees, which
        // is 40, 80 and 120 after full turns; the others continue the chain from the bone before.
        const int limbStart = 1 + ((i - 1) / 10) * 10;
        const std::string parent = i == limbStart ? "b0" : "b" + std::to_string(i - 1);
        bones.push_back({{"name", "b" + std::to_string(i)}, {"parent", parent}, {"x", 12}, {"rotation", i == limbStart ? i * 40 : 0}});
    }
    for (int i = 0; i < kBones; ++i) {
        const std::string name = "b" + std::to_string(i);
        slots.push_back({{"name", name}, {"bone", name}, {"attachment", name}});
        // A region 12 wide and centred at x = 6 spans 0 to 12, just reaching the next bone of the
        // chain at x = 12.
        skin[name][name] = {{"image", ""}, {"x", 6}, {"width", 12}, {"height", 6}};
        // Moves the middle key along the limb: bone 14 gets 4 * 0.05 = 0.2 and peaks at 0.7 s. The
        // largest phase, 0.45, puts the key at 0.95 s, still before the last key at 1.5 s, so the
        // times stay in ascending order. First and last angles are both 0, so the loop closes
        // without a jump.
        const float phase = static_cast<float>(i % 10) * 0.05f;
        Json curve = Json::array({0.42, 0, 0.58, 1});
        timelines[name]["rotate"] = Json::array({{{"time", 0}, {"angle", 0}, {"curve", curve}},
                                                 {{"time", 0.5 + phase}, {"angle", 15}, {"curve", curve}},
                                                 {{"time", 1.5}, {"angle", 0}}});
    }
    timelines["b0"]["translate"] = Json::array({{{"time", 0}, {"y", 0}}, {{"time", 0.75}, {"y", 8}}, {{"time", 1.5}, {"y", 0}}});
    Json document = {{"bones", bones}, {"slots", slots}, {"skins", {{"default", skin}}},
                     {"animations", {{"sway", {{"bones", timelines}}}}}};
    std::vector<DataError> errors;
    ReadContext context("bench.skeleton.json", errors);
    return SkeletonData::FromJson(document, "Bench", context);
}

void BM_PoseSkeletons(benchmark::State& state) {
    auto data = MakeData();
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<SkeletonGeometry> geometry(kSkeletons);
    for (int i = 0; i < kSkeletons; ++i) {
        skeletons.push_back(std::make_unique<Skeleton>(data));
        states.push_back(std::make_unique<AnimationState>(data));
        // Start times run from 0 to 49 * 0.03 = 1.47 s, spread over the 1.5 s loop, so the
        // skeletons are not all in the same pose.
        states.back()->SetAnimation(0, "sway", true)->SetTrackTime(static_cast<float>(i) * 0.03f);
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kSkeletons; ++i) {
            // The order matters: the track time advances, the mix writes the local pose, the world
            // transforms are derived from it, and the triangles are built from those. Swapping
            // steps would build geometry from the previous frame's pose.
            states[i]->Update(1.0f / 60.0f);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
            geometry[i].Build(*skeletons[i], 0.01f);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(geometry.back().Vertices().data());
    }
    // The mean time per pass as a fraction of a 60 Hz frame: 1.67 ms gives 0.1. Without iterations
    // it stays 0 instead of dividing by zero.
    state.counters["budgetShare"] = state.iterations() ? seconds / state.iterations() / (1.0 / 60.0) : 0;
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_PoseSkeletons)->Unit(benchmark::kMicrosecond);

void BM_PoseAndDrawSkeletons(benchmark::State& state) {
    Testing::Harness harness;
    DisplayOptions options;
    options.headless = true;
    options.installHooks = false;
    auto display = Display::Open(options);
    if (!display) {
        state.SkipWithError("no headless display");
        return;
    }
    auto& camera = Entity::Create("Main Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    auto data = MakeData();
    for (int i = 0; i < kSkeletons; ++i) {
        auto& e = Entity::Create("Skeleton");
        // Ten columns by five rows: skeleton 49 lands at x = -8 + 9 * 1.8 = 8.2 and y = -3.5 + 4 *
        // 1.7 = 3.3.
        e.GetTransform().SetPosition({-8.0f + (i % 10) * 1.8f, -3.5f + (i / 10) * 1.7f, 0});
        auto& skeleton = e.AddComponent<SkeletonAnimation>();
        skeleton.SetData(data);
        skeleton.SetInitialAnimation("sway");
        skeleton.SetSortingOrder(i % 3);
    }
    // The first frame, with the components' start-up work, is taken before timing begins.
    harness.Step();
    for (auto _ : state) {
        harness.Step();  // the Animation phase poses every skeleton
        display->Render();
    }
    // These describe the last frame drawn, not an average, and must be read before the display is
    // released below.
    state.counters["drawCalls"] = display->GetRenderSystem().LastFrameStats().drawCalls;
    state.counters["triangles"] = display->GetRenderSystem().LastFrameStats().triangles;
    state.SetItemsProcessed(state.iterations() * kSkeletons);
    display.reset();
}
BENCHMARK(BM_PoseAndDrawSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
