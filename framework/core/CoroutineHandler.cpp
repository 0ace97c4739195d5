/*
 * Picks a runner for each routine and turns a wait with a callback into a routine of its own. The
 * callback form of Start wraps its arguments in Wait and passes the result to the plain form,
 * which asks Runner where to run it. The scene runner is made on first demand and remembered in
 * coroutinesOnScene until its component is destroyed. Stopping only looks that reference up and
 * creates nothing.
 */
#include "framework/core/CoroutineHandler.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/CatchedException.h"

namespace Vorn {

namespace {
double ScaledNow() { return Engine::Runtime::Current().GetTimeState().time; }
double RealNow() { return Engine::Runtime::Current().GetTimeState().unscaledTime; }
}  // namespace

void CoroutineHandler::ForThisScene::OnDestroy() {
    // The comparison keeps an old runner that is destroyed late from clearing a reference that
    // already points at a newer one.
    if (coroutinesOnScene.GetUnchecked() == this) coroutinesOnScene.Reset();
}

Engine::Behaviour* CoroutineHandler::Runner(bool bindOnScene) {
    if (bindOnScene) {
        if (!coroutinesOnScene) coroutinesOnScene = &Engine::Entity::Create("CoroutineOnScene").AddComponent<ForThisScene>();
        return coroutinesOnScene.Get();
    }
    CheckAgent();
    return Instance();
}

Engine::RoutineHandle CoroutineHandler::Start(Engine::Routine routine, bool bindOnScene) {
    Engine::Behaviour* runner = Runner(bindOnScene);
    if (!runner) {
        Engine::Log::Error("CoroutineHandler: no runner to start the routine on");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoroutineHandler::Start(Instruction instruction, std::function<void()> callback, bool bindOnScene,
                                              bool repeating, const Engine::Object* owner) {
    // The owner travels inside the delegate, which is what lets Wait ask IsAlive just before the
    // call.
    auto call = callback ? Engine::Delegate<void()>::Lambda(std::move(callback), owner) : Engine::Delegate<void()>{};
    return Start(Wait(std::move(instruction), std::move(call), repeating), bindOnScene);
}

void CoroutineHandler::Stop(const Engine::RoutineHandle& handle) {
    auto state = handle.Lock();
    if (!state) return;
    Engine::Behaviour* owner = state->owner.Get();
    if (!owner) return;
    // Only these two runners are touched, so a handle started on some other component keeps
    // running.
    if (owner == Instance() || owner == SceneRunner()) owner->StopRoutine(handle);
}

void CoroutineHandler::StopAllOnScene() {
    if (auto* runner = SceneRunner()) runner->StopAllRoutines();
}

Engine::Routine CoroutineHandler::Wait(Instruction instruction, Engine::Delegate<void()> callback, bool repeating) {
    // Kept outside the loop so that each repeat can count on from the previous due moment.
    double due = 0.0;
    bool first = true;
    do {
        // The case numbers are positions in the Instruction variant, so its alternatives and these
        // cases must keep the same order.
        switch (instruction.index()) {
            case 0: co_await Engine::NextFrame{}; break;
            // With a 1 s repeat due at 11.0 and called at 11.02, the next due time is max(12.0,
            // 11.02) = 12.0. After a stall that delays the 12.0 call to 14.5, it is max(13.0,
            // 14.5) = 14.5, so missed calls are not replayed one by one.
            case 1: {
                // Counting from the last due moment, not from when the call ran, keeps repeats on time.
                due = std::max((first ? ScaledNow() : due) + std::get<1>(instruction).seconds, first ? 0.0 : ScaledNow());
                co_await Engine::WaitUntil{[&due] { return ScaledNow() >= due; }};
                break;
            }
            // The same sum on the unscaled clock, so the wait also runs out while the time scale
            // is 0.
            case 2: {
                due = std::max((first ? RealNow() : due) + std::get<2>(instruction).seconds, first ? 0.0 : RealNow());
                co_await Engine::WaitUntil{[&due] { return RealNow() >= due; }};
                break;
            }
            case 3: co_await Engine::EndOfFrame{}; break;
            case 4: co_await Engine::NextFixedStep{}; break;
            case 5: co_await std::get<5>(instruction); break;
            case 6: co_await std::get<6>(instruction); break;
            case 7: co_await std::get<7>(instruction); break;
            case 8: co_await std::get<8>(instruction); break;
            case 9: co_await std::get<9>(instruction); break;
            default: co_return;
        }
        first = false;
        // The owner died while waiting: end without calling.
        if (!callback.IsAlive()) co_return;
        try {
            callback();
        } catch (...) {
            CatchedException::LogCurrent("CoroutineHandler");
        }
    } while (repeating);
}

}  // namespace Vorn
