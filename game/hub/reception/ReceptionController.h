/*
 * Declares the desk and its visit card, which do not call each other. The desk owns the list of
 * seated patients and the choice made from them; the card owns its toggle state, its running
 * sequence and the delayed completion. Patients report to the desk through a static event, and the
 * card reports its taps the same way.
 */
#pragma once
// The older reception desk: waiting patients at authored seat poses, each with a visit and a
// lock; a tap sends the patient's visit and look on. No errands, passer-by or phrases. The
// desk's visit card slides in and out along a curve.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "framework/core/SEnumExtensions.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/foundation/TransformParams.h"
#include "game/foundation/TweenParams.h"
#include "game/hub/reception/WaitingPatient.h"
#include "game/scripting/DoableNode.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

struct ReceptionPoint {
    TransformParams transform;
    SortingOrderParams order;
};

class ReceptionController : public BaseSceneController {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The amount is a wish: it is lowered to the number of points, tasks and looks, whichever is
    // smallest, and a negative one seats nobody.
    void Spawn(int amount);
    void OnPatientClicked(ReceptionPatient* patient);
    void OnRewardedSucceded();
    void OnRewardedFailed();
    int IndexOf(const ReceptionPatient* patient) const;
    // The visits of today: without the second-day ones until a day has passed since the first
    // launch (stamped here when absent).
    std::vector<Engine::Ref<DentistTask>> GetAvaliableTasks() const;
    const std::vector<Engine::Ref<ReceptionPatient>>& patientInstances() const { return m_patientInstances; }

    bool m_spawnOnAwake = false;
    // There are four looks and no two patients share one, so 5 ends up as at most 4 patients.
    int m_defaultCount = 5;
    bool m_allUnlocked = false;
    Engine::Ref<Engine::EntityTemplate> m_patientTemplate;
    std::vector<Engine::Ref<DentistTask>> m_avaliableTasks;
    std::vector<ReceptionPoint> m_points;


private:
    void Choose(ReceptionPatient& patient);

    // After Spawn this is as long as m_avaliableTasks, with patients at the front in seating order
    // and null behind them.
    std::vector<Engine::Ref<ReceptionPatient>> m_patientInstances;
    int m_selectedIndex = -1;
    // Goes from false to true once and is not reset, so one desk object makes one choice.
    bool m_chosen = false;
    Engine::Event<ReceptionPatient*>::Handler m_clickHandler;
};

class ReceptionTaskView : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static inline Engine::Event<ReceptionTaskView*> clicked;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMouseUpAsButton() override;

    // The forms without a time use m_toggleTime and drop the result that tells whether a move
    // started.
    void Show() { Show(m_toggleTime); }
    void Hide() { Hide(m_toggleTime); }
    bool Show(float time);
    bool Hide(float time);
    void SetOrder(const std::string& layer, int order);
    void SetTaskSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetAdditionalSprite(std::shared_ptr<Engine::Sprite> sprite);
    ToggleState state() const { return m_state; }

    // Raised when the move's time is over, not when Show is called; a show cut short by Hide does
    // not raise it.
    Engine::EventList<> shown;
    Engine::EventList<> hidden;

    Engine::Ref<Engine::SortingGroup> m_sortingGroup;
    Engine::Ref<Engine::SpriteRenderer> m_taskRenderer;
    Engine::Ref<Engine::SpriteRenderer> m_additionalRenderer;
    Engine::Ref<Engine::Collider2D> m_collider;
    float m_toggleTime = 0.5f;
    TransformParams m_shownParams;
    TweenParams m_showTweenParams;
    Engine::Ref<Doable::DoableNode> m_shownNode;
    // Serves twice: applied directly in Awake and tweened to by Hide.
    TransformParams m_hiddenParams;
    TweenParams m_hideTweenParams;
    // With these cubic eases, half way through a show x has covered 87.5% of its way and y 12.5%.
    // Hide swaps them, so at its half time x is 12.5% back and y 87.5% back, which is the same
    // point.
    Engine::Ease m_moveXEase = Engine::Ease::OutCubic;
    Engine::Ease m_moveYEase = Engine::Ease::InCubic;

private:
    Engine::Sequence Build(const TransformParams& pose, const TweenParams& params, Engine::Ease xEase, Engine::Ease yEase,
                           float time);
    void StopCompletion();

    ToggleState m_state = ToggleState::Hidden;
    Engine::Sequence m_sequence;
    Engine::RoutineHandle m_routine;
    float m_deltaTime = 0.0f;
};

}  // namespace Velmora::Reception
