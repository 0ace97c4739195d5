#pragma once
// A repeating outline pulse beside a SpriteOutline: after a random first delay, every _delay
// seconds of real time the outline grows from 0 to its size taken at the first start over
// _outlineAnimationTime and shrinks back as long. IsActive skips pulses without stopping the
// repetition; the repetition ends with its object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/foundation/SpriteOutline.h"

class RecursiveOutLine : public Engine::Behaviour {
public:
    void Start() override;
    void StartOutline();
    void SetIsActive(bool active) { _isActive = active; }
    float PauseStartOutline() const;

    float _outlineAnimationTime = 3.0f;
    float delayRangeMin = 0.0f;
    float delayRangeMax = 0.0f;
    float _delay = 5.0f;

private:
    void Loop();
    void Pulse();
    void Shrink();

    Engine::Ref<Velmora::SpriteOutline> _outline;
    float _defaultOutlineSize = 0.0f;
    Engine::Tween _outlineTween;
    Engine::Tween _repeat;
    bool _isActive = true;
    bool _started = false;
};
