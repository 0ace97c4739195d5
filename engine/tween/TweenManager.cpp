#include "engine/tween/TweenManager.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

namespace Engine::TweenInternal {
namespace {

// How many tweens ahead of the one stepping Update asks for a core, and for what it points to.
constexpr size_t kCoreAhead = 8;
constexpr size_t kTargetAhead = 3;

// Runtime -> its manager. Never destroyed: a runtime may outlive static destruction order.
std::unordered_map<Runtime*, TweenManager*>& Registry() {
    static auto* registry = new std::unordered_map<Runtime*, TweenManager*>();
    return *registry;
}

// Owned by the frame hook, so the manager goes when the runtime drops its hooks.
struct Attachment {
    Runtime* runtime;
    std::unique_ptr<TweenManager> manager;
    ~Attachment() { Registry().erase(runtime); }
};

}  // namespace

TweenManager& TweenManager::Current() {
    Runtime& runtime = Runtime::Current();
    auto& registry = Registry();
    if (auto found = registry.find(&runtime); found != registry.end()) return *found->second;
    auto attachment = std::make_shared<Attachment>();
    attachment->runtime = &runtime;
    attachment->manager = std::make_unique<TweenManager>(runtime);
    TweenManager* manager = attachment->manager.get();
    registry[&runtime] = manager;
    runtime.AddHook(FramePhase::Tweens, [attachment] {
        const TimeState& time = attachment->runtime->GetTimeState();
        attachment->manager->Update(time.deltaTime, time.unscaledDeltaTime);
    });
    return *manager;
}

TweenManager* TweenManager::Existing() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    auto& registry = Registry();
    auto found = registry.find(runtime);
    return found == registry.end() ? nullptr : found->second;
}

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {}

TweenManager::~TweenManager() {
    // Handles may outlive the runtime: they read as inactive, and nothing they hold runs.
    for (auto* list : {&tweens_, &added_})
        for (auto& core : *list) {
            core->active = false;
            Release(*core);
        }
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    core->createdFrame = runtime_.GetTimeState().frameCount;
    added_.push_back(core);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    const long long frame = runtime_.GetTimeState().frameCount;
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
    // The walk never changes tweens_: new tweens go to added_, and killed ones stay (and keep
    // what their running callbacks hold) until the sweep after it.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Thousands of tweens outgrow the caches: ask for a later tween's core early, and for
        // the plugin and target of a nearer one whose core has arrived by now.
        if (i + kCoreAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(tweens_[i + kCoreAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + kTargetAhead < count) {
            const TweenCore* near = tweens_[i + kTargetAhead].get();
            __builtin_prefetch(near->plugin.get());
            __builtin_prefetch(near->target.TokenPtr().get());
            // A transform's pose spans its second and third lines; the first holds what a
            // virtual call and a liveness check read.
            const char* target = reinterpret_cast<const char*>(near->target.GetUnchecked());
            __builtin_prefetch(target);
            __builtin_prefetch(target + 64, 1);
            __builtin_prefetch(target + 128, 1);
        }
        TweenCore* core = tweens_[i].get();
        if (core->parent || core->createdFrame >= frame) continue;
        if (!Living(*core) || !core->playing) continue;
        Advance(*core, core->unscaled ? unscaledDelta : scaledDelta);
    }
    // Only a tween that was killed or went into a sequence leaves the list.
    if (departures != sweptAt_) {
        Sweep(tweens_);
        sweptAt_ = departures;
    }
}

void TweenManager::Sweep(std::vector<std::shared_ptr<TweenCore>>& list) {
    std::erase_if(list, [](const std::shared_ptr<TweenCore>& core) {
        if (core->parent && core->active) return true;  // now in a sequence's hands
        if (core->active) return false;
        Release(*core);
        return true;
    });
}

void TweenManager::ForEach(const std::function<void(const std::shared_ptr<TweenCore>&)>& visit) {
    std::vector<std::shared_ptr<TweenCore>> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& core : all)
        if (!core->parent && Living(*core)) visit(core);
}

void TweenManager::Reserve(size_t tweens) { tweens_.reserve(tweens); }

std::shared_ptr<TweenCore> NewCore(CoreKind kind, std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("Tween duration must be a finite number of seconds >= 0, not " +
                                    std::to_string(duration));
    TweenManager& manager = TweenManager::Current();
    auto core = std::allocate_shared<TweenCore>(PoolAllocator<TweenCore>{});
    core->kind = kind;
    core->plugin = std::move(plugin);
    core->duration = duration;
    core->ease = kind == CoreKind::Sequence ? Ease::Linear : manager.DefaultEase();
    if (kind == CoreKind::Sequence) core->Extras();
    if (target) {
        core->hasTarget = true;
        core->target = Ref<Object>(target);
    }
    manager.Add(core);
    return core;
}

Tween MakeTween(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    return Tween(NewCore(CoreKind::Tweener, std::move(plugin), duration, target));
}

}  // namespace Engine::TweenInternal
