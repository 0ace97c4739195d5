#pragma once
// Hit points of something a treatment wears away (a bit of food, a cloud of bad breath, a
// caries zone, a microbe): damage, healing, death and revival, each raising its event. The
// wired lists (m_changed, ...) are also what code listens to.
//
// DamageOnTrigger2D drains the Health of every trigger it stays in contact with, by its damage
// per second, optionally only colliders of one tag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Velmora {

class Health : public Engine::Behaviour {
public:
    void Awake() override;

    // Nothing for an amount of 0 or less or when dead. At 0 the health dies (killed).
    void Damage(float amount);
    // Nothing for 0 or less or when dead; stops at the maximum, `healed` gets the amount asked.
    void Heal(float amount);
    // Back to the maximum, raising only `healed`.
    void Cure();
    // Dead at once: `damaged` with what was left, then `killed`.
    void Kill();
    void Revive();
    void Revive(float amount);
    // Cuts the current health to the new maximum (a cut to 0 kills).
    void SetMaxHealth(float amount);

    float oneOverMaxHealth() const { return m_oneOverMaxHealth; }
    float maxHealth() const { return m_maxHealth; }
    float health() const { return m_currentHealth; }
    bool isAlive() const { return m_alive; }
    Engine::EventList<float>& valueChanged() { return m_changed; }
    Engine::EventList<float>& damaged() { return m_damaged; }
    Engine::EventList<float>& healed() { return m_healed; }
    Engine::EventList<>& killed() { return m_killed; }

    float m_maxHealth = 1.0f;
    float m_currentHealth = 1.0f;
    Engine::EventList<float> m_changed;
    Engine::EventList<float> m_damaged;
    Engine::EventList<float> m_healed;
    Engine::EventList<> m_killed;

private:
    float m_oneOverMaxHealth = 1.0f;
    bool m_alive = true;
};

class DamageOnTrigger2D : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    float damage() const { return m_damage; }

    float m_damage = 1.0f;
    bool m_useTag = true;
    std::string m_otherTag;
};

}  // namespace Velmora
