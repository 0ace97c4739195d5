#pragma once
// The common settings of a tween as designers fill them in data, applied in one call:
//
//   m_orthoParams.Fill(Engine::Tweens::To(...));
//
// Fill sets the ease, the delay, the update mode, the loops and recyclable on a tween that
// has not begun to play; a tween already playing is left as it is. It returns the tween, so
// calls chain.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Velmora {

struct TweenParams {
    float delay = 0.0f;
    Engine::Ease ease = Engine::Ease::Unset;
    bool independentUpdate = false;  // real time, unaffected by the time scale
    int loops = 0;                   // the library's convention: -1 endless, 0 and 1 play once
    Engine::LoopType loopType = Engine::LoopType::Restart;
    bool recyclable = false;

    TweenParams() = default;
    TweenParams(float delay, Engine::Ease ease, bool independentUpdate, int loops, Engine::LoopType loopType,
                bool recyclable)
        : delay(delay), ease(ease), independentUpdate(independentUpdate), loops(loops), loopType(loopType),
          recyclable(recyclable) {}

    // For no tween: logs "Provided tween was null." and returns none.
    Engine::Tween Fill(Engine::Tween tween) const;
};

}  // namespace Velmora
