/*
 * Runs the two phases of tooth brushing from the instruments' side: each instrument slides to its
 * start place, waits for a finger, and turns picks and releases into effects. The electric brush
 * accepts a pick only after it has arrived, then its head reacts to tooth triggers with sound,
 * foam, animation and lowered volumes until `OnStopEffects` ends them. The spray reports its
 * presses through two events that its animator turns into a jet and a sound. Tweens and delayed
 * calls are kept in members so that a new entry replaces the old one, and handlers are removed
 * before they are added so that none is attached twice.
 */
#include "game/minigames/brushing/BrushInstruments.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/QVirtual.h"
#include "framework/media/AudioController.h"
#include "game/scripting/FingerHints.h"
#include "game/scripting/FingerTutorial.h"

namespace Velmora {

namespace {
constexpr float kEntryTime = 1.0f;
constexpr float kFingerBelow = 0.5f;
// Each delay is followed by the 1 s move, so the brush is in place about 2 s after
// `InitToothBrush` and the spray about 1.5 s after `InitWaterSpray`.
constexpr float kBrushEntryDelay = 1.0f;
constexpr float kSprayEntryDelay = 0.5f;
constexpr const char* kBrushingAnimation = "animation";
// The name of an animation, not a track index; `SetAnimation` plays both names on track 0.
constexpr const char* kIdleAnimation = "0";
constexpr const char* kToothBottomTag = "Tartar/Bottom";
// The brush's own sound plays in the FX group too, so the lowered group volume applies to it as
// well.
constexpr Vorn::StreamGroup kDuckedGroups[] = {Vorn::StreamGroup::FX, Vorn::StreamGroup::VOICE};

}  // namespace

// The target's position is read once, when the tween is made, so a target that moves later is not
// followed. The empty tween returned for a null target is not active and completes nothing; a
// caller that has to act on arrival must test `IsActive()` first, as `EnterAfter` does.
Engine::Tween MoveTo(Engine::Transform& transform, const Engine::Entity* target) {
    if (target == nullptr) return {};
    return QVirtual::AddToQueue(
        Engine::Tweens::Move(transform, target->GetTransform().Position(), kEntryTime).SetEase(Engine::Ease::Linear));
}

// ---- InstrumentTutorial ----

InstrumentTutorial::InstrumentTutorial() = default;
// Defined here, where `FingerTutorial.h` is included: the header only forward declares
// `FingerTutorial`, and `unique_ptr` needs the complete type to delete it.
InstrumentTutorial::~InstrumentTutorial() = default;

// Any running finger is stopped first, since replacing `_finger` while it plays would drop the
// only handle to it.
void InstrumentTutorial::StartFinger() {
    StopFinger();
    std::shared_ptr<Vorn_Tutorials::TutorialPrimitiveBase> step;
    if (_isSwipe) {
        auto swipe = std::make_shared<Vorn_Tutorials::Swipe>(GetTransform().Position(), _directions);
        swipe->SetLoops(2);
        step = swipe;
    } else {
        // The tap points half a unit below the object: at y = 2.0 the finger shows at y = 1.5. The
        // swipe starts from the object's own position.
        Engine::Vector3 at = GetTransform().Position();
        at.y -= kFingerBelow;
        auto tap = std::make_shared<Vorn_Tutorials::Tap>(at, false);
        tap->SetLoops(-1);
        step = tap;
    }
    _finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(step);
    _finger->Play();
}

// Same place as the looping tap, but no loop count is set, so the tap keeps its default number of
// loops.
void InstrumentTutorial::OneTapFinger() {
    StopFinger();
    Engine::Vector3 at = GetTransform().Position();
    at.y -= kFingerBelow;
    _finger = std::make_unique<Vorn_Tutorials::FingerTutorial>(std::make_shared<Vorn_Tutorials::Tap>(at, false));
    _finger->Play();
}

// Callable at any time, also before the first hint or after one has ended.
void InstrumentTutorial::StopFinger() {
    if (_finger && _finger->IsPlaying()) _finger->Stop();
}

bool InstrumentTutorial::IsFingerPlaying() const { return _finger && _finger->IsPlaying(); }

void InstrumentTutorial::OnDisable() { StopFinger(); }

// ---- InstrumentRotationController ----

void InstrumentRotationController::Start() {
    _startRotation = GetTransform().Rotation();
    _endRotation = _startRotation;
}

// The event is static and shared by all pieces, so each enabled controller hears every change.
// `OnDisable` has to take the handler out again, or the event would keep calling a disabled
// controller.
void InstrumentRotationController::OnEnable() {
    CleaningBadPart::OnChangeInstrumentState +=
        Vorn::SafeEvent<void(InstrumentState)>::Callback::Bind(this, &InstrumentRotationController::ChangeState);
}

void InstrumentRotationController::OnDisable() {
    CleaningBadPart::OnChangeInstrumentState -=
        Vorn::SafeEvent<void(InstrumentState)>::Callback::Bind(this, &InstrumentRotationController::ChangeState);
}

// Only stores the request; `Update` turns it into an angle on the next frame, so several requests
// within one frame leave the last one in force.
void InstrumentRotationController::ChangeState(InstrumentState state) { _state = state; }

void InstrumentRotationController::Update() {
    switch (_state) {
        case InstrumentState::TopPosition: _rotateAngel = -15.0f; break;
        case InstrumentState::DownPosition: _rotateAngel = 50.0f; break;
        // Any value other than the two tilts counts as level, and the stored state is normalised
        // to match.
        default:
            _rotateAngel = 0.0f;
            _state = InstrumentState::DefaultPosition;
            break;
    }
    if (isActive) {
        // The target is an absolute angle about z, not an offset from `_startRotation`.
        _endRotation = Engine::Quaternion::Euler({0.0f, 0.0f, _rotateAngel});
        _startTime = static_cast<float>(Engine::Time::GameTime());
    }
    Engine::Transform& transform = GetTransform();
    // The step is scaled by frame time, so the tilt speed does not depend on the frame rate: at 45
    // degrees per second a frame of 0.02 s turns the brush 0.9 degrees, and going from 0 to 50
    // takes about 1.1 s.
    transform.SetRotation(Engine::Quaternion::RotateTowards(transform.Rotation(), _endRotation, _rotateSpeed * Engine::Time::DeltaTime()));
}

// ---- the dragged instruments ----

void BrushingInstrument::EnterAfter(float delay, std::function<void()> arrived) {
    // A repeated call restarts the wait; without this, two pending entries would both move the
    // instrument and both report arrival.
    Vorn::DelayedCallHandler::StopDelayedCall(m_enterCall);
    m_enterCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, arrived = std::move(arrived)] {
            m_move.Kill();
            m_move = MoveTo(GetTransform(), _posStart.Get());
            // With no start place there is no tween to complete, so arrival is reported at once
            // and the instrument still becomes usable.
            if (!m_move.IsActive()) {
                arrived();
                return;
            }
            // `arrived` holds a raw `this` from its caller, so it may run only after the reference
            // shows that the instrument still exists.
            m_move.OnComplete([self = Engine::Ref<BrushingInstrument>(this), arrived] {
                if (self != nullptr) arrived();
            });
        },
        delay, true);
}

void BrushingInstrument::MoveBack() {
    m_move.Kill();
    m_move = MoveTo(GetTransform(), _posStart.Get());
}

void BrushingInstrument::BorderActive() {
    if (TransformBorders* borders = _transformBorders.Get()) borders->SetEnabled(true);
    if (InstrumentTutorial* tutorial = _tutorial.Get()) tutorial->StartFinger();
}

// ---- ElectricToothbrush ----

void ElectricToothbrush::Awake() {
    // The base class sets itself up before its `picked()` event is used.
    DraggableItem2D::Awake();
    picked().AddListener(Engine::Delegate<void()>::Bind(this, &ElectricToothbrush::OnToothbrushPicked));
}

void ElectricToothbrush::OnDisable() {
    picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &ElectricToothbrush::OnToothbrushPicked));
    DraggableItem2D::OnDisable();
}

void ElectricToothbrush::InitToothBrush() { EnterAfter(kBrushEntryDelay, [this] { ShowInstrumentDone(); }); }

void ElectricToothbrush::ShowInstrument() {
    m_move.Kill();
    m_move = MoveTo(GetTransform(), _posStart.Get());
    m_move.OnComplete([self = Engine::Ref<ElectricToothbrush>(this)] {
        if (self != nullptr) self->ShowInstrumentDone();
    });
}

// `_isActive` opens the gate in `OnToothbrushPicked`; from here on a pick counts.
void ElectricToothbrush::ShowInstrumentDone() {
    _isActive = true;
    BorderActive();
}

// A pick during the entry changes nothing here. An accepted one detaches the brush from its
// parent, so the parent's movement no longer carries it, lets it tilt, ends the hint and starts
// listening for the release.
void ElectricToothbrush::OnToothbrushPicked() {
    if (!_isActive) return;
    GetEntity().SetParent(nullptr, true);
    if (InstrumentRotationController* rotation = _rotationController.Get()) rotation->isActive = true;
    isDragable = true;
    if (InstrumentTutorial* tutorial = _tutorial.Get()) tutorial->StopFinger();
    // The local `released` hides the member function of that name, hence `this->` below. Removing
    // before adding leaves exactly one handler even if a pick follows another without a release
    // between them.
    const auto released = Engine::Delegate<void()>::Bind(this, &ElectricToothbrush::OnToothbrushReleased);
    this->released().RemoveListener(released);
    this->released().AddListener(released);
}

// Detaches itself at the end, so a release counts only after an accepted pick.
void ElectricToothbrush::OnToothbrushReleased() {
    if (InstrumentRotationController* rotation = _rotationController.Get()) rotation->isActive = false;
    isDragable = false;
    OnStopEffects.Invoke();
    released().RemoveListener(Engine::Delegate<void()>::Bind(this, &ElectricToothbrush::OnToothbrushReleased));
}

// The effects are stopped explicitly because the release handler is attached only while the brush
// is held. Deactivating the brush comes last, after the spray has been switched on.
void ElectricToothbrush::ChangeInstrument() {
    ForceRelease();
    MoveBack();
    if (Engine::Entity* spray = _waterSpray.Get()) spray->SetActive(true);
    OnStopEffects.Invoke();
    GetEntity().SetActive(false);
}

// ---- HeadToothBrush ----

void HeadToothBrush::OnEnable() { Listen(true); }

void HeadToothBrush::OnDisable() {
    Listen(false);
    StopSound();
}

// Group volumes outlive this object, so they must not stay lowered. After `OnDisable` the saved
// map is already empty and this does nothing.
void HeadToothBrush::OnDestroy() { RestoreVolumes(); }

void HeadToothBrush::Listen(bool on) {
    ElectricToothbrush* brush = _toothbrush.Get();
    if (brush == nullptr) return;
    const auto handler = Engine::Event<>::Handler::Bind(this, &HeadToothBrush::StopSound);
    brush->OnStopEffects.Remove(handler);
    if (on) brush->OnStopEffects.Add(handler);
}

// Arrives repeatedly while the head touches a tooth, so each step tolerates repetition: the sound
// starts only when none is held, and the animation is set only when it differs.
void HeadToothBrush::OnTriggerStay2D(Engine::Collider2D& other) {
    if (!other.GetEntity().CompareTag(_tag)) return;
    if (_soundEffect == nullptr) {
        Duck();  // also when no clip plays: the volumes come back when the brush stops
        if (_instrumentClip)
            _soundEffect = Vorn::AudioController::PlaySound(_instrumentClip->Clip(), Vorn::StreamGroup::FX, kBrushVolume, false);
    }
    SetAnimation(kBrushingAnimation);
    if (Engine::ParticleSystem* foam = _particleBubble.Get()) foam->SetEmissionEnabled(true);
}

void HeadToothBrush::OnTriggerExit2D(Engine::Collider2D& other) {
    if (IsBuzzing() && other.GetEntity().CompareTag(kToothBottomTag)) StopSound();
    // Leaving any collider idles the head; if it still touches a tooth, the next stay call sets
    // animation and foam going again.
    SetAnimation(kIdleAnimation);
    if (Engine::ParticleSystem* foam = _particleBubble.Get()) foam->SetEmissionEnabled(false);
}

void HeadToothBrush::StopSound() {
    RestoreVolumes();
    if (!(_soundEffect == nullptr) && _soundEffect.IsPlaying()) _soundEffect.Stop();
    // An empty handle is what lets the next tooth contact lower the volumes and start a new sound.
    _soundEffect = {};
}

void HeadToothBrush::SetAnimation(const char* name) {
    Engine::SkeletonAnimation* skeleton = _skeletonBrush.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    Engine::TrackEntry* current = state->GetCurrent(0);
    // Setting the running animation again would restart it on each stay call and freeze it near
    // its first frame.
    if (current == nullptr || current->GetAnimationName() != name) state->SetAnimation(0, name, true);
}

// The volumes in force before the first duck are the child's; a duck never raises them.
void HeadToothBrush::Duck() {
    for (Vorn::StreamGroup group : kDuckedGroups) {
        const float current = Vorn::AudioController::GetGroupVolume(group);
        // `emplace` keeps an existing entry, so repeated calls never save an already lowered
        // volume. A group at 0.8 drops to 0.5 and later returns to 0.8; one at 0.3 stays at 0.3.
        auto [it, fresh] = m_savedVolumes.emplace(group, current);
        Vorn::AudioController::SetStreamsVolume(group, std::min(it->second, kDuckedVolume));
        (void)fresh;
    }
}

void HeadToothBrush::RestoreVolumes() {
    for (const auto& [group, volume] : m_savedVolumes) Vorn::AudioController::SetStreamsVolume(group, volume);
    m_savedVolumes.clear();
}

// ---- WaterSpray ----

void WaterSpray::OnEnable() { Listen(true); }

void WaterSpray::OnDisable() {
    Listen(false);
    DraggableItem2D::OnDisable();
}

// The removals come before the early return, so they serve both for switching off and for
// preventing a second subscription.
void WaterSpray::Listen(bool on) {
    const auto pickedHandler = Engine::Delegate<void()>::Bind(this, &WaterSpray::OnWaterSprayPicked);
    const auto releasedHandler = Engine::Delegate<void()>::Bind(this, &WaterSpray::OnWaterSprayReleased);
    picked().RemoveListener(pickedHandler);
    released().RemoveListener(releasedHandler);
    if (!on) return;
    picked().AddListener(pickedHandler);
    released().AddListener(releasedHandler);
}

void WaterSpray::InitWaterSpray() { EnterAfter(kSprayEntryDelay, [this] { BorderActive(); }); }

void WaterSpray::ShowWaterSpray() {
    m_move.Kill();
    m_move = MoveTo(GetTransform(), _posStart.Get());
    m_move.OnComplete([self = Engine::Ref<WaterSpray>(this)] {
        if (self != nullptr) self->BorderActive();
    });
}

// The forced release comes while the handlers are still attached; deactivation removes them, and a
// release raised after that would not reach `OnStopPainting`.
void WaterSpray::Hide() {
    ForceRelease();
    MoveBack();
    GetEntity().SetActive(false);
}

void WaterSpray::OnWaterSprayPicked() {
    GetEntity().SetParent(nullptr, true);
    if (InstrumentTutorial* tutorial = _tutorial.Get()) tutorial->StopFinger();
    OnStartPainting.Invoke();
}

void WaterSpray::OnWaterSprayReleased() { OnStopPainting.Invoke(); }

// ---- WaterSpayAnimator ----

void WaterSpayAnimator::OnEnable() { Listen(true); }

void WaterSpayAnimator::OnDisable() {
    Listen(false);
    StopSound();
}

// Without a spray nothing is subscribed, and jet and sound stay off.
void WaterSpayAnimator::Listen(bool on) {
    WaterSpray* spray = _instrument.Get();
    if (spray == nullptr) return;
    const auto start = Engine::Event<>::Handler::Bind(this, &WaterSpayAnimator::StartPainting);
    const auto stop = Engine::Event<>::Handler::Bind(this, &WaterSpayAnimator::StopSound);
    spray->OnStartPainting.Remove(start);
    spray->OnStopPainting.Remove(stop);
    if (!on) return;
    spray->OnStartPainting.Add(start);
    spray->OnStopPainting.Add(stop);
}

void WaterSpayAnimator::StartPainting() {
    if (Engine::ParticleSystem* jet = _effect.Get()) jet->Play();
    // A held sound is not started again, so repeated starts do not layer loops.
    if (_soundEffect == nullptr && _waterSprayClip)
        _soundEffect = Vorn::AudioController::PlaySound(_waterSprayClip->Clip(), Vorn::StreamGroup::FX, 1.0f, true);
}

// The loop is stopped rather than left paused: a fresh sound starts at the next press.
void WaterSpayAnimator::StopSound() {
    if (Engine::ParticleSystem* jet = _effect.Get()) jet->Stop();
    if (!(_soundEffect == nullptr) && _soundEffect.IsPlaying()) _soundEffect.Stop();
    _soundEffect = {};
}

}  // namespace Velmora

// ---- the mouse-driven brush ----

void Toothbrush::Start() {
    // The wait and the move together bring the brush into place about 4 s after the start. The
    // borders are enabled only then, or right after the wait if there is no start place.
    m_enterCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_move = Velmora::MoveTo(GetTransform(), _posStart.Get());
            auto enableBorders = [self = Engine::Ref<Toothbrush>(this)] {
                if (self != nullptr && self->_transformBorders != nullptr) self->_transformBorders->SetEnabled(true);
            };
            if (m_move.IsActive())
                m_move.OnComplete(enableBorders);
            else
                enableBorders();
        },
        3.0f, true);
}

// Both the pending call and the tween use this object, so both end with it.
void Toothbrush::OnDestroy() {
    m_move.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(m_enterCall);
}

void Toothbrush::OnMouseDrag() {
    isDragable = true;
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    _cursorPoint = {pointer.x, pointer.y, 0.0f};
    _cursorPosition = camera->ScreenToWorldPoint(_cursorPoint);
    // `touchOffset` shifts the brush from the pointer: a pointer at x = 2.0 with an offset of 0.5
    // puts it at x = 2.5. Setting z to 0 keeps the brush on its plane whatever depth the camera
    // conversion returns.
    GetTransform().SetPosition({_cursorPosition.x + touchOffset.x, _cursorPosition.y + touchOffset.y, 0.0f});
}

// Leaving the collider ends the effects even if the button is still down; a further drag message
// sets `isDragable` again.
void Toothbrush::OnMouseExit() {
    isDragable = false;
    OnStopEffects.Invoke();
}

void Toothbrush::ChangeInstrument() {
    m_move.Kill();
    m_move = Velmora::MoveTo(GetTransform(), _posStart.Get());
    if (_waterSpray != nullptr) _waterSpray->SetActive(true);
    GetEntity().SetActive(false);
}
