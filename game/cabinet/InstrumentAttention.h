#pragma once
// An idle instrument asks to be taken: 6 s after it was last let go it pulses (two beats,
// a pause, again) until it is touched.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/DraggableItem2D.h"

class InstrumentAttention : public Engine::Behaviour {
public:
    static constexpr float startDelay = 6.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Cancels a pending start and stops a running pulse, leaving the scale where it is.
    void StopPulsating();
    bool isPulsing() const { return m_pulsing; }
    bool startPending() const { return static_cast<bool>(m_startCall); }

    Engine::Ref<Velmora::DraggableItem2D> _instrument;
    float _minScale = 1.0f;
    float _maxScale = 1.15f;
    float _pulseSpeed = 0.2f;
    float _pauseBetweenPulses = 3.0f;
    bool _isRotation = false;

private:
    void Listen(bool listen);
    void StartPulse();
    void StartPulsating();

    bool m_pulsing = false;
    float m_time = 0.0f;  // into the current cycle: two pulses, then the pause
    Engine::RoutineHandle m_startCall;
};
