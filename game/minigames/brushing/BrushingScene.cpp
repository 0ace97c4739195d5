/*
 * Stages the brushing scene around scene-assigned references, checking each for null before use.
 * Instrument buttons and the panel are joined by a static event: a button told that the
 * mini-garbage turn has come raises it, and every enabled panel slides out, recolours its shadows,
 * pauses and slides home. Foam and water run on their own flags and tweens but share one clip
 * player. Callbacks that fire later hold their own references or test a flag again, because the
 * object or the wish to show it may be gone by then.
 */
#include "game/minigames/brushing/BrushingScene.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/QVirtual.h"
#include "framework/scenes/SceneLoader.h"

namespace Velmora {

namespace {
constexpr float kPanelTime = 2.0f;
constexpr float kPanelBackDelay = 1.0f;
const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

// ---- DandruffCameraFocus ----

void DandruffCameraFocus::FocusToNextTooth(Engine::Vector3 offset) {
    CameraFocusAnimator* animator = _cameraAnimator.Get();
    Engine::Entity* teeth = _posTeeth.Get();
    if (animator == nullptr || teeth == nullptr) return;
    const Engine::Vector3 at = teeth->GetTransform().Position();
    // The animator's default z is added so the camera keeps its usual distance from the teeth. The
    // size is a factor of the default, not of the current view, so repeated focusing doesn't
    // compound: a default of 5 with a factor of 0.5 gives 2.5 each time.
    animator->FocusCamera({at.x + offset.x, at.y + offset.y + _orthoYOffset, at.z + offset.z + animator->defaultPosition().z},
                          animator->defaultOrtho() * m_orthoSize);
}

void DandruffCameraFocus::FocusToBadPart() {
    CameraFocusAnimator* animator = _cameraAnimator.Get();
    Engine::Entity* target = _nextFocusObject.Get();
    if (animator == nullptr || target == nullptr) return;
    animator->FocusCamera(target->GetTransform().Position(), animator->defaultOrtho() * kBadPartZoom);
}

void DandruffCameraFocus::UnFocuToMouth() {
    // Each step has its own null check, so an unassigned node or animator doesn't hold up the ones
    // after it. The next task comes last, once the camera has been told to go back.
    if (auto* node = _deactiveBarParticle.Get()) node->Do();
    if (auto* voice = _voiceController.Get()) voice->Do();
    if (CameraFocusAnimator* animator = _cameraAnimator.Get()) animator->UnfocusCamera();
    if (auto* next = _startNextTask.Get()) next->Do();
}

// ---- BubbleWash ----

void BubbleWash::Grow(Engine::Entity& sprite, const char* clip, Engine::Tween& tween) {
    sprite.SetActive(true);
    // Ends an earlier growth first, so two tweens don't scale the same sprite.
    tween.Kill();
    Engine::Ref<Engine::ClipPlayer> player = BubbleAnim;
    // The clip name is copied because the callback runs after this call has returned.
    std::string name = clip;
    // The random value is the length of the growth, from 0 to 0.5 s, and the clip starts only when
    // the sprite has reached 1.5.
    tween = Engine::Tweens::Scale(sprite.GetTransform(), {kGrownScale, kGrownScale, kGrownScale}, Engine::Random::Range(0.0f, kMaxDelay))
                .OnComplete([player, name] {
                    if (player != nullptr) player->Play(name);
                });
}

void BubbleWash::ActiveBubble() {
    if (isBubbleActive) return;
    // Set before the delay, so a second call during the wait returns early and can't queue more
    // foam.
    isBubbleActive = true;
    Vorn::DelayedCallHandler::StopDelayedCall(m_bubbleDelay);
    m_bubbleDelay = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            // Asked again after the delay, since the foam may have been switched off meanwhile.
            if (isBubbleActive)
                if (Engine::Entity* bubble = _spriteBubble.Get()) Grow(*bubble, "BubbleAnim", m_bubbleTween);
        },
        Engine::Random::Range(0.0f, kMaxDelay), true);
}

void BubbleWash::ActiveWater() {
    if (isWaterActive) return;
    isWaterActive = true;
    if (Engine::Entity* water = _spriteWater.Get()) Grow(*water, "WaterAnim", m_waterTween);
}

void BubbleWash::DeActiveBubble() {
    if (!isBubbleActive) return;
    isBubbleActive = false;
    // Both stages are cancelled, the waiting call and the growth, or foam could come back after
    // being hidden.
    Vorn::DelayedCallHandler::StopDelayedCall(m_bubbleDelay);
    m_bubbleTween.Kill();
    if (Engine::Entity* bubble = _spriteBubble.Get()) bubble->SetActive(false);
    if (Engine::ClipPlayer* player = BubbleAnim.Get()) player->Stop();
}

void BubbleWash::DeActiveWater() {
    if (!isWaterActive) return;
    isWaterActive = false;
    m_waterTween.Kill();
    if (Engine::Entity* water = _spriteWater.Get()) water->SetActive(false);
    if (Engine::ClipPlayer* player = BubbleAnim.Get()) player->Stop();
}

void BubbleWash::OnDestroy() {
    m_bubbleTween.Kill();
    m_waterTween.Kill();
}

// ---- Instruments ----

void Instruments::Start() {
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &Instruments::SelectInstrument));
}

void Instruments::SelectInstrument() {
    // The flag is false by default, so presses do nothing until ChangeInstrument names another
    // kind.
    if (!_isActive) return;
    if (Engine::Entity* instrument = _instrument.Get()) instrument->SetActive(true);
}

// The matching kind is tested first, so the mini-garbage button itself is ticked off and doesn't
// raise the event. The finished instrument is hidden and put back at its button's position.
void Instruments::ChangeInstrument(int type) {
    if (static_cast<TypeBadPart>(type) == _type) {
        _isActive = false;
        if (Engine::Entity* instrument = _instrument.Get()) {
            instrument->SetActive(false);
            instrument->GetTransform().SetPosition(GetTransform().Position());
        }
        if (Engine::Image* shadow = _shadow.Get()) shadow->SetColor(complete);
        return;
    }
    _isActive = true;
    if (static_cast<TypeBadPart>(type) == TypeBadPart::MiniGarbage) {
        // Leaves before the shadow is whitened here, as the panel colours its listed shadows once
        // it is out. Every other button given this turn raises the event, so MovePanel must bear
        // repeated calls.
        OnNextToothBrush.Invoke();
        return;
    }
    if (Engine::Image* shadow = _shadow.Get()) shadow->SetColor(kWhite);
}

// ---- MovePanelToothBrush ----

void MovePanelToothBrush::Start() { _posStart = GetTransform().Position(); }

void MovePanelToothBrush::OnEnable() {
    Instruments::OnNextToothBrush += Vorn::SafeEvent<void()>::Callback::Bind(this, &MovePanelToothBrush::MovePanel);
}

void MovePanelToothBrush::OnDisable() {
    // The event is static and can outlive the panel, so the same object and method are unbound
    // here.
    Instruments::OnNextToothBrush -= Vorn::SafeEvent<void()>::Callback::Bind(this, &MovePanelToothBrush::MovePanel);
}

void MovePanelToothBrush::MovePanel() {
    Engine::Entity* end = _posEnd.Get();
    if (end == nullptr) return;
    // A repeated event replaces the running slide instead of adding a second one.
    m_tween.Kill();
    m_tween = QVirtual::AddToQueue(Engine::Tweens::Move(GetTransform(), end->GetTransform().Position(), kPanelTime))
                  .OnComplete([self = Engine::Ref<MovePanelToothBrush>(this)] {
                      if (self == nullptr) return;
                      self->ChangeColorShadows();
                      self->StartRoutine(self->MoveBackPanel());
                  });
}

// The shadows are picked by position in the list; with fewer than two, neither changes.
void MovePanelToothBrush::ChangeColorShadows() {
    if (_shadows.size() < 2) return;
    if (Engine::Image* first = _shadows[0].Get()) first->SetColor(kWhite);
    if (Engine::Image* second = _shadows[1].Get()) second->SetColor(close);
}

// The slide out takes 2 s, this pause 1 s and the way back 2 s, so 5 s of movement and waiting in
// all. The target is the position stored in Start.
Engine::Routine MovePanelToothBrush::MoveBackPanel() {
    co_await Engine::WaitForSeconds{kPanelBackDelay};
    m_tween.Kill();
    m_tween = QVirtual::AddToQueue(Engine::Tweens::Move(GetTransform(), _posStart, kPanelTime));
}

// ---- StartBrushingTeeth ----

void StartBrushingTeeth::Start() { StartRoutine(StartScale()); }

Engine::Routine StartBrushingTeeth::StartScale() {
    co_await Engine::WaitForSeconds{kWait};
    Engine::Camera* camera = _mainCamera.Get();
    if (camera == nullptr) {
        // Without a camera the game still opens, after the 2 s wait alone instead of 2 + 3 = 5 s.
        Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::BrushingTeeth, -1.0f);
        co_return;
    }
    Engine::Ref<Engine::Camera> kept(camera);
    m_zoom = Engine::Tweens::Virtual(camera->OrthographicSize(), kZoomSize, kZoomTime,
                                     [kept](float size) {
                                         // Checked at every step, as the camera may be destroyed
                                         // during the zoom.
                                         if (kept != nullptr) kept->SetOrthographicSize(size);
                                     })
                 .OnComplete([] { Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::BrushingTeeth, -1.0f); });
}

}  // namespace Velmora
