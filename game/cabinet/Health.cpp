/*
 * Wears hit points down and restores them, telling listeners through event lists. m_alive gates
 * damage, healing and death, so a dead Health stays as it is until a Revive. DamageOnTrigger2D
 * feeds Damage from physics contact.
 */
#include "game/cabinet/Health.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace Velmora {

void Health::Awake() {
    m_oneOverMaxHealth = m_maxHealth > 0.0f ? 1.0f / m_maxHealth : 0.0f;
    m_alive = true;
}

void Health::Damage(float amount) {
    if (amount <= 0.0f || !m_alive) return;
    m_currentHealth -= amount;
    // Raised before the clamp, so listeners may read a health below 0: 0.25 less 0.5 shows them
    // -0.25, while m_changed then gets 0.
    m_damaged.Invoke(amount);
    if (m_currentHealth <= 0.0f) m_currentHealth = 0.0f;
    m_changed.Invoke(m_currentHealth);
    if (m_currentHealth <= 0.0f) {
        // Set before the event, with nothing written after it, so a listener of m_killed may
        // revive at once.
        m_alive = false;
        m_killed.Invoke();
    }
}

void Health::Heal(float amount) {
    if (amount <= 0.0f || !m_alive) return;
    m_currentHealth = std::min(m_currentHealth + amount, m_maxHealth);
    m_healed.Invoke(amount);
    m_changed.Invoke(m_currentHealth);
}

void Health::Cure() {
    if (!m_alive || m_currentHealth >= m_maxHealth) return;
    const float missing = m_maxHealth - m_currentHealth;
    m_currentHealth = m_maxHealth;
    m_healed.Invoke(missing);
}

void Health::Kill() {
    if (!m_alive) return;
    const float left = m_currentHealth;
    m_currentHealth = 0.0f;
    m_alive = false;
    m_damaged.Invoke(left);
    m_killed.Invoke();
}

void Health::Revive() {
    if (m_alive) return;
    // Must come first, since Heal ignores the dead.
    m_alive = true;
    Heal(m_maxHealth);
}

void Health::Revive(float amount) {
    if (m_alive) return;
    m_alive = true;
    Heal(std::max(0.0f, amount));
}

void Health::SetMaxHealth(float amount) {
    m_maxHealth = amount;
    // A raised maximum gives a negative amount, which Damage ignores: a health of 3 loses 1 when
    // cut to 2 and nothing when raised to 8.
    Damage(m_currentHealth - amount);
    m_oneOverMaxHealth = amount > 0.0f ? 1.0f / amount : 0.0f;
}

void DamageOnTrigger2D::OnTriggerStay2D(Engine::Collider2D& other) {
    if (m_useTag && !other.GetEntity().CompareTag(m_otherTag)) return;
    if (Health* health = other.GetEntity().GetComponent<Health>()) health->Damage(m_damage * Engine::Time::FixedDeltaTime());
}

}  // namespace Velmora
