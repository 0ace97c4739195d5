#pragma once
// The pharmacy errand: three times the visitor asks for a medicine box; only the wanted box
// can be dragged, and dropped into the reaching hand it flies there with a burst of stars.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/foundation/DragableObject.h"
#include "game/foundation/PhraseProgress.h"
#include "game/hub/errands/ErrandHelpers.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/SoundNodes.h"

// A medicine box on the pharmacy shelf: not draggable until it is the wanted one.
class ButtonPharmarcy : public Velmora::DragableObject {
public:
    static inline Engine::Event<int> clicked;

    ButtonPharmarcy() { _isDragable = false; }
    void Awake() override;
    void OnMouseDown() override;

    void Activated() { SetDragable(true); }
    void DeActived() { m_isActive = false; }
    void Hide();
    Engine::SpriteRenderer* GetSprite() const { return m_sprite.Get(); }
    int Index() const { return m_index; }
    bool isActive() const { return m_isActive; }

    int m_index = 0;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> m_soundNode;

private:
    Engine::Ref<Engine::SpriteRenderer> m_sprite;
    bool m_isActive = true;
};

namespace Velmora::Reception {

// The pulsing outline of the wanted box in the visitor's hand.
class StrokePharmacy : public Engine::Behaviour {
public:
    void PlayEffect();

    Engine::Ref<UI::PulsationObject> m_pulsation;
    int m_index = 0;
};

class PharmacyGameController : public MiniGameTaskController {
public:
    static inline Engine::Event<int> OnStrokeStoped;
    static constexpr int kRequests = 3;

    TypeMiniGameTask taskType() const override { return TypeMiniGameTask::pharmacy; }
    void OnDestroy() override;

    void ChooseTask();
    ButtonPharmarcy* wanted() const;
    int requests() const { return m_numPos + 1; }

    Engine::Ref<Engine::Entity> m_blocker;
    Engine::Ref<Doable::ScaleNode> m_scaleNode;
    Engine::Ref<HandHelper> m_hand;
    Engine::Ref<Engine::ParticleSystem> m_starsParticle;
    Engine::Ref<Engine::Entity> m_clientMessage;
    Engine::Ref<Engine::SpriteRenderer> m_spriteMessage;
    std::vector<Engine::Ref<ButtonPharmarcy>> m_listPillows;
    std::vector<Engine::Ref<Engine::EntityTemplate>> m_strokeTemplates;
    float m_animationTime = 0.5f;
    Engine::Ref<PhraseProgress> m_sound;
    std::shared_ptr<Engine::AudioClipAsset> m_clipGiveMedicine;
    std::shared_ptr<Engine::AudioClipAsset> m_endClip;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void OnSuccesDragged(ButtonPharmarcy* box);
    void EndRoutine();

    int m_pillowIndexes = 0;
    int m_numPos = -1;
    bool m_isCompleted = false;
    std::vector<Engine::Tween> m_tweens;
};

}  // namespace Velmora::Reception
