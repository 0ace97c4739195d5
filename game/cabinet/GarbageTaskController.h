#pragma once
// Food remains: bits of food stick to some teeth. The child scrubs each away with the
// two-ended probe (a tap flips it so that its other end works); each bit has hit points that
// fast enough movement over it wears down. While the probe lies idle the bits left are
// highlighted after a delay.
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
#include "engine/tween/Tween.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/DoableTweenNode.h"

namespace Velmora::DentistCabinet {

// Something an instrument scrubs away: every frame the instrument moves at least
// m_requiredSpeed over it, its health loses that distance.
class CleanableItem : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Raised when the health has run out.
    Engine::Event<> removed;
    bool isFinished() const { return !m_health || !m_health->isAlive(); }

    void OnEnter();
    void OnStay(Engine::Vector2 movement);
    void OnExit();

    float m_requiredSpeed = 0.1f;
    Engine::Ref<Health> m_health;
    Engine::Ref<Doable::DoableNode> m_finishAnimationNode;
    std::shared_ptr<Engine::AudioClipAsset> m_finishedSound;
    std::shared_ptr<Engine::AudioClipAsset> m_enterSound;
    std::shared_ptr<Engine::AudioClipAsset> m_exitSound;

private:
    void OnKilled();
};

// A bit of food on a tooth.
class GarbageItem : public CleanableItem {
public:
    PatientTooth* bindedTooth() const { return m_bindedTooth.Get(); }
    Engine::Ref<PatientTooth> m_bindedTooth;
};

// The double-ended probe. The end higher on screen works; a tap turns the probe over.
class Probe : public DraggableItem2D {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isFlipped() const { return m_flipped; }
    int touchedCount() const { return m_enteredItems.Count(); }
    // Ignored while a flip runs.
    void Flip();

    Engine::Ref<Physics2DCallbackProvider> m_topHeadProvider;
    Engine::Ref<Physics2DCallbackProvider> m_bottomHeadProvider;
    float m_flipTime = 0.5f;
    TweenParams m_flipParams;
    Engine::Ref<Engine::ParticleSystem> m_topParticles;
    Engine::Ref<Engine::ParticleSystem> m_bottomParticles;
    std::shared_ptr<Engine::AudioClipAsset> m_flipSound;
    std::shared_ptr<Engine::AudioClipAsset> m_scrubSound;

private:
    Physics2DCallbackProvider* WorkingEnd() const { return (m_flipped ? m_bottomHeadProvider : m_topHeadProvider).Get(); }
    Engine::ParticleSystem* WorkingParticles() const { return (m_flipped ? m_bottomParticles : m_topParticles).Get(); }
    void ListenEnd(Physics2DCallbackProvider* end, bool listen);
    void OnEndEnter(Engine::Collider2D& other);
    void OnEndExit(Engine::Collider2D& other);
    void OnClickedProbe();
    void OnPickedProbe();
    void OnReleasedProbe();
    void OnDraggedProbe();
    void ListenSelf(bool listen);
    void StopParticles();

    Zarn::UnorderedList<Engine::Ref<GarbageItem>> m_enteredItems{2};
    bool m_touchStarted = false;
    bool m_flipped = false;
    Engine::Tween m_rotateTween;
    Vorn::Audio::PlayingSound m_scrubPlayingSound;
};

class GarbageTaskController : public DentistTaskController {
public:
    // After the other tasks have given the teeth their states.
    static constexpr int kExecutionOrder = 10;

    DentistTaskType taskType() const override { return DentistTaskType::Garbage; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    Probe* instrument() const { return m_instrument.Get(); }
    const Zarn::UnorderedList<int>& activeItems() const { return m_activeItems; }

    int m_defaultAmount = 0;
    std::vector<Engine::Ref<GarbageItem>> m_garbageItems;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_completeParticles;
    float m_helperDelay = 3.0f;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    Engine::Ref<CameraSpacePosition> m_instrumentHolderSpace;
    Engine::Ref<Doable::DoableTweenNode> m_showHolderNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideHolderNode;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    int RequestedAmount() const;
    void ListenProbe(bool listen);
    void OnProbePicked();
    void OnProbeReleased();
    void OnItemRemoved();
    void ScheduleHighlight();
    void Highlight();

    Engine::Ref<Probe> m_instrument;
    Zarn::UnorderedList<int> m_activeItems = Zarn::UnorderedList<int>(4);
    Engine::RoutineHandle m_delayHelperTween;
    Engine::RoutineHandle m_delayRoutine;
};

}  // namespace Velmora::DentistCabinet
