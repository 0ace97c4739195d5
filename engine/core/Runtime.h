#pragma once
// One running game: its entities and scenes, its time, its routines and the frame loop.
//
// One frame, in order:
//   0. Actions other threads queued on MainThreadQueue::Default()
//   1. Input hooks (platform events, input devices), then AsyncOperations hooks
//   2. Start() of every behaviour enabled since the last frame that has not started yet
//   3. Fixed steps, as many as the scaled time since the last frame holds (at most
//      maximumDeltaTime worth): FixedUpdate(), FixedStep hooks (physics, contacts), then
//      routines waiting for NextFixedStep
//   4. PointerEvents hooks
//   5. Update()
//   6. Routines (NextFrame, seconds, conditions, other routines, operations)
//   7. Tweens hooks, Animation hooks
//   8. LateUpdate()
//   9. Audio hooks, Render hooks
//  10. Routines waiting for EndOfFrame
//  11. Deferred destruction (Destroy, and delayed destroys that are due)
//  12. AfterFrame hooks
//
// Behaviours enabled during a walk of Update / LateUpdate / FixedUpdate join the walk
// from its next run; behaviours destroyed or disabled during a walk are not called after.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

enum class FramePhase { Input, AsyncOperations, FixedStep, PointerEvents, Tweens, Animation, Audio, Render, AfterFrame };
constexpr int kFramePhaseCount = 9;

struct RuntimeOptions {
    // The clock the frame loop reads; a real clock when none is given.
    std::shared_ptr<Clock> clock;
    // When above 0, every frame advances exactly this much unscaled time whatever the clock
    // says: deterministic runs.
    float fixedFrameDelta = 0.0f;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently created and not yet destroyed.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // ---- the frame ----
    void Step();
    using HookId = int;
    HookId AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(HookId id);
    bool InEndOfFramePhase() const { return inEndOfFrame_; }
    long long FixedStepCount() const { return fixedSteps_; }

    // ---- time ----
    TimeState& GetTimeState() { return time_; }
    const TimeState& GetTimeState() const { return time_; }
    Clock& GetClock() { return *clock_; }
    void SetFixedFrameDelta(float seconds) { fixedFrameDelta_ = seconds; }
    float FixedFrameDelta() const { return fixedFrameDelta_; }
    // Restarts TimeSinceSceneLoad(); the scene manager calls it when a scene loads.
    void MarkSceneLoaded() { time_.sceneLoadTime = time_.time; }

    // ---- application events ----
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Tells every behaviour the application quits (once) and ends the loop after this frame.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    // ---- scenes ----
    Scene& CreateScene(std::string name, int buildIndex = -1);
    // Destroys every entity of the scene at once and forgets the scene.
    void DestroyScene(Scene& scene);
    Scene& ActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene);
    Scene& PersistentScene() const { return *persistent_; }
    // Loaded scenes in load order, without the persistent scene.
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(std::string_view name) const;
    // Moves a root entity (or the root of the given one) to the persistent scene.
    void KeepAcrossSceneLoads(Entity& entity);

    // ---- entities ----
    Entity& CreateEntity(std::string name, Entity* parent = nullptr, bool withRect = false);
    size_t EntityCount() const { return entities_.size(); }
    // Every component of type T in the loaded scenes and the persistent scene, in hierarchy
    // order; inactive entities and disabled behaviours only with includeInactive.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // Walks every entity of every scene (persistent last), depth first.
    void ForEachEntity(const std::function<void(Entity&)>& visit) const;

    // ---- destruction ----
    void ScheduleDestroy(Object* object, float delaySeconds);

    RoutineScheduler& Routines() { return routines_; }

private:
    friend class Entity;
    friend class Component;
    friend class Behaviour;

    // Destroys every root of the scene (and those its callbacks add), in order.
    void DestroyRoots(Scene& scene);
    // While a batch runs, a destroyed entity stays in its parent's (or scene's) list, dead,
    // and each list is compacted once when the batch ends: taking each out on its own moves
    // every later sibling, which made destroying many at once quadratic.
    void BeginDestroyBatch() { ++destroyBatch_; }
    void EndDestroyBatch();
    // Where the destroyed entity stays listed until the batch ends; false outside a batch.
    bool DeferUnlink(Entity* parent, Scene* scene);

    struct Hook {
        HookId id;
        int order;
        std::function<void()> run;
    };
    struct PendingDestroy {
        Ref<Object> object;
        double due;  // game time; 0 for "end of this frame"
        bool delayed;
    };
    // Behaviours receiving one per-frame callback, ordered by (execution order, creation).
    class CallbackList {
    public:
        explicit CallbackList(int slot) : slot_(slot) {}
        void Add(Behaviour& behaviour);
        void Remove(Behaviour& behaviour);
        template <class F>
        void Walk(F&& call);
        size_t Size() const { return entries_.size(); }

    private:
        void Prepare();
        int slot_;
        std::vector<Behaviour*> entries_;
        std::vector<Behaviour*> pending_;
        bool dirty_ = false;
    };

    // Called by entities and components.
    void RegisterEntity(std::unique_ptr<Entity> entity);
    void ReleaseEntity(Entity& entity);
    void ReleaseComponent(std::unique_ptr<Component> component);
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    // Awake (once) and OnEnable for behaviours that became active, in execution order.
    void Activate(std::vector<Behaviour*> behaviours);
    // OnDisable for behaviours that were enabled, in execution order; stops their routines.
    void Deactivate(std::vector<Behaviour*> behaviours);
    // OnDisable and OnDestroy as due, then out of every list: the end of a behaviour.
    void ShutDownBehaviour(Behaviour& behaviour);
    uint64_t NextSequence() { return ++sequence_; }
    // Execution order, then creation order.
    static bool Earlier(const Behaviour* a, const Behaviour* b);

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunFixedSteps();
    void RunDestruction();
    void FreeGraveyard();
    void BroadcastApplication(const std::function<void(Behaviour&)>& send);

    Runtime* previous_;
    std::shared_ptr<Clock> clock_;
    float fixedFrameDelta_;
    TimeState time_;
    double startSeconds_;
    double lastSeconds_;
    double fixedAccumulator_ = 0.0;
    long long fixedSteps_ = 0;
    bool inEndOfFrame_ = false;
    bool quitting_ = false;
    bool quitSent_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<Entity>> deadEntities_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    uint64_t sequence_ = 0;

    CallbackList updates_{0};
    CallbackList lateUpdates_{1};
    CallbackList fixedUpdates_{2};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroy_;
    int destroyBatch_ = 0;
    std::vector<Ref<Entity>> unlinkParents_;  // lists to compact when the batch ends
    std::vector<Scene*> unlinkScenes_;

    std::vector<Hook> hooks_[kFramePhaseCount];
    HookId nextHookId_ = 1;

    RoutineScheduler routines_;
};

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachEntity([&](Entity& entity) {
        if (!includeInactive && !entity.IsActiveInHierarchy()) return;
        for (const auto& c : entity.Components()) {
            if (!c->IsAlive()) continue;
            T* t = dynamic_cast<T*>(c.get());
            if (!t) continue;
            if (!includeInactive) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsEnabled()) continue;
            }
            out.push_back(t);
        }
    });
    return out;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachEntity([&](Entity& entity) {
        if (found || (!includeInactive && !entity.IsActiveInHierarchy())) return;
        for (const auto& c : entity.Components()) {
            if (!c->IsAlive()) continue;
            if (T* t = dynamic_cast<T*>(c.get())) {
                if (!includeInactive)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsEnabled()) continue;
                found = t;
                return;
            }
        }
    });
    return found;
}

// Shorthands on the current runtime.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
inline void KeepAcrossSceneLoads(Entity& entity) { Runtime::Current().KeepAcrossSceneLoads(entity); }

}  // namespace Engine
