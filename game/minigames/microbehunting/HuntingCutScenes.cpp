/*
 * Plays the scenes before and after the hunt as coroutines built on durations. Walk, run, theft
 * and camera calls start their animation or tween and return a time in seconds, and the routine
 * waits on that before its next step. In the intro, CutsceneRoutine starts one MicrobesRoutine per
 * microbe and one CharactersRoutine; these run side by side and share the bowl picture index, the
 * warning latch and the camera. In the finale, ShowCharacter has to settle the hunter before the
 * routine asks for that hunter's phrase. Objects may vanish during a wait, so later steps reach
 * them through Refs tested for null.
 */
#include "game/minigames/microbehunting/HuntingCutScenes.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/BoneAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/media/AudioController.h"
#include "framework/scenes/SceneLoader.h"
#include "game/foundation/CharacterParts.h"
#include "game/minigames/microbehunting/HuntingSupport.h"

namespace Tamsel::MicrobeHunting {

namespace Start_Cutscene {

// ---------------------------------------------------------------- actors

void CutSceneCharacter::Awake() {
    // Has to be read before anything else touches the scale: CutSceneMicrobe::Start shrinks the
    // object to 0, and a later reading would leave Show growing the microbe to nothing.
    const Engine::Vector3 scale = GetTransform().LocalScale();
    _startScale = {scale.x, scale.y};
}

void CutSceneCharacter::Loop(const std::string& animation) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || animation.empty()) return;
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, animation, true);
}

// Returns the clip's length so the caller can time its next step; without a skeleton or a name it
// returns 0 and the caller moves straight on.
float CutSceneCharacter::Once(const std::string& animation) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || animation.empty()) return 0.0f;
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, animation, false);
    return Duration(animation);
}

float CutSceneCharacter::Duration(const std::string& animation) const { return AnimationLength(_skeleton.Get(), animation); }

void CutSceneCharacter::Idle() {
    // Without this the actor would slide on to its goal in the idle pose. A finished move also
    // ends up here, through the completion callback in Go.
    _moveTween.Kill();
    Loop(_idleAnimation);
}

void CutSceneCharacter::Joy() {
    _moveTween.Kill();
    Loop(_joyAnimation);
}

void CutSceneCharacter::FaceTo(int dir) {
    if (dir != 1 && dir != -1) return;
    // Built from the stored scale, not the current one, so repeated calls do not add up: with
    // _startScale.x at 0.5, a dir of -1 gives -0.5 however often it is asked for.
    GetTransform().SetLocalScale({static_cast<float>(dir) * _startScale.x, _startScale.y, 0.0f});
}

float CutSceneCharacter::Go(Engine::Vector2 point, const std::string& animation, float speed) {
    _moveTween.Kill();
    const Engine::Vector3 at = GetTransform().Position();
    const float distance = Engine::Vector2{point.x - at.x, point.y - at.y}.Magnitude();
    // A goal straight above or below has an equal x and counts as left.
    FaceTo(point.x > at.x ? 1 : -1);
    Loop(animation);
    // Constant speed: from (0, 0) to (3, 4) is 5 units, so the default walk speed of 2 takes 2.5 s
    // and the run speed of 4 takes 1.25 s. A speed of 0 or less gives 0 s instead of a division by
    // zero.
    const float time = speed > 0.0f ? distance / speed : 0.0f;
    _moveTween = Engine::Tweens::Move(GetTransform(), {point.x, point.y, 0.0f}, time)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] { Idle(); });
    return time;
}

float CutSceneCharacter::WalkTo(Engine::Vector2 point) { return Go(point, _walkAnimation, _walkSpeed); }
float CutSceneCharacter::RunTo(Engine::Vector2 point) { return Go(point, _runAnimation, _runSpeed); }

void CutSceneMicrobe::Start() { GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f}); }

void CutSceneMicrobe::Show() {
    // Not kept in _moveTween, so the HidingState call right after Show does not stop the growth.
    // It writes the same scale as FaceTo and must end before the walk begins: it lasts 0.15 s, and
    // CutsceneRoutine leaves 0.65 s after the last Show.
    Engine::Tweens::Scale(GetTransform(), Engine::Vector3{_startScale.x, _startScale.y, 0.0f}, 0.15f).SetEase(Engine::Ease::OutBack);
    if (Engine::ParticleSystem* particle = _showParticle.Get()) particle->Play();
}

void CutSceneMicrobe::HidingState() {
    _moveTween.Kill();
    Loop(_hidingAnimation);
}

// A walk in three parts: the start clip on the spot, the looped clip while moving, then the end
// clip at the goal before Idle. The returned sum covers all of them: clips of 0.4 s and 0.6 s
// around 5 units at speed 2 give 0.4 + 2.5 + 0.6 = 3.5 s.
float CutSceneMicrobe::WalkTo(Engine::Vector2 point) {
    _moveTween.Kill();
    const Engine::Vector3 at = GetTransform().Position();
    const float distance = Engine::Vector2{point.x - at.x, point.y - at.y}.Magnitude();
    const float move = _walkSpeed > 0.0f ? distance / _walkSpeed : 0.0f;
    FaceTo(point.x > at.x ? 1 : -1);
    const float start = Once(_walkStartAnimation);
    // Looked up now although the clip plays later, because the total has to be known when the
    // method returns.
    const float end = Duration(_walkEndAnimation);
    Engine::Tweens::DelayedCall(
        this, start,
        [this, point, move, end] {
            Loop(_walkAnimation);
            _moveTween = Engine::Tweens::Move(GetTransform(), {point.x, point.y, 0.0f}, move)
                             .SetEase(Engine::Ease::Linear)
                             .OnComplete([this, end] {
                                 Once(_walkEndAnimation);
                                 Engine::Tweens::DelayedCall(this, end, [this] { Idle(); }, true);
                             });
        },
        true);
    return start + move + end;
}

float CutSceneMicrobe::StollTooth() {
    const float steal = Once(_stollAnimation);
    Engine::Tweens::DelayedCall(this, steal, [this] { Once(_fearAnimation); }, true);
    return steal + Duration(_walkEndAnimation);
}

int CutSceneMicrobe::GetSortingOrder() const {
    const Engine::SortingGroup* sorter = _sorter.Get();
    return sorter ? sorter->SortingOrder() : 0;
}

void CutSceneMicrobe::SetOrder(int order) {
    if (Engine::SortingGroup* sorter = _sorter.Get()) sorter->SetSortingOrder(order);
}

// ---------------------------------------------------------------- camera stages

float CameraStage::SetCameraSize(Engine::Camera& camera, std::function<void()> done) const {
    // Both sides become float before the division, or 1920 / 1080 would be 1 instead of about
    // 1.78. The max keeps a height of 0 from dividing.
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(std::max(1, Engine::Screen::Height()));
    const CameraSettingsItem* record = _cameraSettings.GetItem(aspect);
    Engine::Transform& transform = camera.GetTransform();
    const Engine::Vector3 own = transform.Position();
    Engine::Vector3 position = own;
    // The position is settled from the weakest source to the strongest: the camera's own place,
    // this marker, then the position in the matching record. The camera keeps its own z in all
    // three cases, so framing only shifts it within the plane.
    if (const Engine::Entity* start = _cameraPosOnStart.Get()) {
        const Engine::Vector3 p = start->GetTransform().Position();
        position = {p.x, p.y, own.z};
    }
    float size = camera.OrthographicSize();
    // A matching record decides the size even when it has no position. _cameraSizeOnStart counts
    // only without a record and when it is not 0; otherwise the present size stays.
    if (record != nullptr) {
        Engine::Vector2 at;
        if (record->TryGetPosition(at)) position = {at.x, at.y, own.z};
        size = record->Size();
    } else if (_cameraSizeOnStart != 0.0f) {
        size = _cameraSizeOnStart;
    }
    if (_cameraTransigion) {
        Engine::Tweens::Move(transform, position, _transigionTime).SetEase(Engine::Ease::Linear);
        // The tween can outlive the camera, so its callbacks hold a Ref and test it at each step.
        Engine::Ref<Engine::Camera> cam(&camera);
        Engine::Tweens::To([cam] { return cam != nullptr ? cam->OrthographicSize() : 0.0f; },
                           [cam](float s) {
                               if (cam != nullptr) cam->SetOrthographicSize(s);
                           },
                           size, _transigionTime)
            .SetEase(Engine::Ease::Linear)
            .SetTarget(&camera)
            .OnComplete([done] {
                if (done) done();
            });
    } else {
        // In an instant cut `done` runs before this method returns; in a transition it runs when
        // the size tween ends.
        transform.SetPosition(position);
        camera.SetOrthographicSize(size);
        if (done) done();
    }
    // Also returned after an instant cut, where it serves as the time a waiting caller holds the
    // shot.
    return _transigionTime;
}

// ---------------------------------------------------------------- the intro

void MicrobeHuntingCutScene::Start() {
    if (QuibbIconController* icon = _iconQController.Get()) icon->FlipLeftQIcon();
    SetBowlSprite(0);
    StartRoutine(CutsceneRoutine());
}

void MicrobeHuntingCutScene::SetBowlSprite(int index) {
    // With no sprites the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (_bowlSprites.empty()) return;
    // With 4 sprites the index stays within 0 to 3, so a further theft keeps showing the last
    // picture.
    _curBowlSpriteIndex = std::clamp(index, 0, static_cast<int>(_bowlSprites.size()) - 1);
    if (Engine::SpriteRenderer* bowl = _bowl.Get()) bowl->SetSprite(_bowlSprites[static_cast<size_t>(_curBowlSpriteIndex)]);
}

void MicrobeHuntingCutScene::Warn() {
    // Each microbe calls this at its theft; the latch lets only the first one speak, so the
    // warning is not started over and over.
    if (_warn) return;
    _warn = true;
    PlayVoiceClip(_warnSound);
}

void MicrobeHuntingCutScene::CompleteScene() {
    if (_leaving) return;
    _leaving = true;
    Vorn::SceneLoader::SwitchToScene(_nextScene);
}

// A missing stage or camera gives 0 s, so the routines carry on without a pause.
float MicrobeHuntingCutScene::Stage(size_t index) {
    Engine::Camera* camera = _camera.Get();
    if (index >= _cameraStages.size() || camera == nullptr) return 0.0f;
    return _cameraStages[index].SetCameraSize(*camera, {});
}

Engine::Routine MicrobeHuntingCutScene::CutsceneRoutine() {
    // With three microbes and stages of 1 s, the scene takes 1 s here, 3 x 0.15 s for the pop-ups,
    // 0.5 s of rest, 1 s for stage 1 and 2 s for stage 2: 4.95 s until the switch.
    co_await Engine::WaitForSeconds{Stage(0)};
    for (MicrobeActor& actor : _microbes) {
        if (CutSceneMicrobe* microbe = actor._microbe.Get()) {
            microbe->Show();
            microbe->HidingState();
        }
        co_await Engine::WaitForSeconds{0.15f};
    }
    co_await Engine::WaitForSeconds{0.5f};
    // Started but not awaited: thefts and walks run beside the camera, and from here the moment of
    // the scene switch depends on the stage times alone.
    for (size_t i = 0; i < _microbes.size(); ++i) StartRoutine(MicrobesRoutine(i));
    StartRoutine(CharactersRoutine());
    co_await Engine::WaitForSeconds{Stage(1)};
    const float last = Stage(2);
    co_await Engine::WaitForSeconds{2.0f * last};
    CompleteScene();
}

Engine::Routine MicrobeHuntingCutScene::MicrobesRoutine(size_t index) {
    CutSceneMicrobe* microbe = _microbes[index]._microbe.Get();
    if (microbe == nullptr) co_return;
    // The raw pointer may be used after a wait only once `keep` has shown that the microbe still
    // exists.
    Engine::Ref<CutSceneMicrobe> keep(microbe);
    // Raised relative to the present order, here and again before the run-out: a microbe at 5
    // approaches at 7 and leaves at 9.
    microbe->SetOrder(microbe->GetSortingOrder() + 2);
    Engine::Vector2 steal{};
    if (const Engine::Entity* point = _microbes[index]._stollPoint.Get())
        steal = {point->GetTransform().Position().x, point->GetTransform().Position().y};
    co_await Engine::WaitForSeconds{microbe->WalkTo(steal)};
    if (keep == nullptr) co_return;
    // The walk may have left the microbe mirrored; the theft is shown in the authored facing.
    microbe->FaceTo(1);
    const float theft = microbe->StollTooth();
    Warn();
    co_await Engine::WaitForSeconds{theft / 2.0f};
    // The bowl changes halfway through the theft. The index is shared, so each theft moves on from
    // the picture the previous one left.
    SetBowlSprite(_curBowlSpriteIndex + 1);
    co_await Engine::WaitForSeconds{theft / 2.0f};
    if (keep == nullptr) co_return;
    Stage(2);
    microbe->SetOrder(microbe->GetSortingOrder() + 2);
    if (const Engine::Entity* point = _microbes[index]._runOutPoint.Get())
        microbe->RunTo({point->GetTransform().Position().x, point->GetTransform().Position().y});
}

Engine::Routine MicrobeHuntingCutScene::CharactersRoutine() {
    float last = 0.0f;
    for (HunterActor& actor : _hunters) {
        CutSceneCharacter* hunter = actor._character.Get();
        const Engine::Entity* point = actor._walkInPoint.Get();
        if (hunter == nullptr || point == nullptr) continue;
        last = hunter->WalkTo({point->GetTransform().Position().x, point->GetTransform().Position().y});
    }
    co_await Engine::WaitForSeconds{last};
    // A hunter without a walk-in point was skipped above but still cheers, since only the
    // character is needed here.
    for (HunterActor& actor : _hunters)
        if (CutSceneCharacter* hunter = actor._character.Get()) hunter->Joy();
}

}  // namespace Start_Cutscene

namespace End_Cutscene {

// ---------------------------------------------------------------- joy loop

void CutSceneJoyLooping::OnEnable() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    state->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &CutSceneJoyLooping::Completed));
    // Remembers which skeleton was subscribed to, so OnDisable removes the listener from that one
    // even if _skeleton has been replaced since.
    _listened = _skeleton;
}

void CutSceneJoyLooping::OnDisable() {
    Engine::SkeletonAnimation* skeleton = _listened.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state) state->Completed().Remove(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &CutSceneJoyLooping::Completed));
    _listened = nullptr;
}

void CutSceneJoyLooping::Start() { PlayJoyAnimation(_startAnimation); }

void CutSceneJoyLooping::PlayJoyAnimation(const std::string& name) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || name.empty()) return;
    // Played once rather than looped, so that its end leads to Completed and a new pick.
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, name, false);
}

void CutSceneJoyLooping::Completed(Engine::TrackEntry& entry) {
    if (_joyAnimations.empty()) return;
    const std::string& done = entry.GetAnimationName();
    // The clip that just ended is left out, so a list of a, b, c offers a and c after b. If
    // nothing else remains, the same clip plays again; a start clip outside the list leaves the
    // whole list to pick from.
    std::vector<const std::string*> others;
    for (const std::string& name : _joyAnimations)
        if (name != done) others.push_back(&name);
    PlayJoyAnimation(others.empty() ? done : *others[Engine::Random::Index(others.size())]);
}

// ---------------------------------------------------------------- the finale

void MicrobeHuntingCompleteCutScene::Start() {
    ShowCharacter(Vorn::BufferManager::GetVar<Characters>(std::string(Constants::MICROBE_HUNTER_KEY), Characters::QUB));
    StartRoutine(CutSceneRoutine());
}

void MicrobeHuntingCompleteCutScene::ShowCharacter(Characters character) {
    _curCharacter = character;
    // Sets every hunter, not just the chosen one, so a second call with another character also
    // switches the former one off.
    for (auto& ref : _hunters)
        if (CutSceneHunter* hunter = ref.Get()) hunter->GetEntity().SetActive(hunter->GetCharatcer() == character);
}

Engine::Routine MicrobeHuntingCompleteCutScene::CutSceneRoutine() {
    if (Engine::Camera* camera = _camera.Get()) {
        Engine::Ref<Engine::Camera> cam(camera);
        Engine::Tweens::To([cam] { return cam != nullptr ? cam->OrthographicSize() : 0.0f; },
                           [cam](float s) {
                               if (cam != nullptr) cam->SetOrthographicSize(s);
                           },
                           _targetZoomSize, _zoomTime)
            .SetTarget(camera);
    }
    // Waits even without a camera, so the speech and confetti keep their moment. With the default
    // zoom of 1 s, the scene switch comes at 4 s.
    co_await Engine::WaitForSeconds{_zoomTime};
    if (MicrobeHuntingSounds* sounds = _soundPlayer.Get())
        if (std::optional<std::string> path = sounds->GetFraze(SoundType::introSound, _curCharacter))
            PlayVoiceClip(*path);
    for (auto& ref : _confetiParticle)
        if (Engine::ParticleSystem* confetti = ref.Get()) confetti->Play();
    co_await Engine::WaitForSeconds{3.0f};
    Vorn::SceneLoader::SwitchToScene(_nextScene);
}

}  // namespace End_Cutscene

}  // namespace Tamsel::MicrobeHunting
