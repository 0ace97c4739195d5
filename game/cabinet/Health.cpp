#include "game/cabinet/Health.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"

namespace Velmora {

void Health::Awake() { UpdateOneOver(); }

// A maximum of 0 gives 0, never a division by zero.
void Health::UpdateOneOver() { m_oneOverMaxHealth = m_maxHealth > 0.0f ? 1.0f / m_maxHealth : 0.0f; }

void Health::Damage(float amount) {
    if (amount <= 0.0f || !m_alive) return;
    m_currentHealth -= amount;
    m_damaged.Invoke(amount);
    m_changed.Invoke(m_currentHealth);
    if (m_currentHealth > 0.0f) return;
    m_currentHealth = 0.0f;
    m_alive = false;
    m_killed.Invoke();
}

void Health::Heal(float amount) {
    if (amount <= 0.0f || !m_alive) return;
    m_currentHealth = std::min(m_currentHealth + amount, m_maxHealth);
    m_healed.Invoke(amount);
    m_changed.Invoke(m_currentHealth);
}

void Health::Cure() {
    if (!m_alive || m_currentHealth >= m_maxHealth) return;
    const float difference = m_maxHealth - m_currentHealth;
    m_currentHealth = m_maxHealth;
    m_healed.Invoke(difference);
}

void Health::Kill() {
    if (!m_alive) return;
    const float had = m_currentHealth;
    m_currentHealth = 0.0f;
    m_alive = false;
    m_damaged.Invoke(had);
    m_killed.Invoke();
}

void Health::Revive() { Revive(m_maxHealth); }

void Health::Revive(float amount) {
    if (m_alive) return;
    m_alive = true;
    Heal(std::max(0.0f, amount));
}

void Health::SetMaxHealth(float amount) {
    m_maxHealth = amount;
    Damage(m_currentHealth - amount);
    UpdateOneOver();
}

// ---- HealthView ----

void HealthView::Awake() {
    if (!m_renderer) m_renderer = GetComponent<Engine::Image>();
    if (m_hideDelay > 0.0f) SetAlpha(0.0f);
}

void HealthView::OnEnable() {
    if (m_health) m_health->valueChanged().AddListener(Engine::Delegate<void(float)>::Bind(this, &HealthView::OnChanged));
}

void HealthView::OnDisable() {
    if (m_health) m_health->valueChanged().RemoveListener(Engine::Delegate<void(float)>::Bind(this, &HealthView::OnChanged));
}

void HealthView::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_hideCall);
    m_fill.Kill();
    m_color.Kill();
    m_fade.Kill();
}

void HealthView::SetAlpha(float alpha) {
    if (Engine::Image* image = m_renderer.Get()) {
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
    for (const auto& effect : m_effects)
        if (effect) {
            Engine::Color color = effect->EffectColor();
            color.a = alpha;
            effect->SetEffectColor(color);
        }
}

void HealthView::OnChanged(float health) {
    Vorn::DelayedCallHandler::StopDelayedCall(m_hideCall);
    m_hideCall = {};
    m_fade.Kill();
    for (const auto& effect : m_effects)
        if (effect) {
            Engine::Color color = effect->EffectColor();
            color.a = 1.0f;
            effect->SetEffectColor(color);
        }
    Engine::Image* image = m_renderer.Get();
    if (!image || !m_health) return;
    const float fill = health * m_health->oneOverMaxHealth();
    Engine::Color target = m_gradient.Evaluate(fill);
    if (m_animationDuration <= 0.0f) {
        image->SetFillAmount(fill);
        image->SetColor(target);
        return;
    }
    m_fill.Kill();
    m_color.Kill();
    Engine::Ref<Engine::Image> ref(image);
    m_fill = Engine::Tweens::To([ref] { return ref ? ref->FillAmount() : 0.0f; },
                                [ref](float value) {
                                    if (ref) ref->SetFillAmount(value);
                                },
                                fill, m_animationDuration)
                 .SetTarget(image);
    m_color = Engine::Tweens::To([ref] { return ref ? ref->GetColor() : Engine::Color::Clear(); },
                                 [ref](Engine::Color value) {
                                     if (ref) ref->SetColor(value);
                                 },
                                 target, m_animationDuration)
                  .SetTarget(image);
    if (m_hideDelay > 0.0f)
        m_fill.OnComplete([this] { m_hideCall = Vorn::DelayedCallHandler::Invoke(this, [this] { Hide(); }, m_hideDelay); });
}

void HealthView::Hide() {
    m_hideCall = {};
    if (m_fade.IsActive() || !m_renderer) return;
    const float from = m_renderer->GetColor().a;
    m_fade = Engine::Tweens::To([from] { return from; }, [this](float alpha) { SetAlpha(alpha); }, 0.0f, m_hideDuration)
                 .SetTarget(this);
}

// ---- DamageOnTrigger2D ----

void DamageOnTrigger2D::OnTriggerStay2D(Engine::Collider2D& other) {
    if (m_useTag && !other.GetEntity().CompareTag(m_otherTag)) return;
    if (Health* health = other.GetEntity().GetComponent<Health>()) health->Damage(m_damage * Engine::Time::DeltaTime());
}

}  // namespace Velmora
