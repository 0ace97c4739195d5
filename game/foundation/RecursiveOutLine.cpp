/*
 * StartOutline waits once, then Loop arms a delayed call that runs Pulse and arms the next; Pulse
 * grows the outline and its completion callback runs Shrink. The repetition and the size animation
 * are held in separate tweens, _repeat and _outlineTween, so a new pulse can replace an unfinished
 * one. Callbacks that use the component test a Ref to it first.
 */
#include "game/foundation/RecursiveOutLine.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

void RecursiveOutLine::Start() {
    _outline = GetComponent<Velmora::SpriteOutline>();
    if (_outline) _defaultOutlineSize = _outline->outlineSize();
    _started = true;
}

float RecursiveOutLine::PauseStartOutline() const { return Engine::Random::Range(delayRangeMin, delayRangeMax); }

void RecursiveOutLine::StartOutline() {
    if (!_started) Start();
    // Owned by this component: the calls die with it, so no pulse runs on a destroyed object.
    Engine::Ref<RecursiveOutLine> self(this);
    _repeat = Engine::Tweens::DelayedCall(this, PauseStartOutline(), [self] { if (self) self->Loop(); }, true);
}

void RecursiveOutLine::Loop() {
    Engine::Ref<RecursiveOutLine> self(this);
    // The wait comes before the pulse, so with the default values the first pulse starts 0 + 5 = 5
    // s after StartOutline.
    _repeat = Engine::Tweens::DelayedCall(this, _delay, [self] {
        if (!self) return;
        self->Pulse();
        self->Loop();
    }, true);
}

void RecursiveOutLine::Pulse() {
    Velmora::SpriteOutline* outline = _outline.Get();
    // Turning away sizes of zero or below also protects the divisions by _defaultOutlineSize here
    // and in Shrink.
    if (!_isActive || !outline || _defaultOutlineSize <= 0.0f) return;
    outline->SetEnabled(true);
    outline->SetOutlineSize(0.0f);
    if (_outlineTween.IsActive()) _outlineTween.Kill();
    const float current = outline->outlineSize();
    Engine::Ref<RecursiveOutLine> self(this);
    _outlineTween = Engine::Tweens::Virtual(current, _defaultOutlineSize, _outlineAnimationTime * (1.0f - current / _defaultOutlineSize),
                                            [outline](float size) { outline->SetOutlineSize(size); })
                        .SetTarget(outline)
                        .SetRecyclable(true)
                        .OnComplete([self] { if (self) self->Shrink(); });
}

void RecursiveOutLine::Shrink() {
    Velmora::SpriteOutline* outline = _outline.Get();
    if (!outline) return;
    outline->SetEnabled(true);
    if (_outlineTween.IsActive()) _outlineTween.Kill();
    const float current = outline->outlineSize();
    Engine::Ref<RecursiveOutLine> self(this);
    Engine::Ref<Velmora::SpriteOutline> ref(outline);
    // The time follows the size left to lose: from half the default size, with 3 s set, it is 0.5
    // * 3 = 1.5 s.
    _outlineTween = Engine::Tweens::Virtual(current, 0.0f, current / _defaultOutlineSize * _outlineAnimationTime,
                                            [outline](float size) { outline->SetOutlineSize(size); })
                        .SetTarget(outline)
                        .OnComplete([self, ref] {
                            if (self) self->_outlineTween = {};
                            if (ref) ref->SetEnabled(false);
                        });
}
