#include "framework/core/TweenInit.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/PauseManager.h"

namespace Vorn {

namespace {
// Pauses every tween; the ones this call stopped, or none when it stopped nothing.
std::optional<std::vector<Engine::Tween>> PauseAllNoting() {
    const std::vector<Engine::Tween> before = Engine::Tweens::PausedTweens();
    Engine::Tweens::PauseAll();
    std::vector<Engine::Tween> stopped;
    for (const Engine::Tween& tween : Engine::Tweens::PausedTweens())
        if (std::find(before.begin(), before.end(), tween) == before.end()) stopped.push_back(tween);
    if (stopped.empty()) return std::nullopt;
    return stopped;
}

void PlayAndForget(std::optional<std::vector<Engine::Tween>>& remembered) {
    if (!remembered) return;
    for (Engine::Tween& tween : *remembered) tween.Play();
    remembered.reset();
}
}  // namespace

void Initialize::TweenInit::InitDefault() {
    AwakeStatic::Done(typeid(Initialize::TweenInit));
    PauseManager::OnPause() += Engine::Delegate<void(bool)>::Static(&Initialize::TweenInit::OnPause);
}

void Initialize::TweenInit::OnPause(bool paused) {
    if (paused) {
        pausedTweens = PauseAllNoting();
    } else {
        PlayAndForget(pausedTweens);
    }
}

void TweenInit::InitDefault() {
    AwakeStatic::Done(typeid(TweenInit));
    Engine::Tweens::SetCapacity(200, 10);
    PauseManager::OnPause() += Engine::Delegate<void(bool)>::Static(&TweenInit::OnPause);
}

void TweenInit::OnPause(bool paused) {
    // Remembering only what this pause stopped: a tween game code had paused before stays
    // paused after the resume.
    if (paused) {
        auto stopped = PauseAllNoting();
        if (stopped) paused_tweens = std::move(stopped);
    } else {
        PlayAndForget(paused_tweens);
    }
}

}  // namespace Vorn
