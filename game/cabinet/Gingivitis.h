#pragma once
// Gum spots: inflamed spots appear on the gums, at most a few at a time, and the child holds the
// treatment instrument's tip on each until it is healed. A healing mark grows on a spot while it
// is treated; a healed spot vanishes with a sparkle. The task heals three or four spots in all,
// drawn when the visit starts, and then the instrument flies off.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Health.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/TransformParams.h"
#include "game/scripting/DoableNode.h"

class Gingivitis : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    // Both raised when a spot is healed.
    static Engine::Event<>& OnDeathGingivitis() {
        static Engine::Event<> event;
        return event;
    }
    static Engine::Event<Gingivitis*>& Finished() {
        static Engine::Event<Gingivitis*> event;
        return event;
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Every physics step of contact with the healing tag takes that step off the health.
    void OnTriggerStay2D(Engine::Collider2D& other) override;

    void SetStarsParticles(Engine::ParticleSystem* particles) { _stars = particles; }
    // Alive and full again, the mark gone.
    void Reinitialize();
    Velmora::Health* health() const { return m_health.Get(); }

    Engine::Ref<Engine::Entity> _nextGingivitis;
    std::string _tagTrigger;
    Engine::Ref<Engine::ParticleSystem> _stars;
    Engine::Ref<Engine::Entity> _spot;
    float m_spotScale = 0.45f;
    Engine::Ref<Velmora::Health> m_health;
    std::vector<std::shared_ptr<Engine::AudioClipAsset>> m_actionSounds;

private:
    void Follow(bool follow);
    void OnDamaged(float amount);
    void OnHealed();
    void SetMarkScale(float scale);

    Engine::Ref<Engine::Collider2D> _collider;
    Vorn::Audio::PlayingSound m_sound;
};

namespace Velmora::DentistCabinet {

class GingivitisTaskController : public DentistTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::Gingivitis; }

    void Start() override;
    void OnDestroy() override;

    // Detaches the instrument from its holder and slides the holder out.
    void HideHolder();

    int requiredCount() const { return m_requiredCount; }
    int currentCount() const { return m_currentCount; }
    int activeCount() const { return m_activeItems.Count(); }
    DraggableItem2D* instrument() const { return m_instrument.Get(); }

    Engine::Ref<Engine::Entity> m_parent;
    std::vector<TransformParams> m_points;
    std::vector<Engine::Ref<Engine::EntityTemplate>> m_templates;
    int m_maxAmountOnScreen = 3;
    float m_respawnRate = 0.0f;
    Engine::Ref<Engine::EntityTemplate> m_template;
    Engine::Ref<Engine::ParticleSystem> m_starParticles;
    Engine::Ref<CameraSpacePosition> m_instrumentHolder;
    Engine::Ref<Doable::DoableNode> m_showHolderNode;
    Engine::Ref<Doable::DoableNode> m_hideHolderNode;
    int m_maxCountGingivitis = 5;
    int m_minCountGingivitis = 3;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void Expand();
    void SpawnSpot();
    void OnSpotFinished(Gingivitis* spot);
    void ListenSpots(bool listen);

    std::vector<Engine::Ref<Gingivitis>> m_instances;
    Zarn::UnorderedList<Engine::Ref<Gingivitis>> m_activeItems;
    Zarn::UnorderedList<Engine::Ref<Gingivitis>> m_itemsQueue;
    std::vector<TransformParams> m_runtimePoints;
    Engine::Ref<DraggableItem2D> m_instrument;
    int m_requiredCount = 0;
    int m_currentCount = 0;
    int m_nextPointIndex = 0;
    std::map<const Gingivitis*, int> m_focusIndicies;
    std::vector<Engine::RoutineHandle> m_openingSpawns;
};

}  // namespace Velmora::DentistCabinet
