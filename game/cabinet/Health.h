#pragma once
// Hit points with changed, damaged, healed and killed events; the bar that shows them; and
// contact damage that drains them. Caries zones, cleanable food, breath clouds, microbes and
// gum spots all stand on these.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Gradient.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"

namespace Velmora {

class Health : public Engine::Behaviour {
public:
    void Awake() override;

    // Ignored for 0 or less, or when dead; at 0 the health dies.
    void Damage(float amount);
    // Ignored for 0 or less, or when dead; `healed` hears the amount asked.
    void Heal(float amount);
    // Back to full, without `changed`.
    void Cure();
    // To 0 at once, without `changed`.
    void Kill();
    void Revive();
    void Revive(float amount);
    // The current health is cut down to the new maximum (a cut to 0 kills).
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
    void UpdateOneOver();

    float m_oneOverMaxHealth = 1.0f;
    bool m_alive = true;
};

// The bar of a health: its fill follows the health, coloured by the gradient, and fades out a
// while after the last change.
class HealthView : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Image>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Health> m_health;
    Engine::Ref<Engine::Image> m_renderer;
    Engine::Gradient m_gradient;
    float m_animationDuration = 0.2f;
    std::vector<Engine::Ref<Engine::Shadow>> m_effects;
    float m_hideDelay = 1.0f;
    float m_hideDuration = 0.5f;

private:
    void OnChanged(float health);
    void Hide();
    void SetAlpha(float alpha);

    Engine::Tween m_fill, m_color, m_fade;
    Engine::RoutineHandle m_hideCall;
};

// Drains the health of what stays in contact with it, `m_damage` per second.
class DamageOnTrigger2D : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    float damage() const { return m_damage; }

    float m_damage = 1.0f;
    bool m_useTag = true;
    std::string m_otherTag;
};

}  // namespace Velmora
