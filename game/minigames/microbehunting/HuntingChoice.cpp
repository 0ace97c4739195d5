/*
 * Handles the choice of a character, the following camera and the character phrases. A click plays
 * the press animation, and after _buttonScaleTime OnPress reaches SelectCharacterPanel, which
 * accepts one choice, announces it and then hides. Listeners are added in OnEnable and removed in
 * OnDisable, so re-enabling does not register them twice. GetFraze gives out a sound path only
 * when both the shared pause and that sound's own cooldown are over, then starts both again. The
 * other types are small helpers for visibility, camera records and a skeleton attachment.
 */
#include "game/minigames/microbehunting/HuntingChoice.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tamsel::MicrobeHunting {

// ---------------------------------------------------------------- choice button

void SelectCharacterButton::Awake() { _btn = Engine::Ref<Engine::Button>(GetEntity().GetComponent<Engine::Button>()); }

void SelectCharacterButton::OnEnable() {
    if (Engine::Button* button = _btn.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &SelectCharacterButton::PressHandler));
}

void SelectCharacterButton::OnDisable() {
    if (Engine::Button* button = _btn.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>::Bind(this, &SelectCharacterButton::PressHandler));
}

bool SelectCharacterButton::IsInteractible() const { return _btn != nullptr && _btn->IsInteractable(); }

void SelectCharacterButton::IsInteractible(bool value) {
    if (Engine::Button* button = _btn.Get()) button->SetInteractable(value);
}

// Clears the tracks and returns to the setup pose before starting name, so nothing of the previous
// animation stays on the skeleton. An empty name leaves that bare pose and gives null.
Engine::TrackEntry* SelectCharacterButton::Loop(const std::string& name) {
    Engine::SkeletonGraphic* skeleton = _skeleton.Get();
    if (skeleton == nullptr) return nullptr;
    Engine::AnimationState* state = skeleton->GetAnimationState();
    if (state == nullptr) return nullptr;
    state->SetEmptyAnimations(0.0f);
    if (Engine::Skeleton* pose = skeleton->GetSkeleton()) pose->SetToSetupPose();
    return name.empty() ? nullptr : state->SetAnimation(0, name, true);
}

Engine::TrackEntry* SelectCharacterButton::SkeletonCalmTrack() { return Loop(_calmAnimation); }
Engine::TrackEntry* SelectCharacterButton::SkeletonPressTrack() { return Loop(_pressAnimation); }

Engine::Tween SelectCharacterButton::ButtonPointerEnterTween() {
    Engine::RectTransform* rect = _buttonRect.Get();
    if (rect == nullptr) return {};
    return Engine::Tweens::Scale(*rect, _pressButtonScale, _buttonScaleTime).SetLoops(2, Engine::LoopType::Yoyo);
}

void SelectCharacterButton::PressHandler() {
    SkeletonPressTrack();
    _buttonTween.Kill();
    _buttonTween = ButtonPointerEnterTween();
    // Fires when the scale tween turns round, halfway through its two legs. Each click schedules
    // its own call, so several may arrive; the panel's _chosen flag lets one through.
    Engine::Tweens::DelayedCall(this, _buttonScaleTime, [this] { OnPress.Invoke(this); }, true);
}

// ---------------------------------------------------------------- choice panel

namespace {
using PressListener = Engine::Delegate<void(SelectCharacterButton*)>;
}

void SelectCharacterPanel::OnEnable() {
    for (auto& ref : _selectButtons)
        if (SelectCharacterButton* button = ref.Get())
            button->OnPress.Add(PressListener::Bind(this, &SelectCharacterPanel::SelectCharacterHandler));
}

void SelectCharacterPanel::OnDisable() {
    for (auto& ref : _selectButtons)
        if (SelectCharacterButton* button = ref.Get())
            button->OnPress.Remove(PressListener::Bind(this, &SelectCharacterPanel::SelectCharacterHandler));
}

namespace {
// Holds the image by Ref because the tween may outlive it: a vanished image reads as 0 and is not
// written. Each step reads the colour afresh and changes only alpha, so a tint set meanwhile is
// kept.
Engine::Tween FadeAlpha(Engine::Image& fade, float alpha, float seconds) {
    Engine::Ref<Engine::Image> image(&fade);
    return Engine::Tweens::To([image] { return image != nullptr ? image->GetColor().a : 0.0f; },
                              [image](float a) {
                                  if (image == nullptr) return;
                                  Engine::Color c = image->GetColor();
                                  c.a = a;
                                  image->SetColor(c);
                              },
                              alpha, seconds)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(&fade);
}
}  // namespace

void SelectCharacterPanel::ShowPanel() {
    if (Engine::RectTransform* holder = _holder.Get())
        Engine::Tweens::Scale(*holder, 1.0f, 0.35f).SetEase(Engine::Ease::OutBack);
    if (Engine::Image* fade = _fade.Get()) {
        fade->GetEntity().SetActive(true);
        FadeAlpha(*fade, 0.75f, 0.35f);
    }
}

void SelectCharacterPanel::HidePanel() {
    if (Engine::RectTransform* holder = _holder.Get())
        Engine::Tweens::Scale(*holder, 0.0f, 0.25f).SetEase(Engine::Ease::InBack);
    if (Engine::Image* fade = _fade.Get()) {
        Engine::Ref<Engine::Image> image(fade);
        // Switched off only once fully transparent, 0.1 s after the holder has shrunk (0.35 s
        // against 0.25 s).
        FadeAlpha(*fade, 0.0f, 0.35f).OnComplete([image] {
            if (image != nullptr) image->GetEntity().SetActive(false);
        });
    }
}

void SelectCharacterPanel::SelectCharacterHandler(SelectCharacterButton* button) {
    // Two buttons pressed within _buttonScaleTime can both send OnPress, since they are disabled
    // only further down; the first to arrive wins.
    if (_chosen || button == nullptr) return;
    _chosen = true;
    OnSelectCharacter.Invoke(button->GetCharacter());
    for (auto& ref : _selectButtons)
        if (SelectCharacterButton* b = ref.Get()) b->IsInteractible(false);
    Engine::Tweens::DelayedCall(this, 0.2f, [this] { HidePanel(); }, true);
}

// ---------------------------------------------------------------- follow camera

void CameraController::Awake() {
    if (cam == nullptr) cam = Engine::Ref<Engine::Camera>(GetEntity().GetComponent<Engine::Camera>());
}

void CameraController::OnEnable() {
    Engine::Camera* camera = cam.Get();
    if (camera == nullptr) return;
    if (isCustomAxis) {
        camera->SetTransparencySortMode(Engine::TransparencySortMode::CustomAxis);
        camera->SetTransparencySortAxis(customAxis);
    } else {
        camera->SetTransparencySortMode(Engine::TransparencySortMode::Default);
        camera->SetTransparencySortAxis({0.0f, 0.0f, 0.0f});
    }
}

void CameraController::OnDisable() {
    if (Engine::Camera* camera = cam.Get()) {
        camera->SetTransparencySortMode(Engine::TransparencySortMode::Default);
        camera->SetTransparencySortAxis(customAxis);
    }
}

// Without a target this gives a default vector, which looks like any other position. FixedUpdate
// therefore checks follow itself and stays put.
Engine::Vector3 CameraController::GetFollowPos() const {
    const Engine::Entity* target = follow.Get();
    return target ? target->GetTransform().Position() : Engine::Vector3{};
}

void CameraController::FixedUpdate() {
    const Engine::Entity* target = follow.Get();
    if (target == nullptr) return;
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 at = self.Position();
    const Engine::Vector3 goal = target->GetTransform().Position();
    // The camera covers a share of the remaining distance, so it slows down near the goal: a step
    // of 0.02 s gives 0.06, and a gap of 10 units shrinks by 0.6. The clamp prevents overshooting
    // on long steps, as 0.5 s would give 1.5.
    const float share = std::clamp(Engine::Time::FixedDeltaTime() * 3.0f, 0.0f, 1.0f);
    self.SetPosition({at.x + (goal.x - at.x) * share, at.y + (goal.y - at.y) * share, at.z});
}

// ---------------------------------------------------------------- visibility

void CameraEnterHandler::OnEnable() {
    // Remembered so that OnDisable removes the listener from the same renderer it was added to.
    _renderer = Engine::Ref<Engine::Renderer>(GetEntity().GetComponent<Engine::Renderer>());
    if (Engine::Renderer* renderer = _renderer.Get())
        renderer->VisibilityChanged().Add(Engine::Delegate<void(bool)>::Bind(this, &CameraEnterHandler::Changed));
}

void CameraEnterHandler::OnDisable() {
    if (Engine::Renderer* renderer = _renderer.Get())
        renderer->VisibilityChanged().Remove(Engine::Delegate<void(bool)>::Bind(this, &CameraEnterHandler::Changed));
}

void CameraEnterHandler::Changed(bool visible) {
    if (visible) {
        OnVisible.Invoke();
    } else {
        OnInvisible.Invoke();
    }
}

// ---------------------------------------------------------------- camera records

bool CameraSettingsItem::TryGetPosition(Engine::Vector2& position) const {
    // The output is written in both cases; only the return value tells a missing marker from a
    // real point.
    const Engine::Entity* at = _position.Get();
    if (at == nullptr) {
        position = {};
        return false;
    }
    const Engine::Vector3 p = at->GetTransform().Position();
    position = {p.x, p.y};
    return true;
}

// Returns the first item within _tolerance, not the closest, so the order of _items matters. With
// items of 1.70 and 1.78, a tolerance of 0.1 and an aspect of 1.78, the 1.70 item is returned.
// Null means that none fits.
const CameraSettingsItem* CameraSizeSettings::GetItem(float aspect) const {
    for (const CameraSettingsItem& item : _items) {
        // A zero height gives no usable aspect ratio, so the item is passed over before GetAspect
        // is called.
        if (item.Height() == 0.0f) continue;
        if (std::fabs(item.GetAspect() - aspect) <= _tolerance) return &item;
    }
    return nullptr;
}

// ---------------------------------------------------------------- phrases

std::string TypedSound::GetRandomSound() {
    if (_sounds.empty()) return {};
    std::string chosen;
    // For the list a, a, b with a played last, others holds only b. If all entries are the same
    // path, others is empty and that path is repeated.
    if (!_lustClip.empty() && _sounds.size() > 1) {
        // Drawn among the paths that differ from the last one, so repeated entries cannot stall it.
        std::vector<const std::string*> others;
        for (const std::string& path : _sounds)
            if (path != _lustClip) others.push_back(&path);
        chosen = others.empty() ? _lustClip : *others[Engine::Random::Index(others.size())];
    } else {
        chosen = _sounds[Engine::Random::Index(_sounds.size())];
    }
    _lustClip = chosen;
    return chosen;
}

void TypedSound::Cooldown(Engine::Object* owner) {
    _canFraze = false;
    // A running timer is left alone, since its end opens the sound again; a second call does not
    // lengthen the cooldown.
    if (_cooldownTween.IsActive()) return;
    _cooldownTween = Engine::Tweens::DelayedCall(owner, _frazeCoodown, [this] { _canFraze = true; }, true);
}

TypedSound* CharacterFraze::GetSound(SoundType type) {
    for (TypedSound& sound : _sounds)
        if (sound.GetSoundType() == type) return &sound;
    return nullptr;
}

void CharacterFraze::Init() {
    for (TypedSound& sound : _sounds) sound.Init();
}

void MicrobeHuntingSounds::Init() {
    _canFraze = true;
    for (CharacterFraze& fraze : _frazesData) fraze.Init();
}

CharacterFraze* MicrobeHuntingSounds::GetCharacterFrazesData(Characters character) {
    for (CharacterFraze& fraze : _frazesData)
        if (fraze.GetCharacter() == character) return &fraze;
    return nullptr;
}

std::optional<std::string> MicrobeHuntingSounds::GetFraze(SoundType type, Characters character) {
    // Every refusal comes before any state changes, so asking for a missing or resting sound
    // starts no pause.
    if (!_canFraze) return std::nullopt;
    CharacterFraze* fraze = GetCharacterFrazesData(character);
    TypedSound* sound = fraze ? fraze->GetSound(type) : nullptr;
    if (sound == nullptr || !sound->CanFraze() || sound->_sounds.empty()) return std::nullopt;
    _canFraze = false;
    std::string path = sound->GetRandomSound();
    // The sound's own cooldown runs beside the shared pause, so a different, rested sound has to
    // wait only for the shared one.
    sound->Cooldown(this);
    FrazeCooldown();
    return path;
}

void MicrobeHuntingSounds::FrazeCooldown() {
    // An older routine would otherwise end the new pause early.
    if (_frazeCooldownRoutine) StopRoutine(_frazeCooldownRoutine);
    // No routine is started on an inactive component, so the flag GetFraze has just cleared is set
    // again at once; left false, it would block later phrases.
    if (!IsActiveAndEnabled()) {
        _canFraze = true;
        return;
    }
    _frazeCooldownRoutine = StartRoutine(GlobalPause());
}

Engine::Routine MicrobeHuntingSounds::GlobalPause() {
    co_await Engine::WaitForSeconds{_frazeCooldown};
    _canFraze = true;
}

// ---------------------------------------------------------------- attachment flipper

void QubFlipper::Awake() {
    if (Engine::Entity* followed = _followTransform.Get()) _baseScale = followed->GetTransform().LocalScale();
}

void QubFlipper::Update() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    const Engine::Entity* followed = _followTransform.Get();
    if (skeleton == nullptr || followed == nullptr) return;
    // Any x scale other than the one read in Awake counts as flipped, not just a change of sign:
    // with a base of 1, both -1 and 0.5 choose _flipQ.
    const std::string& wanted = followed->GetTransform().LocalScale().x != _baseScale.x ? _flipQ : _baseQ;
    if (wanted == _shown) return;
    if (Engine::Skeleton* pose = skeleton->GetSkeleton()) pose->SetAttachment(_slotQ, wanted);
    _shown = wanted;
}

}  // namespace Tamsel::MicrobeHunting
