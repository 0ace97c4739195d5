#pragma once
// Attention effects for buttons and icons, and the moving strips of the loading screen.
//   ButtonPulsationEffect  a short squash-and-stretch now and then, at random intervals
//   AnimHelperScale        five quick pulses every five seconds
//   LoadScreenController   the loading screen's strips run while the screen is dark and
//                          jump back when the next scene shows
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class ButtonPulsationEffect : public Engine::Behaviour {
public:
    static constexpr float PulsationDuration = 0.2f;

    float delayRangeMin = 0.0f;
    float delayRangeMax = 0.0f;
    int pulsationLoops = 1;
    float pauseStartPulsation = 0.0f;
    Engine::Vector3 _pulsationValue{0.1f, 0.1f, 0.0f};

    // A random pause from delayRangeMin to delayRangeMax, both included.
    float Delay() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ScheduleNext();
    void Pulse();

    Engine::Vector3 _startScale;
    Engine::Sequence _pulsationSequence;
    Engine::Tween _tween;
    Engine::Tween _next;
};

class AnimHelperScale : public Engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override { tween_.Kill(); }

private:
    void Run();
    Engine::Vector3 start_;
    Engine::Tween tween_;
};

class LoadScreenController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> m_fill;
    Engine::Ref<Engine::RectTransform> m_endFillPos;
    Engine::Ref<Engine::RectTransform> m_Persons;
    Engine::Ref<Engine::RectTransform> m_endPersonsPos;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Move();
    void ResetStrips(const Engine::SceneInfo&, const Engine::SceneInfo&);

    bool subscribed_ = false;
    Engine::Vector2 m_defaultPersons, m_defaultFill;
    Engine::Tween m_tween, m_tweenH;
};
