#pragma once
// An instrument of the bacteria task: while it is dragged, its head bites every microbe it
// touches each frame (a microbe takes one bite per hit animation). Picked, it works with
// particles and a looping sound; released, it lies still and harms nothing.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/Microbe.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/Movers.h"

namespace Velmora {

class AntiMicrobeInstrument : public DraggableItem2D {
public:
    // In the cabinet the instrument stays above the bottom tenth of the screen.
    static constexpr const char* kCabinetScene = "NewDentistCabinet";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The picked handling, run from code.
    void PickedInstrument();

    float power() const { return m_power; }
    Physics2DCallbackProvider* _headProvider() const { return m_headProvider.Get(); }
    int touchingCount() const { return m_microbes.Count(); }

    Engine::Ref<Physics2DCallbackProvider> m_headProvider;
    Engine::Ref<Engine::Collider2D> m_headCollider;
    Engine::Ref<Engine::ParticleSystem> m_particles;
    float m_power = 0.25f;
    std::shared_ptr<Engine::AudioClipAsset> _instrumentFXClip;

private:
    void ListenHead(bool listen);
    void OnHeadEnter(Engine::Collider2D& other);
    void OnHeadExit(Engine::Collider2D& other);
    void OnDraggedInstrument();
    void OnReleasedInstrument();

    Vorn::Audio::PlayingSound _soundEffect;
    Zarn::UnorderedList<Engine::Ref<Microbe>> m_microbes{4};
    Engine::Ref<TransformBorders> m_border;
};

}  // namespace Velmora
