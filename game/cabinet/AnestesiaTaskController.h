#pragma once
// Anaesthesia: the gums of the teeth about to be pulled are swollen. An injector waits in its
// holder; the child drags it onto a swollen gum, the injector pushes, the patient winces, the
// swelling shrinks away with a sparkle and the used injector slides off screen. A fresh
// injector comes for every gum left; after the last one the task finishes.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/PatientAnimator.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceivableItem.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/SkeletalAnimationNode.h"

namespace Velmora::DentistCabinet {

// A syringe dragged onto a gum. Received by a zone it pushes, then slides off and is destroyed.
class Injector : public DraggableItem2D {
public:
    void Awake() override;
    void OnDestroy() override;

    ReceivableItem* receivableItem() const { return m_receivable.Get(); }
    float moveTime() const { return m_moveTime; }
    // After moveTime, off to the right over 1 s, then destroyed.
    void MoveOutScreen();

    // (the injector, the zone that took it)
    Engine::Event<Injector*, IReceiveZone*> injected;
    Engine::Ref<ReceivableItem> m_receivable;
    Engine::Ref<Doable::SkeletalAnimationNode> m_pushAnimNode;
    float m_moveTime = 0.5f;
    std::shared_ptr<Engine::AudioClipAsset> m_injectedSound;

private:
    void OnReceived(IReceiveZone* zone);

    Engine::Tween m_moveTween;
    Vorn::Audio::PlayingSound m_sound;
    Engine::RoutineHandle m_slideCall;
};

class AnestesiaTaskController : public DentistTaskController {
public:
    static constexpr int kExecutionOrder = 50;

    DentistTaskType taskType() const override { return DentistTaskType::AnalgesicInjection; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The tooth's place in the list of teeth still to inject, or -1.
    int IndexOf(const PatientTooth* tooth) const;
    const Zarn::UnorderedList<int>& activeTeeth() const { return m_activeTeeth; }
    Injector* injector() const { return m_injector.Get(); }

    Engine::Ref<TeethLoader> m_loader;
    Engine::Ref<PatientAnimator> m_patientAnimator;
    Engine::Ref<CameraFocusAnimator> m_cameraAnimator;
    ToothState m_toothState = ToothState::Black;
    Engine::Ref<Engine::EntityTemplate> m_defaultInjectorTemplate;
    std::string m_key;
    float m_spacing = 2.0f;
    float m_helperDelay = 4.0f;
    float m_pulsationDelay = 4.0f;
    Engine::Ref<Engine::Entity> m_injectorHolder;
    Engine::Ref<Doable::DoableNode> m_showHolderNode;
    Engine::Ref<Doable::DoableNode> m_hideHolderNode;
    Engine::Ref<Engine::ParticleSystem> m_starsEffect;
    std::string m_audioClips;
    std::vector<std::string> m_audioClipsQ;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void OfferInjector();
    void FocusNextTooth();
    void ShowHint();
    void PulseGums();
    void OnInjectorPicked();
    void OnInjected(Injector* injector, IReceiveZone* zone);
    void ListenInjector(Injector* injector, bool listen);
    void KillHints();

    Vorn::Audio::PlayingSound m_sound;
    Zarn::UnorderedList<int> m_activeTeeth;
    Engine::Ref<Injector> m_injector;
    Engine::RoutineHandle m_delayHelperTween, m_delayPulsationTween;
    Engine::RoutineHandle m_delayRoutine;
};

}  // namespace Velmora::DentistCabinet
