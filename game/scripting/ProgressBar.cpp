/*
 * Moves the slider either through a tween or in one step, and both ways end in EndChecks, which
 * runs the node and raises the event for an end that was reached. Each new SetProgress kills the
 * running tween first, so two never write to the slider together.
 */
#include "game/scripting/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Velmora::UI {

void ProgressBar::Start() {
    if (m_defaultValue < 0.0f) return;
    if (!m_slider) {
        Engine::Log::Error("Slider is not assigned! (" + GetEntity().GetName() + ")");
        return;
    }
    m_slider->SetValue(m_defaultValue);
}

void ProgressBar::SetProgress(float value, float time) {
    if (!m_slider) return;
    if (time < 0.0f) time = m_animationTime;
    m_tween.Kill();
    m_tween = {};
    if (time != 0.0f) {
        // A request of 1.5 becomes a target of exactly 1, the value EndChecks compares against.
        const float target = std::clamp(value, 0.0f, 1.0f);
        m_tween = Engine::Tweens::Virtual(m_slider->Value(), target, time, [this](float v) {
                      if (!m_slider) return;
                      m_slider->SetValue(v);
                      progressChanged.Invoke(v);
                  }).SetTarget(this);
        if (m_particles) m_particles->Play();
        m_animationParams.Fill(m_tween);
        m_tween.OnComplete([this] { EndChecks(true); });
        return;
    }
    if (m_particles) {
        const float change = std::abs(value - m_slider->Value());
        // Rounded up so that a small change still emits: a move of 0.25 at a multiplier of 10
        // gives 2.5, so 3 particles.
        m_particles->Emit(static_cast<int>(std::ceil(change * m_particles->RateOverDistanceMultiplier())));
    }
    m_slider->SetValue(value);
    EndChecks(false);
}

void ProgressBar::EndChecks(bool tweened) {
    if (m_slider) {
        const float value = m_slider->Value();
        if (value == 0.0f) {
            if (m_emptiedNode) m_emptiedNode->Do();
            emptied.Invoke();
        } else if (value == 1.0f) {
            if (m_filledNode) m_filledNode->Do();
            filled.Invoke();
        }
    }
    if (tweened && m_particles) m_particles->Stop();
    m_tween = {};
}

}  // namespace Velmora::UI
