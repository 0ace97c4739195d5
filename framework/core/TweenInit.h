#pragma once
// The tweening set-ups run at start-up (after the first scene loads) and their pause
// handlers: while the game is paused (PauseManager) every tween is paused; on resume the
// tweens that the pause stopped play again. Tweens that game code had paused itself before
// the pause stay paused.
//
// The tween library has no recycling, logs only errors and stops a tween whose target dies,
// so what the set-ups would configure elsewhere is already so; the game's set-up reserves
// room for 200 tweens and 10 sequences.
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace Vorn {

namespace Initialize {

// The framework's set-up.
class TweenInit {
public:
    // Start-up hook: subscribes the pause handler.
    static void InitDefault();

private:
    static void OnPause(bool paused);
    static inline std::optional<std::vector<Engine::Tween>> pausedTweens;
};

}  // namespace Initialize

// The game's set-up.
class TweenInit {
public:
    // Start-up hook: reserves the capacity and subscribes the pause handler.
    static void InitDefault();

private:
    static void OnPause(bool paused);
    static inline std::optional<std::vector<Engine::Tween>> paused_tweens;
};

}  // namespace Vorn
