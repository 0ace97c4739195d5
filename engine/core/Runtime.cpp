/*
 * Drives the engine frame by frame and owns its scenes and entities. A frame updates the time
 * values, then runs hooks, pending starts, fixed steps, updates, routines and late updates in a
 * set order, and destroys scheduled objects only after rendering. Behaviours enter through
 * Activate, which wakes and enables them and queues Start, and leave through Deactivate or
 * ShutDownBehaviour. Destroyed entities and components wait in graveyard lists until
 * FreeGraveyard, so code still running on them keeps valid memory. Batches that may run callbacks
 * hold Refs and look each object up again before using it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RectTransform.h"

namespace Engine {
namespace {

// Each runtime saves the previous value and restores it when destroyed, so nested runtimes must
// end in reverse order of creation.
Runtime* current = nullptr;

// An exception ends only the callback that threw it; the walk or batch goes on with the next
// behaviour.
template <class F>
void Dispatch(Behaviour& behaviour, const char* callback, F&& call) {
    try {
        call();
    } catch (...) {
        // The callback may have destroyed its own behaviour, so the entity name is read only while
        // it is alive. A typical result is "Update of 'Player'".
        std::string where = callback;
        where += " of '";
        where += behaviour.IsAlive() ? behaviour.GetEntity().GetName() : std::string("destroyed object");
        where += "'";
        LogCurrentException(where);
    }
}

}  // namespace

// Lower execution order comes first, and sequence_ breaks ties. The sorts and the merge in
// CallbackList must use this same order.
bool Runtime::Earlier(const Behaviour* a, const Behaviour* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->sequence_ < b->sequence_;
}

Runtime::Runtime(RuntimeOptions options)
    : previous_(current),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<RealClock>()),
      fixedFrameDelta_(options.fixedFrameDelta) {
    current = this;
    MainThread::SetCurrent();
    startSeconds_ = clock_->Seconds();
    lastSeconds_ = startSeconds_;
    // The persistent scene must stay at index 0: ForEachEntity starts its scene loop at 1 and
    // visits this one last.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", -1, nextSceneHandle_++, true)));
    persistent_ = scenes_.back().get();
    active_ = &CreateScene("Untitled");
}

Runtime::~Runtime() {
    current = this;  // callbacks during tear-down see this runtime
    // With every scene marked unloaded, CreateEntity puts new root entities from tear-down
    // callbacks into the persistent scene. The reverse loop below reaches that scene last, so they
    // are destroyed too.
    for (auto& scene : scenes_) scene->loaded_ = false;
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) DestroyRoots(**it);
    routines_.StopEverything();
    FreeGraveyard();
    entities_.clear();
    current = previous_;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine runtime exists");
    return *current;
}

Runtime* Runtime::CurrentOrNull() { return current; }

// ---------------------------------------------------------------------------------------
// The frame

void Runtime::Step() {
    const double now = clock_->Seconds();
    double delta = fixedFrameDelta_ > 0.0f ? fixedFrameDelta_ : now - lastSeconds_;
    lastSeconds_ = now;
    // The lower bound absorbs a clock that runs backwards, the upper one a long stall: with a
    // maximum of 0.25, a 2 s pause counts as 0.25 s.
    delta = std::clamp(delta, 0.0, static_cast<double>(time_.maximumDeltaTime));

    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(delta);
    time_.deltaTime = static_cast<float>(delta * time_.timeScale);
    time_.unscaledTime += delta;
    time_.time += time_.deltaTime;
    // Without a fixed frame delta this follows the clock itself, so it also counts the time that
    // the clamp above removed.
    time_.realtimeSinceStartup = fixedFrameDelta_ > 0.0f ? time_.unscaledTime : now - startSeconds_;

    MainThreadQueue::Default().Drain();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::AsyncOperations);
    // Starts come before the fixed steps and updates because Walk skips behaviours that haven't
    // started. One enabled later in the frame gets its first update in a later frame.
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::PointerEvents);
    updates_.Walk([](Behaviour& b) { Dispatch(b, "Update", [&] { b.Update(); }); });
    routines_.RunUpdatePhase();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animation);
    lateUpdates_.Walk([](Behaviour& b) { Dispatch(b, "LateUpdate", [&] { b.LateUpdate(); }); });
    RunHooks(FramePhase::Audio);
    RunHooks(FramePhase::Render);
    inEndOfFrame_ = true;
    routines_.RunEndOfFramePhase();
    inEndOfFrame_ = false;
    // Runs after rendering, so an object scheduled for destruction during the updates can still be
    // drawn in this frame.
    RunDestruction();
    RunHooks(FramePhase::AfterFrame);
    FreeGraveyard();
}

void Runtime::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // The remainder carries over: with a step of 0.25, a frame of 0.625 s runs two steps and
    // leaves 0.125 for the next frame.
    fixedAccumulator_ += time_.deltaTime;
    // A long frame runs at most this many steps; the rest of the backlog is dropped.
    const int maxSteps = static_cast<int>(std::ceil(time_.maximumDeltaTime / step));
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    const double frameTime = time_.time;
    // The small tolerance lets a step run when rounding leaves the sum just short of it.
    while (fixedAccumulator_ + 1e-9 >= step) {
        // A high time scale can reach this. With a maximum delta of 0.25, a step of 0.125 and time
        // scale 4, a 0.25 s frame adds 1 s; two steps run and the other 0.75 s is dropped.
        if (steps == maxSteps) {
            fixedAccumulator_ = 0.0;
            break;
        }
        fixedAccumulator_ -= step;
        ++steps;
        ++fixedSteps_;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // During a step, deltaTime and time show the fixed timeline, so shared code reads the
        // right values in FixedUpdate. The frame's own values return after each step.
        time_.deltaTime = static_cast<float>(step);
        time_.time = time_.fixedTime;
        fixedUpdates_.Walk([](Behaviour& b) { Dispatch(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
        RunHooks(FramePhase::FixedStep);
        routines_.RunFixedStepPhase();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        time_.time = frameTime;
    }
}

Runtime::HookId Runtime::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    auto& list = hooks_[static_cast<int>(phase)];
    HookId id = nextHookId_++;
    // upper_bound places the hook after those of equal order, so ties run in the order they were
    // added. Adding order 0 to 0, 0, 10 puts it third.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::move(hook)});
    return id;
}

// An id doesn't tell its phase, so all lists are searched. An unknown id changes nothing.
void Runtime::RemoveHook(HookId id) {
    for (auto& list : hooks_)
        for (auto& hook : list)
            if (hook.id == id) hook.run = nullptr;  // erased lazily: a hook may remove itself
}

void Runtime::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // A hook may add another to this phase and reallocate the list, so the loop goes by index and
    // reads the size again each time.
    for (size_t i = 0; i < list.size(); ++i) {
        // The copy keeps the callable alive while it runs, even if the hook removes itself and
        // RemoveHook clears the stored one.
        auto run = list[i].run;
        if (!run) continue;
        try {
            run();
        } catch (...) {
            LogCurrentException("Frame hook");
        }
    }
    std::erase_if(list, [](const Hook& h) { return !h.run; });
}

void Runtime::RunStarts() {
    // A Start may activate behaviours that queue their own Start; further rounds run those in the
    // same frame. After 64 rounds the rest waits for the next call.
    for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
        std::vector<Behaviour*> batch;
        for (auto& ref : pendingStarts_)
            if (Behaviour* b = ref.Get()) batch.push_back(b);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), Earlier);
        // Sorting needs live pointers, but a Start may destroy later members of the batch, so the
        // loop goes through Refs.
        std::vector<Ref<Behaviour>> refs(batch.begin(), batch.end());
        for (auto& ref : refs) {
            Behaviour* b = ref.Get();
            // A behaviour disabled before its turn leaves the queue with started_ still false, so
            // Activate queues it again when it is enabled. The started_ check also drops duplicate
            // entries.
            if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            Dispatch(*b, "Start", [&] { b->Start(); });
        }
    }
}

void Runtime::ScheduleDestroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    bool delayed = delaySeconds > 0.0f;
    // The delay counts in scaled time: scheduled at time 10 with a delay of 2, the object is due
    // once time reaches 12. A delay of zero or less is due at the next RunDestruction.
    pendingDestroy_.push_back({Ref<Object>(object), time_.time + (delayed ? delaySeconds : 0.0f), delayed});
}

void Runtime::RunDestruction() {
    // Destroy callbacks may schedule more objects, which later rounds handle in the same frame, up
    // to 16 rounds.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& entry : pendingDestroy_) {
            if (!entry.object) continue;
            if (!entry.delayed || time_.time >= entry.due)
                due.push_back(entry);
            else
                later.push_back(entry);
        }
        // The member list is replaced before any callback runs, so objects scheduled by callbacks
        // are added to it and not lost.
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        BeginDestroyBatch();
        for (auto& entry : due) DestroyImmediate(entry.object.Get());
        EndDestroyBatch();
    }
}

void Runtime::FreeGraveyard() {
    // Components first: a dead component may still sit on a dead entity's list.
    while (!deadComponents_.empty() || !deadEntities_.empty()) {
        // Taking the list out first means that a destructor which releases more objects adds to
        // the member list, not to the one being cleared. The outer loop then picks those up.
        auto components = std::move(deadComponents_);
        deadComponents_.clear();
        components.clear();
        auto entities = std::move(deadEntities_);
        deadEntities_.clear();
        entities.clear();
    }
}

// ---------------------------------------------------------------------------------------
// Behaviours

// A slot of -1 is in no list; 0 and up is a place in entries_; -2 and below is place
// (-2 - slot) in pending_, so leaving either list never searches it.
void Runtime::CallbackList::Add(Behaviour& behaviour) {
    // The third pending behaviour has index 2 and gets slot -4; Remove turns it back with -2 -
    // (-4) = 2. Adding to pending_ leaves entries_ unchanged during a walk.
    behaviour.updateSlot_[slot_] = -2 - static_cast<int>(pending_.size());
    pending_.push_back(&behaviour);
}

void Runtime::CallbackList::Remove(Behaviour& behaviour) {
    int& at = behaviour.updateSlot_[slot_];
    if (at >= 0 && static_cast<size_t>(at) < entries_.size() && entries_[at] == &behaviour) {
        // Only cleared, not erased, because a walk may be going through entries_; Prepare closes
        // the gaps later.
        entries_[at] = nullptr;
        dirty_ = true;
    } else if (at <= -2) {
        const size_t index = static_cast<size_t>(-2 - at);
        if (index < pending_.size() && pending_[index] == &behaviour) pending_[index] = nullptr;
    }
    at = -1;
}

void Runtime::CallbackList::Prepare() {
    if (!dirty_ && pending_.empty()) return;
    if (dirty_) std::erase(entries_, nullptr);
    std::erase(pending_, nullptr);
    if (!pending_.empty()) {
        // Only the newcomers are sorted. entries_ is already in order, so one merge joins the two
        // parts.
        std::stable_sort(pending_.begin(), pending_.end(), Earlier);
        size_t middle = entries_.size();
        entries_.insert(entries_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(middle), entries_.end(), Earlier);
    }
    // Erasing and merging move entries, so each slot is written again; Remove depends on them
    // being exact.
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->updateSlot_[slot_] = static_cast<int>(i);
    dirty_ = false;
}

template <class F>
void Runtime::CallbackList::Walk(F&& call) {
    Prepare();
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = entries_[i];
        // Checked right before each call, since an earlier callback in the same walk may have
        // removed, disabled or deactivated this behaviour.
        if (!b || !b->started_ || !b->enabled_ || !b->GetEntity().IsActiveInHierarchy()) continue;
        call(*b);
    }
}

void Runtime::RegisterBehaviour(Behaviour& behaviour) {
    uint32_t callbacks = behaviour.Callbacks();
    if (callbacks & kCallbackUpdate) updates_.Add(behaviour);
    if (callbacks & kCallbackLateUpdate) lateUpdates_.Add(behaviour);
    if (callbacks & kCallbackFixedUpdate) fixedUpdates_.Add(behaviour);
}

void Runtime::UnregisterBehaviour(Behaviour& behaviour) {
    // No callback mask is needed here: a behaviour that isn't in a list has slot -1, which Remove
    // ignores.
    updates_.Remove(behaviour);
    lateUpdates_.Remove(behaviour);
    fixedUpdates_.Remove(behaviour);
}

void Runtime::QueueStart(Behaviour& behaviour) { pendingStarts_.push_back(Ref<Behaviour>(&behaviour)); }

void Runtime::Activate(std::vector<Behaviour*> behaviours) {
    std::stable_sort(behaviours.begin(), behaviours.end(), Earlier);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || !b->GetEntity().IsActiveInHierarchy() || b->GetEntity().destroying_) continue;
        if (!b->awake_) {
            // Set before the call, so Awake runs at most once even if it throws or leads back into
            // Activate.
            b->awake_ = true;
            Dispatch(*b, "Awake", [&] { b->Awake(); });
            // Awake may have destroyed the behaviour or deactivated its entity; OnEnable must then
            // not follow.
            b = ref.Get();
            if (!b || !b->GetEntity().IsActiveInHierarchy()) continue;
        }
        // enableCalled_ pairs OnEnable with OnDisable: a repeated Activate doesn't send OnEnable
        // twice, and Deactivate skips behaviours that never received it.
        if (b->enabled_ && !b->enableCalled_) {
            b->enableCalled_ = true;
            if (!b->started_) QueueStart(*b);
            Dispatch(*b, "OnEnable", [&] { b->OnEnable(); });
        }
    }
}

void Runtime::Deactivate(std::vector<Behaviour*> behaviours) {
    std::stable_sort(behaviours.begin(), behaviours.end(), Earlier);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& ref : refs) {
        Behaviour* b = ref.Get();
        if (!b || !b->enableCalled_) continue;
        // Cleared before the callback, so an OnDisable that leads back here isn't called again.
        b->enableCalled_ = false;
        routines_.StopAll(*b);
        Dispatch(*b, "OnDisable", [&] { b->OnDisable(); });
    }
}

void Runtime::ShutDownBehaviour(Behaviour& behaviour) {
    // Must run while the behaviour still counts as alive; otherwise it gets neither its callbacks
    // nor its removal from the lists.
    if (!behaviour.IsAlive()) return;
    if (behaviour.enableCalled_) {
        behaviour.enableCalled_ = false;
        routines_.StopAll(behaviour);
        Dispatch(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    }
    // OnDestroy goes only to behaviours whose Awake was called, and only once.
    if (behaviour.awake_ && !behaviour.destroyCalled_) {
        behaviour.destroyCalled_ = true;
        Dispatch(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
    }
    // Stops routines that OnDisable or OnDestroy may have started.
    routines_.StopAll(behaviour);
    UnregisterBehaviour(behaviour);
}

// ---------------------------------------------------------------------------------------
// Application events

void Runtime::BroadcastApplication(const std::function<void(Behaviour&)>& send) {
    // Targets are gathered first, so callbacks can create or destroy entities without disturbing
    // the walk. They are called in hierarchy order, not by execution order.
    std::vector<Ref<Behaviour>> targets;
    ForEachEntity([&](Entity& e) {
        if (!e.IsActiveInHierarchy()) return;
        for (const auto& c : e.Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive() && b->IsEnabled() && (b->Callbacks() & kCallbackApplication))
                targets.emplace_back(b);
    });
    for (auto& ref : targets)
        if (Behaviour* b = ref.Get()) send(*b);
}

void Runtime::SendApplicationPause(bool paused) {
    BroadcastApplication([paused](Behaviour& b) { Dispatch(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void Runtime::SendApplicationFocus(bool focused) {
    BroadcastApplication([focused](Behaviour& b) { Dispatch(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void Runtime::Quit() {
    if (!quitSent_) {
        // Set before the broadcast, so calling Quit from OnApplicationQuit doesn't send the event
        // again.
        quitSent_ = true;
        BroadcastApplication([](Behaviour& b) { Dispatch(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
    }
    quitting_ = true;
}

// ---------------------------------------------------------------------------------------
// Scenes and entities

Scene& Runtime::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, nextSceneHandle_++, false)));
    return *scenes_.back();
}

void Runtime::DestroyScene(Scene& scene) {
    if (scene.persistent_) throw std::invalid_argument("DestroyScene: the persistent scene cannot be destroyed");
    // Marked unloaded first, so the search below can't choose this scene as its own replacement.
    // The new active scene is in place before callbacks run, and root entities they create go
    // there.
    scene.loaded_ = false;
    if (active_ == &scene) {
        active_ = nullptr;
        for (auto& s : scenes_)
            if (!s->persistent_ && s->loaded_) {
                active_ = s.get();
                break;
            }
        if (!active_) active_ = &CreateScene("Untitled");
    }
    DestroyRoots(scene);
    // An outer destroy batch may still be open with this scene queued; EndDestroyBatch would then
    // use a freed pointer.
    std::erase(unlinkScenes_, &scene);
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void Runtime::DestroyRoots(Scene& scene) {
    // Entities the callbacks make in the scene meanwhile die with it too.
    for (int round = 0; round < 8 && !scene.roots_.empty(); ++round) {
        BeginDestroyBatch();
        // Inside a batch the dead roots stay in place, so indexes hold, and roots added by
        // callbacks are reached as the size is read again.
        for (size_t i = 0; i < scene.roots_.size(); ++i)
            if (scene.roots_[i]->IsAlive()) DestroyImmediate(scene.roots_[i]);
        EndDestroyBatch();
    }
}

// True tells the caller to leave the child or root list alone, because EndDestroyBatch will clean
// it. Destroying 100 children of one parent then filters its list once, not 100 times.
bool Runtime::DeferUnlink(Entity* parent, Scene* scene) {
    if (destroyBatch_ == 0) return false;
    if (parent) {
        if (!parent->unlinkQueued_) {
            parent->unlinkQueued_ = true;
            unlinkParents_.push_back(Ref<Entity>(parent));
        }
    } else if (scene && !scene->unlinkQueued_) {
        scene->unlinkQueued_ = true;
        unlinkScenes_.push_back(scene);
    }
    return true;
}

void Runtime::EndDestroyBatch() {
    // Batches nest, for example when a callback destroys a scene; only the outermost one cleans
    // the lists.
    if (--destroyBatch_ > 0) return;
    auto dead = [](Entity* e) { return !e->IsAlive(); };
    for (auto& parent : std::exchange(unlinkParents_, {}))
        if (Entity* p = parent.Get()) {
            p->unlinkQueued_ = false;
            std::erase_if(p->children_, dead);
        }
    for (Scene* scene : std::exchange(unlinkScenes_, {})) {
        scene->unlinkQueued_ = false;
        std::erase_if(scene->roots_, dead);
    }
}

void Runtime::SetActiveScene(Scene& scene) {
    if (scene.persistent_) throw std::invalid_argument("SetActiveScene: the persistent scene cannot be active");
    active_ = &scene;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (!s->persistent_ && s->loaded_) out.push_back(s.get());
    return out;
}

Scene* Runtime::FindScene(std::string_view name) const {
    // When names repeat, the scene created first wins.
    for (auto& s : scenes_)
        if (!s->persistent_ && s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

void Runtime::KeepAcrossSceneLoads(Entity& entity) {
    // The whole tree moves: keeping a child also keeps its root and all the root's other
    // descendants.
    Entity& root = entity.Root();
    if (!root.IsAlive() || root.scene_ == persistent_) return;
    if (root.scene_) std::erase(root.scene_->roots_, &root);
    persistent_->roots_.push_back(&root);
    std::vector<Entity*> subtree;
    root.CollectSubtree(subtree);
    for (Entity* e : subtree) e->scene_ = persistent_;
}

Entity& Runtime::CreateEntity(std::string name, Entity* parent, bool withRect) {
    auto owned = std::unique_ptr<Entity>(new Entity(std::move(name), *this));
    Entity& entity = *owned;
    std::unique_ptr<Transform> transform = withRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform->entity_ = &entity;
    transform->sequence_ = NextSequence();
    entity.transform_ = transform.get();
    entity.components_.push_back(std::move(transform));
    // Ownership moves to the registry here; the entity itself stays at the same address, so the
    // reference remains valid.
    RegisterEntity(std::move(owned));
    // A null or dead parent makes the entity a root. A live one passes on its scene and active
    // state.
    if (parent && parent->IsAlive()) {
        entity.parent_ = parent;
        entity.transform_->parent_ = parent->transform_;
        entity.scene_ = parent->scene_;
        entity.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(&entity);
    } else {
        Scene* scene = active_->loaded_ ? active_ : persistent_;
        entity.scene_ = scene;
        scene->roots_.push_back(&entity);
    }
    return entity;
}

void Runtime::RegisterEntity(std::unique_ptr<Entity> entity) {
    entity->registryIndex_ = entities_.size();
    entities_.push_back(std::move(entity));
}

void Runtime::ReleaseEntity(Entity& entity) {
    size_t index = entity.registryIndex_;
    // Releasing an entity that is no longer registered does nothing.
    if (index >= entities_.size() || entities_[index].get() != &entity) return;
    deadEntities_.push_back(std::move(entities_[index]));
    if (index + 1 != entities_.size()) {
        // The last entity fills the gap, so removal needs no search or shifting. Releasing index 1
        // of five moves index 4 to 1 and updates its registryIndex_.
        entities_[index] = std::move(entities_.back());
        entities_[index]->registryIndex_ = index;
    }
    entities_.pop_back();
}

void Runtime::ReleaseComponent(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

void Runtime::ForEachEntity(const std::function<void(Entity&)>& visit) const {
    auto walk = [&](auto& self, Entity& e) -> void {
        if (!e.IsAlive()) return;
        visit(e);
        // Children are read after the visit and by index, so those that visit adds to this entity
        // are visited too. Inactive entities are included; callers filter them.
        for (size_t i = 0; i < e.children_.size(); ++i) self(self, *e.children_[i]);
    };
    for (size_t s = 1; s < scenes_.size(); ++s) {
        if (!scenes_[s]->loaded_) continue;
        auto& roots = scenes_[s]->roots_;
        for (size_t i = 0; i < roots.size(); ++i) walk(walk, *roots[i]);
    }
    auto& roots = persistent_->roots_;
    for (size_t i = 0; i < roots.size(); ++i) walk(walk, *roots[i]);
}

}  // namespace Engine
