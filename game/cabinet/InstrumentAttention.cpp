/*
 * Scales its object through a cycle of two swells and a rest while the instrument lies untouched.
 * Enabling subscribes to the instrument's events: a pick, drag or click cancels both the wait and
 * the pulse, and a release starts the wait anew. Start begins the first wait, and Update does the
 * scaling only while m_pulsing is set.
 */
#include "game/cabinet/InstrumentAttention.h"

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "framework/core/DelayedCallHandler.h"

void InstrumentAttention::Listen(bool listen) {
    Velmora::DraggableItem2D* instrument = _instrument.Get();
    if (!instrument) return;
    const auto stop = Engine::Delegate<void()>::Bind(this, &InstrumentAttention::StopPulsating);
    const auto start = Engine::Delegate<void()>::Bind(this, &InstrumentAttention::StartPulse);
    for (auto* event : {&instrument->picked(), &instrument->dragged(), &instrument->clicked()}) {
        // Removing first keeps one subscription per event when Listen(true) runs twice.
        event->RemoveListener(stop);
        if (listen) event->AddListener(stop);
    }
    instrument->released().RemoveListener(start);
    if (listen) instrument->released().AddListener(start);
}

void InstrumentAttention::OnEnable() { Listen(true); }

void InstrumentAttention::OnDisable() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_startCall);
    m_startCall = {};
    Listen(false);
}

void InstrumentAttention::Start() { StartPulse(); }

void InstrumentAttention::StartPulse() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_startCall);
    m_startCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_startCall = {};
            StartPulsating();
        },
        startDelay, true);
}

void InstrumentAttention::StartPulsating() {
    if (m_pulsing) return;
    m_pulsing = true;
    m_time = 0.0f;
}

void InstrumentAttention::StopPulsating() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_startCall);
    m_startCall = {};
    m_pulsing = false;
}

void InstrumentAttention::Update() {
    if (!m_pulsing) return;
    m_time += Engine::Time::DeltaTime();
    // A beat is one rise and one fall: with the defaults 0.4 s, so a cycle is 0.8 + 3 = 3.8 s.
    const float beat = 2.0f * _pulseSpeed;
    const float cycle = 2.0f * beat + _pauseBetweenPulses;
    if (cycle <= 0.0f) return;
    while (m_time >= cycle) m_time -= cycle;
    float s = _minScale;
    if (m_time < 2.0f * beat && _pulseSpeed > 0.0f) {
        // At m_time 0.5 the second beat is 0.1 s in, half-way up its rise, which gives a scale of
        // 1.075.
        const float inBeat = m_time - (m_time >= beat ? beat : 0.0f);
        s = inBeat < _pulseSpeed ? Engine::Mathf::SmoothStep(_minScale, _maxScale, inBeat / _pulseSpeed)
                                 : Engine::Mathf::SmoothStep(_maxScale, _minScale, (inBeat - _pulseSpeed) / _pulseSpeed);
    }
    GetTransform().SetLocalScale({_isRotation ? -s : s, s, s});
}
