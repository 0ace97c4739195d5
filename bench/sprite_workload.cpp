// The whole-frame workload: N sprites in a grid 100 wide (one unit apart, 64 px per unit, one
// white 64 px texture), each with an endless yoyo move of +1 unit in y over
// d = 0.5 + (i mod 16) / 10 s and an endless yoyo scale of 1 to 1.2 over d / 2, both in-out
// sine; every 10th sprite also carries a trigger circle of radius 0.6 units on a kinematic
// body that counts what enters and leaves it. F frames at a fixed 1/60 s, fixed step 0.02 s.
//
// Two modes: "undrawn" keeps the headless display and every renderer alive but switches
// drawing off (a server build's frame), "drawn" has the software renderer frame the whole grid.
// Each run is one iteration of F frames; counters: msPerFrame (wall clock), cpuMsPerFrame (the
// thread's CPU time, steadier on a shared machine), tweensMs, physicsMs and renderMs (those
// phases of the frame), enters, exits, visibleEvents
// (became visible plus became invisible, over every renderer) and peakRssMiB. The counters
// other than the times are deterministic for a given N and F.
//
//   bench_sprite_workload [--sprites=N[,N...]] [--frames=F] [Google Benchmark flags]
//
// Default: N = 1000, 5000 and 20000, F = 600.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/PhaseClocks.h"
#include "engine/core/Entity.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

namespace {

constexpr int kGridWidth = 100;
constexpr float kPixelsPerUnit = 64.0f;

struct Counts {
    long long enters = 0;
    long long exits = 0;
    long long visibleEvents = 0;
};

class TriggerCounter final : public Behaviour, public ITriggerHandler2D {
public:
    Counts* counts = nullptr;
    void OnTriggerEnter2D(Collider2D&) override { ++counts->enters; }
    void OnTriggerExit2D(Collider2D&) override { ++counts->exits; }
};

// The machine may be shared: the thread's own CPU time is the steadier figure.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Workload {
    Testing::Harness harness;
    std::unique_ptr<Display> display;
    Counts counts;

    Workload(int sprites, bool drawn) {
        DisplayOptions options;
        options.headless = true;
        options.installHooks = true;
        display = Display::Open(options);
        display->GetRenderSystem().SetDrawing(drawn);

        const int rows = (sprites + kGridWidth - 1) / kGridWidth;
        auto& cameraEntity = Entity::Create("Main Camera");
        // The grid spans x 0..99 and y 0..rows (the moves add one unit), sprites up to 1.2 wide.
        const float width = static_cast<float>(kGridWidth) + 1.2f, height = static_cast<float>(rows) + 1.2f;
        cameraEntity.GetTransform().SetPosition({(kGridWidth - 1) * 0.5f, rows * 0.5f, -10.0f});
        auto& camera = cameraEntity.AddComponent<Camera>();
        camera.SetOrthographic(true);
        const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
        camera.SetOrthographicSize(std::max(height * 0.5f, width * 0.5f / aspect));

        auto texture = std::make_shared<Texture>(64, 64);
        texture->Fill({255, 255, 255, 255});
        texture->Apply();
        SpriteOptions spriteOptions;
        spriteOptions.pixelsPerUnit = kPixelsPerUnit;
        auto sprite = Sprite::Create(texture, spriteOptions);

        for (int i = 0; i < sprites; ++i) {
            auto& e = Entity::Create("Sprite");
            const Vector3 start{static_cast<float>(i % kGridWidth), static_cast<float>(i / kGridWidth), 0.0f};
            Transform& t = e.GetTransform();
            t.SetPosition(start);
            auto& renderer = e.AddComponent<SpriteRenderer>();
            renderer.SetSprite(sprite);
            renderer.VisibilityChanged().Add(Event<bool>::Handler::Lambda([this](bool) { ++counts.visibleEvents; }));
            const float d = 0.5f + static_cast<float>(i % 16) / 10.0f;
            Tweens::Move(t, start + Vector3{0.0f, 1.0f, 0.0f}, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            Tweens::Scale(t, 1.2f, d * 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            if (i % 10 == 0) {
                auto& body = e.AddComponent<Rigidbody2D>();
                body.SetBodyType(RigidbodyType2D::Kinematic);
                auto& circle = e.AddComponent<CircleCollider2D>();
                circle.SetRadius(0.6f);
                circle.SetTrigger(true);
                e.AddComponent<TriggerCounter>().counts = &counts;
            }
        }
    }
    ~Workload() { display.reset(); }
};

void RunWorkload(benchmark::State& state, int sprites, int frames, bool drawn) {
    Workload workload(sprites, drawn);
    Bench::PhaseClocks phases;
    double seconds = 0.0, cpuSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        workload.harness.Step(frames);
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["msPerFrame"] = 1000.0 * seconds / (runs * frames);
    state.counters["cpuMsPerFrame"] = 1000.0 * cpuSeconds / (runs * frames);
    state.counters["usPerSprite"] = 1e6 * seconds / (runs * frames * sprites);
    const double perFrame = runs * frames;
    state.counters["tweensMs"] = phases.Of(FramePhase::Tweens) / perFrame;
    state.counters["physicsMs"] = phases.Of(FramePhase::FixedStep) / perFrame;
    state.counters["renderMs"] = phases.Of(FramePhase::Render) / perFrame;
    state.counters["enters"] = static_cast<double>(workload.counts.enters);
    state.counters["exits"] = static_cast<double>(workload.counts.exits);
    state.counters["visibleEvents"] = static_cast<double>(workload.counts.visibleEvents);
    state.counters["peakRssMiB"] = PeakRssMiB();
}

// Takes --sprites=... and --frames=... out of the arguments Google Benchmark sees.
void ReadOptions(int& argc, char** argv, std::vector<int>& sprites, int& frames) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--sprites=", 10) == 0) {
            sprites.clear();
            for (const char* p = arg + 10; *p;) {
                char* end = nullptr;
                long n = std::strtol(p, &end, 10);
                if (end == p || n <= 0) break;
                sprites.push_back(static_cast<int>(n));
                p = *end == ',' ? end + 1 : end;
            }
        } else if (std::strncmp(arg, "--frames=", 9) == 0) {
            frames = std::max(1, std::atoi(arg + 9));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sprites{1000, 5000, 20000};
    int frames = 600;
    ReadOptions(argc, argv, sprites, frames);
    for (bool drawn : {false, true})
        for (int n : sprites) {
            const std::string name = std::string("SpriteWorkload/") + (drawn ? "drawn" : "undrawn") + "/sprites:" +
                                     std::to_string(n) + "/frames:" + std::to_string(frames);
            benchmark::RegisterBenchmark(name.c_str(), RunWorkload, n, frames, drawn)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
