// The cabinet from the game's own content, started as the app starts it (headless, drawn by
// the software renderer):
// - opening the cabinet: the scene loaded and its first frame run, so that every controller
//   has set itself up (target: under 100 ms; "firstOpenMs" is the first opening after the
//   boot, "openMs" the mean);
// - a frame of the black-teeth task with the nippers dragged about by the finger and the
//   patient's eyes following them (target: game code under 0.5 ms);
// - a frame of ten cabinet microbes, five of them under the anti-microbe instrument dragged
//   over them (target: game code under 0.3 ms).
// A frame's "gameMs" is the frame less the engine's hook phases (drawing "renderMs", physics
// "physicsMs", tweens and animation "animMs", audio "audioMs", input...): the behaviours,
// routines and delayed calls. The idle cabinet and the microbes' bare bodies (their
// behaviours off, the instrument at rest) read the same against a scene doing nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/InputScript.h"
#include "bench/BootHeadless.h"
#include "bench/PhaseClocks.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/AntiMicrobeInstrument.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Microbe.h"
#include "game/foundation/DraggableItem2D.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

using Bench::PhaseClocks;

// "gameMs": the frame less every hook phase, that is the behaviours (Start, FixedUpdate,
// Update, LateUpdate), routines and delayed calls; the engine's phases beside it.
void Report(benchmark::State& state, double frameMs, const PhaseClocks& phases) {
    const double n = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["frameMs"] = frameMs / n;
    state.counters["renderMs"] = phases.Of(Engine::FramePhase::Render) / n;
    state.counters["physicsMs"] = phases.Of(Engine::FramePhase::FixedStep) / n;
    state.counters["animMs"] = (phases.Of(Engine::FramePhase::Animation) + phases.Of(Engine::FramePhase::Tweens)) / n;
    state.counters["audioMs"] = phases.Of(Engine::FramePhase::Audio) / n;
    state.counters["gameMs"] = (frameMs - phases.All()) / n;
}

// The app booted headless into `scene` with `visit` buffered (none: the scene's default).
class Cabinet {
public:
    explicit Cabinet(const std::string& scene, std::shared_ptr<Velmora::DentistTask> visit = nullptr)
        : visit_(std::move(visit)) {
        display_ = Bench::BootHeadless(scene, {.drawn = true, .beforeBoot = [this] { Buffer(); }});
        ok_ = display_ != nullptr;
        if (ok_) h.Step();
    }
    ~Cabinet() {
        Engine::Input::Reset();
        display_.reset();
    }
    bool ok() const { return ok_; }
    // The visit is held weakly by the buffer: this keeps it.
    void Buffer() {
        if (visit_) Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<Velmora::DentistTask>(visit_.get()));
    }

    Engine::Testing::Harness h;

private:
    std::shared_ptr<Velmora::DentistTask> visit_;
    std::unique_ptr<Engine::Display> display_;
    bool ok_ = false;
};

std::shared_ptr<Velmora::DentistTask> Visit(Velmora::DentistTaskType type, int amount) {
    auto visit = std::make_shared<Velmora::DentistTask>("BenchVisit");
    visit->m_tasks = {{type, amount}};
    return visit;
}

void BM_OpenCabinet(benchmark::State& state) {
    Cabinet cabinet("NewDentistCabinet");
    if (!cabinet.ok()) {
        state.SkipWithError("the cabinet does not open");
        return;
    }
    double ms = 0, first = -1;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!Engine::SceneManager::LoadScene("NewDentistCabinet")) {
            state.SkipWithError("the cabinet does not load");
            break;
        }
        cabinet.h.Step();  // the first frame: every controller's set-up
        const double once = Ms(start);
        if (first < 0) first = once;
        ms += once;
    }
    state.counters["firstOpenMs"] = first;
    state.counters["openMs"] = state.iterations() ? ms / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_OpenCabinet)->Unit(benchmark::kMillisecond);

// Frames of the black-teeth task; with `drag`, the finger holds the nippers and circles
// above the mouth (clear of the teeth, so no tooth is taken), the eyes following.
void NippersFrames(benchmark::State& state, bool drag) {
    Cabinet cabinet("NewDentistCabinet", Visit(Velmora::DentistTaskType::BlackTeeth, 2));
    if (!cabinet.ok()) {
        state.SkipWithError("the cabinet does not open");
        return;
    }
    cabinet.h.Advance(10.0);  // zoom, greeting, the nippers' holder in
    std::string failure;
    const auto grip = App::ScriptTargetPoint("Nippers", failure);
    if (!grip) {
        state.SkipWithError(("no nippers to drag: " + failure).c_str());
        return;
    }
    Engine::Vector2 centre = *grip;
    if (drag) {
        Engine::Input::InjectTouchBegin(0, centre);
        cabinet.h.Step();
    }
    PhaseClocks phases;
    double ms = 0;
    int frame = 0;
    for (auto _ : state) {
        if (drag) {
            const float a = static_cast<float>(frame) * 0.1f;
            Engine::Input::InjectTouchMove(0, {centre.x + 60.0f + 50.0f * std::cos(a), centre.y - 40.0f + 30.0f * std::sin(a)});
        }
        ++frame;
        const auto start = Clock::now();
        cabinet.h.Step();
        ms += Ms(start);
    }
    Engine::Entity* nippers = Engine::Entity::Find("Nippers");
    auto* item = nippers ? nippers->GetComponent<Velmora::DraggableItem2D>() : nullptr;
    state.counters["held"] = item && item->isPicked() ? 1 : 0;
    if (drag) Engine::Input::InjectTouchEnd(0, centre);
    Report(state, ms, phases);
}
void BM_NippersIdleFrame(benchmark::State& state) { NippersFrames(state, false); }
void BM_NippersDragFrame(benchmark::State& state) { NippersFrames(state, true); }
BENCHMARK(BM_NippersIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NippersDragFrame)->Unit(benchmark::kMicrosecond);

// A bare stage for the microbes: a camera and the event system.
class Stage {
public:
    Stage() : root_(std::filesystem::temp_directory_path() / ("dentist-microbes-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
        std::ofstream(root_ / "Stage.scene.json") << R"({"entities": [
 {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
  "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}, {"type": "ColliderRaycaster"}]},
 {"id": 2, "name": "EventSystem", "components": [{"type": "EventSystem"}]}]})";
    }
    ~Stage() { std::filesystem::remove_all(root_); }
    std::string scene() const { return (root_ / "Stage.scene.json").string(); }

private:
    std::filesystem::path root_;
};

void Wall(Engine::Vector3 at, Engine::Vector2 size) {
    Engine::Entity& e = Engine::Entity::Create("Wall");
    e.GetTransform().SetPosition(at);
    e.AddComponent<Engine::BoxCollider2D>().SetSize(size);
}

// A pen of walls, `half` units each way around `centre`.
void Pen(Engine::Vector3 centre, float half) {
    Wall({centre.x, centre.y + half + 0.1f, 0}, {2 * half + 0.4f, 0.2f});
    Wall({centre.x, centre.y - half - 0.1f, 0}, {2 * half + 0.4f, 0.2f});
    Wall({centre.x - half - 0.1f, centre.y, 0}, {0.2f, 2 * half + 0.4f});
    Wall({centre.x + half + 0.1f, centre.y, 0}, {0.2f, 2 * half + 0.4f});
}

void MicrobeFrames(benchmark::State& state, bool game) {
    Stage stage;
    Cabinet cabinet(stage.scene());
    auto microbeTemplate = Engine::Resources::LoadTemplate("Cabinet/Care/CabinetMicrobe");
    auto toolTemplate = Engine::Resources::LoadTemplate("Cabinet/Care/MicrobeZapper");
    if (!cabinet.ok() || !microbeTemplate || !toolTemplate) {
        state.SkipWithError("the stage, the microbe or the instrument does not load");
        return;
    }
    Engine::Entity* tool = Engine::Instantiate(*toolTemplate);
    auto* instrument = tool->GetComponent<Velmora::AntiMicrobeInstrument>();
    Engine::Transform* head = instrument->_headProvider() ? &instrument->_headProvider()->GetTransform() : nullptr;
    tool->GetTransform().SetPosition({-3, 0, 0});
    cabinet.h.Step();
    // Five microbes penned where the instrument's head will rest, five in a pen of their own.
    const Engine::Vector3 under{0, 1, 0}, apart{3, 1, 0};
    Pen(under, 0.3f);
    Pen(apart, 0.5f);
    std::vector<Velmora::Microbe*> microbes;
    for (int i = 0; i < 10; ++i) {
        const Engine::Vector3 centre = i < 5 ? under : apart;
        Engine::Entity* e = Engine::Instantiate(*microbeTemplate);
        e->GetTransform().SetPosition({centre.x + 0.08f * static_cast<float>(i % 5 - 2), centre.y + 0.05f * static_cast<float>(i % 2), 0});
        auto* microbe = e->GetComponent<Velmora::Microbe>();
        microbe->health()->SetMaxHealth(1e9f);  // bitten every hit animation, never dying
        microbe->Reinitialize();
        microbes.push_back(microbe);
    }
    cabinet.h.Step();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !head) {
        state.SkipWithError("no camera or no instrument head");
        return;
    }
    const Engine::Vector3 toolAt = camera->WorldToScreenPoint(tool->GetTransform().Position());
    const std::optional<Engine::Vector2> grip = Engine::Vector2{toolAt.x, toolAt.y};
    // Where the finger must be for the head to rest on the penned five.
    const Engine::Vector3 headOffset = head->Position() - tool->GetTransform().Position();
    const Engine::Vector3 target = camera->WorldToScreenPoint(under - headOffset);
    const Engine::Vector2 rest{target.x, target.y};
    if (game) {
        Engine::Input::InjectTouchBegin(0, *grip);
        cabinet.h.Step();
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            Engine::Input::InjectTouchMove(0, {grip->x + (rest.x - grip->x) * t, grip->y + (rest.y - grip->y) * t});
            cabinet.h.Step();
        }
        cabinet.h.Advance(1.0);
    } else {
        for (Velmora::Microbe* m : microbes) {
            m->SetEnabled(false);
            if (auto* mover = m->GetEntity().GetComponent<Velmora::MicrobeMover>()) mover->SetEnabled(false);
        }
        instrument->SetEnabled(false);
    }
    PhaseClocks phases;
    double ms = 0;
    int frame = 0;
    for (auto _ : state) {
        if (game) {  // the finger trembles over them, so the instrument is dragged every frame
            const float wobble = (frame++ % 2) ? 1.0f : -1.0f;
            Engine::Input::InjectTouchMove(0, {rest.x + wobble, rest.y});
        }
        const auto start = Clock::now();
        cabinet.h.Step();
        ms += Ms(start);
    }
    Report(state, ms, phases);
    state.counters["underHead"] = instrument->touchingCount();
    if (game) Engine::Input::InjectTouchEnd(0, rest);
}
void BM_MicrobeBodiesFrame(benchmark::State& state) { MicrobeFrames(state, false); }
void BM_MicrobesFrame(benchmark::State& state) { MicrobeFrames(state, true); }
BENCHMARK(BM_MicrobeBodiesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MicrobesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
