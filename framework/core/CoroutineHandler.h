#pragma once
// Routines for code that is not itself a component. A routine runs either on the persistent
// runner (the CoroutineHandler agent on the service container, kept across scene loads) or
// on the scene-bound runner, a plain object "CoroutineOnScene" in the active scene that dies
// with its scene and takes its routines with it. Main thread only.
//
//   CoroutineHandler::Start(MyRoutine());                        // persistent
//   CoroutineHandler::StartOnScene(MyRoutine());                 // ends with the scene
//   CoroutineHandler::Start(Engine::WaitForSeconds{1}, [] { ... });   // a callback after a wait
//
// A callback given with an owner never runs once the owner is destroyed: its wait ends
// silently. A callback that throws is logged as "CoroutineHandler <type> - <message>" and a
// repeating wait goes on.
#include <functional>
#include <memory>
#include <variant>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/AgentObject.h"

namespace Vorn {

// What a callback waits for. Scaled and real-time delays repeat without drift: the n-th call
// of a repeating wait comes n delays after its start.
using Instruction = std::variant<Engine::NextFrame, Engine::WaitForSeconds, Engine::WaitForSecondsRealtime,
                                 Engine::EndOfFrame, Engine::NextFixedStep, Engine::WaitUntil, Engine::WaitWhile,
                                 std::shared_ptr<Engine::CustomWait>, Engine::RoutineHandle,
                                 std::shared_ptr<Engine::AsyncOperation>>;

class CoroutineHandler : public AgentObject<CoroutineHandler> {
public:
    // The scene-bound runner's component.
    class ForThisScene : public Engine::Behaviour {
    public:
        void OnDestroy() override;
    };

    static Engine::RoutineHandle Start(Engine::Routine routine, bool bindOnScene = false);
    // Calls back once the instruction is satisfied; repeating calls back each time it is
    // satisfied again, until stopped.
    static Engine::RoutineHandle Start(Instruction instruction, std::function<void()> callback, bool bindOnScene = true,
                                       bool repeating = false, const Engine::Object* owner = nullptr);
    static Engine::RoutineHandle StartOnScene(Engine::Routine routine) { return Start(std::move(routine), true); }
    // Stops a routine of either runner; nothing for a handle that runs on neither.
    static void Stop(const Engine::RoutineHandle& handle);
    static void StopAllOnScene();

    // The scene-bound runner now, or null.
    static ForThisScene* SceneRunner() { return coroutinesOnScene.Get(); }

private:
    static Engine::Behaviour* Runner(bool bindOnScene);
    static Engine::Routine Wait(Instruction instruction, Engine::Delegate<void()> callback, bool repeating);

    static inline Engine::Ref<ForThisScene> coroutinesOnScene;
};

namespace CoroutineExtensions {
inline void Kill(const Engine::RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
// Calls back once the routine has finished.
inline Engine::RoutineHandle OnComplete(const Engine::RoutineHandle& handle, std::function<void()> callback,
                                        bool bindOnScene = true, const Engine::Object* owner = nullptr) {
    return CoroutineHandler::Start(handle, std::move(callback), bindOnScene, false, owner);
}
}  // namespace CoroutineExtensions

}  // namespace Vorn
