/*
 * Runs the water cooler errand as a chain of events between the glass holder, the draggable glass,
 * the button and the task controller. A successful drop slides the glass to its place, the end of
 * that slide activates the button, the button's release starts the pouring, and a delayed call
 * finishes the task. CoolerButton and the controller each have their own m_isActive: the first
 * opens the button for presses, the second lets only the first release pour.
 */
#include "game/hub/errands/CoolerErrand.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

namespace Velmora::Reception {

namespace {
constexpr float kPulseEvery = 1.5f;
constexpr float kPlaceGlass = 0.25f;
constexpr float kPouring = 2.0f;

void Show(Engine::Entity* entity, bool shown) {
    if (entity) entity->SetActive(shown);
}
}  // namespace

// ---- the button ----

void CoolerButton::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_pulse);
    m_pulse = {};
}

void CoolerButton::ShowPressed(bool pressed) {
    if (_offState) _offState->GetEntity().SetActive(!pressed);
    if (_onState) _onState->GetEntity().SetActive(pressed);
}

void CoolerButton::Activated() {
    if (m_isActive) return;
    m_isActive = true;
    Pulsation();
}

// Each call schedules the next, so m_pulse holds the latest handle and OnDestroy can break the
// chain. After a release the calls go on every 1.5 s, but m_isComplite keeps the button still.
void CoolerButton::Pulsation() {
    m_pulse = Vorn::DelayedCallHandler::Invoke(this, [this] {
        if (!m_isComplite && _pulsationButton) _pulsationButton->Do();
        Pulsation();
    }, kPulseEvery);
}

void CoolerButton::OnMouseDown() {
    if (m_isActive) ShowPressed(true);
}

void CoolerButton::OnMouseUp() {
    if (!m_isActive) return;
    m_isComplite = true;
    OnButtonUp.Invoke();
    ShowPressed(false);
}

// ---- the glass holder ----

void GlassHolder::Awake() { m_collider = GetEntity().GetComponent<Engine::Collider2D>(); }

void GlassHolder::OnMouseEnter() {
    // The disabled collider is the mark that the holder has been used. A press also lands here
    // through OnMouseDown, so a touch without a hover works too.
    if (m_collider && !m_collider->IsEnabled()) return;
    if (m_soundNode) m_soundNode->Do();
    Show(m_glass.Get(), true);
    if (m_glassPulsation) m_glassPulsation->Do();
    if (m_collider) m_collider->SetEnabled(false);
}

// ---- the errand ----

void CoolerMiniGameController::OnDestroy() {
    m_place.Kill();
    _soundEffect = {};
}

void CoolerMiniGameController::OnTaskStarted() {
    MiniGameTaskController::OnTaskStarted();
    SpawnMiniGame();
    AnimChange(0, true);
    if (m_glass) {
        m_droppedHandler = Engine::Event<>::Handler::Bind(this, &CoolerMiniGameController::SuccesDraggedWater);
        m_glass->OnSuccesDragged.Add(m_droppedHandler);
        m_glass->GetEntity().SetActive(false);
    }
}

void CoolerMiniGameController::SpawnMiniGame() {
    if (m_button) m_button->OnButtonUp.AddListener([this] { OnButtonUp(); }, this);
    if (m_scaleStartNode) m_scaleStartNode->Do();
    Show(m_blocker.Get(), true);
}

void CoolerMiniGameController::AnimChange(int index, bool loop) {
    // An index outside m_animations is passed over silently, so with two names AnimChange(2, true)
    // changes nothing. A listed name that the skeleton lacks is logged instead.
    if (!m_waterAnim || index < 0 || index >= static_cast<int>(m_animations.size())) return;
    const std::string& name = m_animations[static_cast<size_t>(index)];
    Engine::Skeleton* skeleton = m_waterAnim->GetSkeleton();
    Engine::AnimationState* state = m_waterAnim->GetAnimationState();
    if (!skeleton || !state || !skeleton->FindAnimation(name)) {
        Engine::Log::Error("Animation with name '" + name + "' not found!");
        return;
    }
    state->SetAnimation(0, name, loop);
}

void CoolerMiniGameController::SuccesDraggedWater() {
    WaterGlass* glass = m_glass.Get();
    if (!glass) return;
    glass->SetDragable(false);
    auto placed = [this] {
        Show(m_glassStroke.Get(), false);
        if (m_button) m_button->Activated();
    };
    // Without a target place there is no slide to wait for, so the button is activated at once.
    if (!m_glassPos) return placed();
    m_place = Engine::Tweens::LocalMove(glass->GetTransform(), m_glassPos->LocalPosition(), kPlaceGlass).OnComplete(placed);
}

void CoolerMiniGameController::OnButtonUp() {
    // The button stays active after its release and can fire again; this flag keeps a second
    // release from starting another pour and a second FinishTask.
    if (m_isActive) return;
    m_isActive = true;
    AnimChange(1, false);
    if (m_waterClip && m_waterClip->Clip())
        _soundEffect = Vorn::AudioController::PlaySound(m_waterClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        AnimChange(2, true);
        if (_soundEffect.IsPlaying()) _soundEffect.Stop();
        _soundEffect = {};
        FinishTask();
    }, kPouring);
}

void CoolerMiniGameController::OnTaskFinished() {
    MiniGameTaskController::OnTaskFinished();
    Show(m_blocker.Get(), false);
    if (m_scaleEndNode) m_scaleEndNode->Do();
}

}  // namespace Velmora::Reception
