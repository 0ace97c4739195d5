#pragma once
// The toothbrush: dragged over yellow teeth, it cleans each one that its head touches once the
// head has moved a set distance over it (kept per tooth, so an interrupted brushing resumes).
// Foam and the brushing sound run while the head is on a yellow tooth.
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"

namespace Velmora {

class Toothbrush : public DraggableItem2D {
public:
    // Every drag frame, for each yellow tooth under the head: the share of its cleaning done.
    static Engine::Event<PatientTooth*, float>& Brushed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float brushedDistance(const PatientTooth* tooth) const;
    int teethUnderHead() const { return m_activeTeeth.Count(); }

    Engine::Ref<Engine::ParticleSystem> m_particles;
    Engine::Ref<Physics2DCallbackProvider> m_headCollider;
    float m_requiredDistance = 10.0f;
    std::shared_ptr<Engine::AudioClipAsset> m_brushingClip;
    float m_stopSoundDelay = 0.2f;

protected:
    void OnDraggedUpdate() override;

private:
    void OnHeadEnter(Engine::Collider2D& other);
    void OnHeadExit(Engine::Collider2D& other);
    void OnPicked();
    void OnReleased();
    void StopBrushing();
    void Listen(bool listen);

    Zarn::UnorderedList<Engine::Ref<PatientTooth>> m_activeTeeth{4};
    std::unordered_map<const PatientTooth*, float> m_teethDistances;
    Vorn::Audio::PlayingSound m_sound;
    Engine::Vector3 m_lastPos;
    bool m_hasLastPos = false;
    Engine::RoutineHandle m_pauseCall;
};

}  // namespace Velmora
