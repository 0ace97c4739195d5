#pragma once
// Bad breath: a few smelly clouds hang in the patient's mouth. The child sprays each with the
// mouth spray until it is gone; a bar fills as the clouds wear away, and the task finishes with
// the last cloud. While the spray is held and nothing happens, the clouds left are highlighted.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Health.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/DoableTweenNode.h"
#include "game/scripting/ProgressBar.h"

namespace Velmora::DentistCabinet {

// One cloud: its health is worn down by the spray's contact damage.
class SprayZone : public Engine::Behaviour {
public:
    // Every damage: the cloud and the share of its full health just lost.
    static Engine::Event<SprayZone*, float>& Sprayed();

    void Start() override;
    void OnDestroy() override;

    // Raised when the cloud's object is destroyed (1.1 s after its health ran out).
    Engine::Event<> finished;
    bool isFinished() const { return !m_health || !m_health->isAlive(); }

    Engine::Ref<Engine::ParticleSystem> m_particles;
    // Shows the cloud, after a random 0.1 to 2 s.
    Engine::Ref<Doable::DoableNode> m_anim;
    Engine::Ref<Health> m_health;

private:
    void OnDamaged(float amount);
    void OnKilled();

    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::RoutineHandle m_appear;
};

class Spray : public DraggableItem2D {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartEmitting();
    void StopEmmiting();
    bool isEmitting() const { return m_emitting; }
    int cloudsUnderNozzle() const { return m_entered.Count(); }

    Engine::Ref<Engine::ParticleSystem> m_particles;
    Engine::Ref<Physics2DCallbackProvider> m_headCollider;
    Engine::Ref<Doable::DoableTweenNode> m_headPressNode;
    Engine::Ref<Doable::DoableTweenNode> m_headReleaseNode;
    std::shared_ptr<Engine::AudioClipAsset> m_flushClip;
    float m_volume = 0.5f;

private:
    void ListenNozzle(bool listen);
    void OnNozzleEnter(Engine::Collider2D& other);
    void OnNozzleExit(Engine::Collider2D& other);
    void OnZoneFinished();
    void OnPickedSpray();
    void OnReleasedSpray();

    Zarn::UnorderedList<Engine::Ref<SprayZone>> m_entered{2};
    Vorn::Audio::PlayingSound m_flushSound;
    bool m_emitting = false;
};

class SmellInMouthController : public DentistTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::SmellInMouth; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Spray* instrument() const { return m_instrument.Get(); }
    const Zarn::UnorderedList<Engine::Ref<SprayZone>>& zones() const { return m_zoneInstances; }

    int m_defaultCount = 3;
    Engine::Ref<Engine::EntityTemplate> m_template;
    std::vector<Engine::Vector2> m_spawnPositions = std::vector<Engine::Vector2>(16);
    float m_helperDelay = 3.0f;
    Engine::Ref<CameraSpacePosition> m_instrumentHolderSpace;
    Engine::Ref<Doable::DoableTweenNode> m_showHolderNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideHolderNode;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    Engine::Ref<UI::ProgressBar> m_bar;
    Engine::Ref<Doable::DoableNode> m_showBarNode;
    Engine::Ref<Doable::DoableNode> m_hideBarNode;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void ListenSpray(bool listen);
    void ListenSprayed(bool listen);
    void OnSprayed(SprayZone* zone, float share);
    void OnZoneFinished();
    void OnSprayPicked();
    void OnSprayReleased();

    Engine::Ref<Spray> m_instrument;
    Zarn::UnorderedList<Engine::Ref<SprayZone>> m_zoneInstances{1};
    int m_requestedCount = 0;
    Engine::RoutineHandle m_delayHelperTween;
    Engine::RoutineHandle m_delayRoutine;
};

}  // namespace Velmora::DentistCabinet
