#pragma once
// The drill of the caries task: while its head is on an unfinished caries zone it bores
// (debris, its working animation and the drill's sound); the contact damage on its head
// drains the zone.
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/Caries.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"

namespace Velmora::DentistCabinet {

class Drill : public DraggableItem2D {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Stops the animation and the sound.
    void StopBoring();
    int zonesUnderHead() const { return m_entered.Count(); }
    bool isBoring() const { return m_boring; }

    Engine::Ref<Physics2DCallbackProvider> m_headCollider;
    Engine::Ref<Engine::SkeletonAnimation> m_animator;
    Engine::Ref<Engine::ParticleSystem> m_particles;
    std::shared_ptr<Engine::AudioClipAsset> m_drillClip;
    float m_volume = 0.5f;

private:
    void Listen(bool listen);
    void OnHeadEnter(Engine::Collider2D& other);
    void OnHeadExit(Engine::Collider2D& other);
    void OnZoneFinished();
    void OnPicked();
    void StartBoring();
    void Unsubscribe(CariesZone& zone);

    Zarn::UnorderedList<Engine::Ref<CariesZone>> m_entered{2};
    Vorn::Audio::PlayingSound m_sound;
    bool m_boring = false;
};

}  // namespace Velmora::DentistCabinet
