// The scripting widgets' costs. Filling a scroll list: 100 fillings set into a new filler (its
// widgets made from the authored item template; about 5 ms in Release on the project machine)
// and the same 100 set again as a refill of the widgets it already holds (target: a refill
// under 1 ms; about 0.47 ms). The finger: the 22-step demo tutorial played, hidden, shown and
// stopped 1,000 times on the authored finger (about 6 ms for the thousand); the counters report
// the fingers made (target: one; it is one) and the tweens still alive after the last stop
// (target: none; there are none).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/Entity.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Register.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Register.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/Register.h"
#include "game/scripting/FingerDemo.h"
#include "game/scripting/FingerManager.h"
#include "game/scripting/Register.h"
#include "game/scripting/ScrollRectContentFiller.h"

namespace {

using namespace Engine;
using Velmora::UI::ScrollRectContentFiller;
using Velmora::UI::ScrollRectItemFilling;

// Times the scroll list filler and the tutorial finger in a scene built by hand, with the setup
// kept off the clock. Each benchmark first registers the engine's and the game's types and points
// the resource root at the source tree, because the templates are loaded by path. A test harness
// then advances frames only when told to. The list benchmarks share one scene builder and differ
// in whether the filler is new or reused, while the finger benchmark drives a tutorial through its
// states and then reads what is left.
void Prepare() {
    static bool registered = false;
    // Google Benchmark may call the same function several times in one process, and three
    // benchmarks share this setup, so the flag keeps the registrations to one run.
    if (!registered) {
        auto& registry = TypeRegistry::Get();
        RegisterCoreTypes(registry);
        RegisterRenderTypes(registry);
        RegisterInputTypes(registry);
        RegisterUiTypes(registry);
        RegisterAnimTypes(registry);
        Velmora::Register(registry);
        Doable::Register(registry);
        registered = true;
    }
    Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
}

// Sets just the text, "Tool 0" to "Tool 99" for n = 100; other fields keep their defaults. n must
// not be negative, as the cast would turn it into a huge size.
std::vector<ScrollRectItemFilling> Fillings(int n) {
    std::vector<ScrollRectItemFilling> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)].text = "Tool " + std::to_string(i);
    return list;
}

// Does in code the wiring that the filler needs before SetItems: a content entity with a layout
// group, a scroll rect pointing at it, and the item template. Throws if the template is not found,
// so a wrong resource root ends the run instead of timing an empty list. The caller destroys the
// entity.
ScrollRectContentFiller& MakeFiller(Entity& canvas) {
    Entity& scroll = Entity::Create("Scroll", &canvas, true);
    Entity& content = Entity::Create("Content", &scroll, true);
    content.AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
    auto& rect = scroll.AddComponent<ScrollRect>();
    rect.SetContent(content.GetRectTransform());
    auto& filler = scroll.AddComponent<ScrollRectContentFiller>();
    filler._scrollRect = &rect;
    filler._prefab = Resources::LoadTemplate("UI/Widgets/ScrollItem").get();
    if (!filler._prefab) throw std::runtime_error("no UI/Widgets/ScrollItem template");
    return filler;
}

void FillNewFiller100(benchmark::State& state) {
    Prepare();
    Testing::Harness h;
    Entity& canvas = Entity::Create("Canvas", nullptr, true);
    canvas.AddComponent<Canvas>();
    const auto fillings = Fillings(100);
    for (auto _ : state) {
        // Building and destroying the filler stay off the clock, which leaves SetItems alone in
        // the figure. Each filler goes before the next is made, so the shared canvas does not fill
        // up over the iterations.
        state.PauseTiming();
        ScrollRectContentFiller& filler = MakeFiller(canvas);
        state.ResumeTiming();
        filler.SetItems(fillings, 0);
        state.PauseTiming();
        Engine::Destroy(&filler.GetEntity());
        h.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(FillNewFiller100)->Unit(benchmark::kMicrosecond);

void Refill100Widgets(benchmark::State& state) {
    Prepare();
    Testing::Harness h;
    Entity& canvas = Entity::Create("Canvas", nullptr, true);
    canvas.AddComponent<Canvas>();
    ScrollRectContentFiller& filler = MakeFiller(canvas);
    const auto first = Fillings(100);
    auto second = Fillings(100);
    // Every text differs between the two lists ("Tool 5" and "Tool 5!"), so switching lists gives
    // each widget a new text to show.
    for (auto& filling : second) filling.text += "!";
    filler.SetItems(first, 0);
    h.Step();
    int turn = 0;
    for (auto _ : state) filler.SetItems((++turn % 2) ? second : first, turn % 100);
}
BENCHMARK(Refill100Widgets)->Unit(benchmark::kMicrosecond);

// Returns 0 when no tween manager exists. Null entries add nothing, and each active core adds 1
// through the bool.
size_t LiveTweens() {
    size_t live = 0;
    if (auto* manager = TweenInternal::TweenManager::Existing())
        manager->ForEach([&](const std::shared_ptr<TweenInternal::TweenCore>& core) { live += core && core->active; });
    return live;
}

void Tutorial22StepsPlayHideShowStop(benchmark::State& state) {
    Prepare();
    Testing::Harness h;
    Vorn_Tutorials::FingerManager::UseTemplate(Resources::LoadTemplate(Vorn_Tutorials::FingerManager::kFingerTemplate));
    Entity& demo = Entity::Create("FingerDemo");
    // The entity stays inactive until the points are in both arrays, so that activating it finds
    // them complete.
    demo.SetActive(false);
    auto& test = demo.AddComponent<Vorn_Tutorials::Test>();
    for (int i = 0; i < 3; ++i) {
        Entity& point = Entity::Create("Point");
        point.GetTransform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
        test.array.emplace_back(&point.GetTransform());
    }
    test.array2.emplace_back(&Entity::Create("Side").GetTransform());
    demo.SetActive(true);
    Vorn_Tutorials::FingerTutorial* tutorial = test.tutorial();
    if (!tutorial || tutorial->primitiveList().size() != 22) throw std::runtime_error("the demo tutorial has not 22 steps");
    // The timed loop must begin from a stopped tutorial, as each later round does.
    tutorial->Stop();
    h.Step();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            tutorial->Play();
            h.Step();
            tutorial->Hide();
            tutorial->Show();
            h.Step();
            tutorial->Stop();
        }
        // Gives the last Stop a frame to take effect before the live tweens are counted below.
        h.Step();
    }
    state.counters["fingers"] = static_cast<double>(Vorn_Tutorials::FingerManager::FingerCount());
    state.counters["tweensLeft"] = static_cast<double>(LiveTweens());
}
BENCHMARK(Tutorial22StepsPlayHideShowStop)->Unit(benchmark::kMillisecond);

}  // namespace
