/*
 * Builds tweens by wrapping getters and setters in a plugin and handing it to the current
 * runtime's manager, and controls existing ones in bulk. The bulk calls all go through Each, which
 * wraps each live top-level core in a handle and counts the visits that return true; that count is
 * what the int functions return. Calls that only look at or control existing tweens use Existing
 * and do nothing without a manager, while settings use Current, which makes one.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <stdexcept>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValuePlugin.h"

namespace Engine::Tweens {

using TweenInternal::TweenCore;
using TweenInternal::TweenManager;

namespace {

// Shared by the types that interpolate as start plus change times eased progress. The emptiness
// checks come before the move into the plugin, so a bad call fails here and not in the middle of a
// frame.
template <class T, class Getter, class Setter>
Tween ValueTween(Getter getter, Setter setter, const T& end, float duration) {
    if (!getter) throw std::invalid_argument("Tweens::To: getter is empty");
    if (!setter) throw std::invalid_argument("Tweens::To: setter is empty");
    auto plugin = std::make_unique<TweenInternal::ValuePlugin<T>>(std::move(getter), std::move(setter), end);
    return TweenInternal::MakeTween(std::move(plugin), duration, nullptr);
}

// Calls visit with a handle to every live top-level tween; returns how many visit accepted.
int Each(const std::function<bool(Tween&)>& visit) {
    TweenManager* manager = TweenManager::Existing();
    if (!manager) return 0;
    int count = 0;
    manager->ForEach([&](const std::shared_ptr<TweenCore>& core) {
        Tween tween(core);
        if (visit(tween)) ++count;
    });
    return count;
}

// A null target matches nothing, so Kill(nullptr) returns 0 and does not pick out the tweens that
// have no target.
bool HasTarget(const Tween& tween, const Object* target) {
    return target && tween.Core()->hasTarget && tween.Core()->target.GetUnchecked() == target;
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return ValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return ValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return ValueTween<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return ValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
    if (!getter) throw std::invalid_argument("Tweens::To: getter is empty");
    if (!setter) throw std::invalid_argument("Tweens::To: setter is empty");
    // Rotations need their own plugin because they are slerped and combined by multiplication,
    // which ValueTween's start plus change cannot express.
    auto plugin = std::make_unique<TweenInternal::QuaternionPlugin>(std::move(getter), std::move(setter), endValue);
    return TweenInternal::MakeTween(std::move(plugin), duration, nullptr);
}

Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) throw std::invalid_argument("Tweens::Virtual: onValue is empty");
    // Getter and setter share this one float, which lives as long as either closure. The getter
    // yields from at startup, and each step stores the value before onValue sees it.
    auto value = std::make_shared<float>(from);
    return To([value] { return *value; },
              [value, onValue = std::move(onValue)](float v) {
                  *value = v;
                  onValue(v);
              },
              to, duration);
}

Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    return DelayedCall(nullptr, seconds, std::move(callback), ignoreTimeScale);
}

Tween DelayedCall(Object* owner, float seconds, TweenCallback callback, bool ignoreTimeScale) {
    // A tween without a plugin has no value to change: its duration serves as the delay and its
    // completion as the call.
    Tween call(TweenInternal::NewCore(TweenInternal::CoreKind::Tweener, nullptr, seconds, owner));
    return call.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

Sequence NewSequence() {
    return Sequence(TweenInternal::NewCore(TweenInternal::CoreKind::Sequence, nullptr, 0.0f, nullptr));
}

// Unset is turned into a real ease before it is stored, so the manager's default is never Unset
// through this call.
void SetDefaultEase(Ease ease) { TweenManager::Current().SetDefaultEase(ease == Ease::Unset ? Ease::OutQuad : ease); }

Ease DefaultEase() {
    // Reading the default does not create a manager; the fallback matches the value a new manager
    // starts with.
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->DefaultEase() : Ease::OutQuad;
}

void SetCapacity(int tweens, int sequences) {
    if (tweens < 0) throw std::invalid_argument("Tweens::SetCapacity: tweens must be >= 0");
    if (sequences < 0) throw std::invalid_argument("Tweens::SetCapacity: sequences must be >= 0");
    // Both counts are widened before the addition, so two large ints cannot overflow; the checks
    // above keep negatives from turning into huge sizes.
    TweenManager::Current().Reserve(static_cast<size_t>(tweens) + static_cast<size_t>(sequences));
}

void PauseAll() {
    Each([](Tween& t) {
        t.Pause();
        return true;
    });
}

void PlayAll() {
    Each([](Tween& t) {
        t.Play();
        return true;
    });
}

int KillAll(bool complete) {
    return Each([complete](Tween& t) {
        t.Kill(complete);
        return true;
    });
}

std::vector<Tween> PausedTweens() {
    std::vector<Tween> out;
    Each([&](Tween& t) {
        // A finished tween that was kept alive is not playing either, so completion is tested
        // separately to keep it out of the list.
        if (t.IsPlaying() || t.IsComplete()) return false;
        out.push_back(t);
        return true;
    });
    return out;
}

std::vector<Tween> PlayingTweens() {
    std::vector<Tween> out;
    Each([&](Tween& t) {
        if (!t.IsPlaying()) return false;
        out.push_back(t);
        return true;
    });
    return out;
}

int TotalPlaying() {
    return Each([](Tween& t) { return t.IsPlaying(); });
}

int Kill(const Object* target, bool complete) {
    return Each([&](Tween& t) {
        if (!HasTarget(t, target)) return false;
        // Killing inside the walk is allowed because ForEach tolerates changes to its list.
        t.Kill(complete);
        return true;
    });
}

int Pause(const Object* target) {
    return Each([&](Tween& t) {
        if (!HasTarget(t, target)) return false;
        t.Pause();
        return true;
    });
}

int Play(const Object* target) {
    return Each([&](Tween& t) {
        if (!HasTarget(t, target)) return false;
        t.Play();
        return true;
    });
}

int KillById(std::string_view id, bool complete) {
    return Each([&](Tween& t) {
        if (t.Core()->ExtrasOrNone().id != id) return false;
        t.Kill(complete);
        return true;
    });
}

}  // namespace Engine::Tweens
