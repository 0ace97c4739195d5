#pragma once
// The caries close-up: a large decayed tooth with dark zones to drill away. Its variants each
// hold their zones, the dental filling to paint in and the seal to cure over it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/cabinet/DrawingSprite.h"
#include "game/cabinet/GarbageTaskController.h"
#include "game/cabinet/Health.h"
#include "game/scripting/TransformTweenNodes.h"

namespace Velmora::DentistCabinet {

enum class CariesState : int32_t { Normal = 0, Caries = 1, Seal = 2, UFLIght = 3 };

// A bit of decay that wears away like food on a tooth: beside a zone it follows the zone's
// health, shrinking away with its sound when the drill has drained it.
class CariesItem : public CleanableItem {};

// One drillable zone (beside its 2D collider); its health is drained by the drill head.
class CariesZone : public Engine::Behaviour {
public:

    // (zone, share of its full health taken by one hit)
    static Engine::Event<CariesZone*, float>& Crushed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isFinished() const { return !m_health || !m_health->isAlive(); }

    Engine::Event<> finished;

    Engine::Ref<Engine::EntityTemplate> m_particles;
    Engine::Ref<Health> m_health;

private:
    void OnDamaged(float amount);
    void OnKilled();
    void Listen(bool listen);

    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Ref<Engine::Entity> m_burst;
};

// One variant of the decayed tooth.
class Caries : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The last zone is gone: the cavity shows the filling to paint.
    void OnCariesZoneFinished();
    // Shows the outline hint and bounces it.
    void OnCariesHelper();

    CariesState cariesState() const { return m_cariesState; }
    const std::vector<Engine::Ref<CariesZone>>& CariesZones() const { return m_cariesZones; }
    DrawingSprite* fillingDrawing() const { return m_fillingDrawing.Get(); }
    DrawingSprite* sealDrawing() const { return m_sealDrawing.Get(); }

    Engine::Event<> OnFinishedTask;

    Engine::Ref<Engine::Entity> m_caries;
    Engine::Ref<Engine::Entity> m_dottedLine;
    Engine::Ref<Engine::Entity> m_seal;
    Engine::Ref<Engine::Entity> m_dentalFilling;
    Engine::Ref<Engine::Entity> m_blocker;
    std::vector<Engine::Ref<CariesZone>> m_cariesZones;
    Engine::Ref<Engine::ParticleSystem> m_particle;
    Engine::Ref<Doable::ScaleNode> m_scaleNodeHelper;

private:
    void OnFillingDrawed();
    void OnSealDrawed();
    void Listen(bool listen);

    CariesState m_cariesState = CariesState::Normal;
    Engine::Ref<DrawingSprite> m_fillingDrawing;
    Engine::Ref<DrawingSprite> m_sealDrawing;
    Engine::Ref<Engine::Collider2D> m_collider;
};

// The close-up: shows one variant at random and tells the cabinet it is there.
class CariesTask : public Engine::Behaviour {
public:
    static constexpr const char* bufferKey = "ToothWithCaries";
    static Engine::Event<>& OnCariesTaskStarted();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Caries* caries() const { return m_caries.Get(); }
    // Shrinks the close-up away.
    void HideTask();

    std::vector<Engine::Ref<Caries>> m_cariesList;

private:
    void Listen(bool listen);

    Engine::Ref<Caries> m_caries;
};

}  // namespace Velmora::DentistCabinet
