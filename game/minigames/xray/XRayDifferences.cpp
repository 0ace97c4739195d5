/*
 * Runs the x-ray differences game as a chain of delayed calls, tweens and events. When the
 * tutorial panel has slid away, LevelController raises a photo and announces its count through a
 * static event. CounterScript takes that count, lowers it for each BadTooth treatment, and on the
 * last one either asks for the next photo or starts the end node. LevelController then drops the
 * solved photo and removes it from its lists before drawing another. The photo list and the count
 * list are matched by index, so they must change together.
 */
#include "game/minigames/xray/XRayDifferences.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "game/foundation/PhraseProgress.h"
#include "game/minigames/common/AssetFields.h"
#include "game/minigames/common/Effects.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/BigStar.h"
#include "game/scripting/FocusOnController.h"

namespace Velmora::XRay {

namespace {
constexpr float kOutlineMax = 30.0f;
constexpr float kOutlineMin = 10.0f;
// How much larger than the photo the outline is drawn per unit of its distance.
constexpr float kOutlineScalePerUnit = 0.002f;
// The small star lights this many seconds after the big star is sent towards its slot.
constexpr float kStarDelay = 1.0f;
}  // namespace

// ---- a photo ----

// The pulse never stops by itself: a photo sent away keeps pulsing.
void PhotoController::OutlinePulsation() {
    // The flag is read at every step, so clearing it ends the chain at the next one. A second call
    // while a chain runs would start another and double the pace.
    if (!isPulsation) return;
    // The sign flips after the limit is passed, and the next step lands back inside, so it does
    // not flip twice. With the default step of 1 and a start of 20, the distance climbs to 31,
    // falls to 9 and climbs again.
    if (distance_.x > kOutlineMax || distance_.x < kOutlineMin) _num = -_num;
    Engine::Tweens::DelayedCall(this, kPulseStep, [self = Engine::Ref<PhotoController>(this)] {
        if (self == nullptr) return;
        self->distance_ = self->distance_ + self->_vector * static_cast<float>(self->_num);
        self->ApplyOutline();
        self->OutlinePulsation();
    });
}

// Only x drives the size, evenly in both directions: 20 gives a scale of 1.04, and the default
// pulse runs between 1.018 and 1.062.
void PhotoController::ApplyOutline() {
    Engine::Transform* outline = _outline.Get();
    if (outline == nullptr) return;
    const float scale = 1.0f + distance_.x * kOutlineScalePerUnit;
    outline->SetLocalScale({scale, scale, 1.0f});
}

void PhotoController::PlayEndingEffects() {
    for (const Engine::Ref<BadTooth>& tooth : _badToothList)
        if (BadTooth* t = tooth.Get()) t->PlayEndingStars();
}

void PhotoController::Hide() {
    if (Doable::DoableNode* node = _nodeHide.Get()) node->Do();
}

// ---- a tooth ----

void BadTooth::Awake() { button = Engine::Ref<Engine::Collider2D>(GetEntity().GetComponent<Engine::Collider2D>()); }

// The collider's enabled state doubles as the mark that a difference is still to be found. A tooth
// without a collider can never be tapped.
bool BadTooth::IsInteractable() const {
    const Engine::Collider2D* collider = button.Get();
    return collider != nullptr && collider->IsEnabled();
}

void BadTooth::SetInteractable(bool on) {
    if (Engine::Collider2D* collider = button.Get()) collider->SetEnabled(on);
}

// An original tooth does nothing when tapped.
void BadTooth::OnMouseUpAsButton() {
    if (!isOriginal && IsInteractable()) ToothTreatment();
}

// Marks the tooth and its twin as found, then reports one find. The test for originals and for
// teeth already found is in OnMouseUpAsButton, so a direct caller must do its own.
void BadTooth::ToothTreatment() {
    MiniGames::PlayParticlesAt(_stars.Get(), GetTransform().Position());
    // A negative index, the default, means there is no focus to release.
    if (_index >= 0)
        if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->Unfocus(_index);
    isActive = false;
    if (Engine::Entity* ring = _ring.Get()) ring->SetActive(true);
    if (BadTooth* twin = _cloneBadPart.Get()) twin->CloneToothTreatment();
    SetInteractable(false);
    // Raised last, so that listeners see both teeth already closed to taps.
    OnTreatmentTooth.Invoke();
}

// Raises no event and does not call back to its own twin. That makes a pair count as one find and
// keeps two teeth that link to each other from recursing.
void BadTooth::CloneToothTreatment() {
    isActive = false;
    if (Engine::Entity* ring = _ring.Get()) ring->SetActive(true);
    SetInteractable(false);
}

void BadTooth::PlayEndingStars() {
    if (Engine::ParticleSystem* stars = _endingStars.Get()) stars->Play();
}

// ---- the counter ----

void CounterScript::OnEnable() {
    // Both events are static, so the counter hears any sequencer and any tooth, not just those of
    // its own scene object. OnDisable has to remove the same two bindings.
    LevelController::OnCountBadTeeth += Vorn::SafeEvent<void(int)>::Callback::Bind(this, &CounterScript::StartCounter);
    BadTooth::OnTreatmentTooth += Vorn::SafeEvent<void()>::Callback::Bind(this, &CounterScript::ChangeCounter);
}

void CounterScript::OnDisable() {
    LevelController::OnCountBadTeeth -= Vorn::SafeEvent<void(int)>::Callback::Bind(this, &CounterScript::StartCounter);
    BadTooth::OnTreatmentTooth -= Vorn::SafeEvent<void()>::Callback::Bind(this, &CounterScript::ChangeCounter);
}

// Overwrites what was left of the previous photo's count, so it must run before the new photo's
// first find.
void CounterScript::StartCounter(int count) {
    _numBadPart = count;
    if (Doable::DoableNode* node = m_showPanelNode.Get()) node->Do();
}

// Handles one find: it silences the waiting phrase, praises if allowed, updates the counts, and
// starts the waiting phrase again at the end, also after the last photo.
void CounterScript::ChangeCounter() {
    if (PhraseProgress* back = _phraseBack.Get()) back->StopDQPhrase();
    // Limits the praise to one per kPraisePause. A second find one second after the first is still
    // counted, but without a phrase.
    if (_soundAllow) {
        if (PhraseProgress* praise = _phrase.Get()) praise->PlayDQPhrase();
        _soundAllow = false;
        Engine::Tweens::DelayedCall(
            this, kPraisePause,
            [self = Engine::Ref<CounterScript>(this)] {
                if (self != nullptr) self->_soundAllow = true;
            },
            true);
    }
    // Testing for exactly 1 before the decrement makes a photo count as solved once. From 3, the
    // finds leave 2, 1 and 0, and the third one solves it; any further find goes below zero and
    // does nothing more here.
    const bool solved = _numBadPart == 1;
    --_numBadPart;
    if (solved && !ended_) {
        const bool last = _numberLevels == 1;
        --_numberLevels;
        // The slot is the number of photos left after this one, so stars fill from the end of the
        // list: with three photos, slots 2, 1 and 0. The delayed call gets a copy, because
        // _numberLevels may change before it fires.
        const int slot = _numberLevels;
        Engine::Tweens::DelayedCall(
            this, kStarDelay,
            [self = Engine::Ref<CounterScript>(this), slot] {
                if (self != nullptr) self->ActiveStar(slot);
            },
            true);
        ActiveBigStar(slot);
        if (last) {
            // Keeps later finds from lowering the photo count or starting the end node again.
            ended_ = true;
            if (Doable::ActionNode* end = _endNode.Get()) end->Do();
        } else {
            OnNextLevel.Invoke();
        }
    }
    if (PhraseProgress* back = _phraseBack.Get()) back->StartDQPhrase();
}

void CounterScript::ActiveStar(int slot) {
    // With fewer stars than photos the missing slots are passed over: two stars and three photos
    // give no star for the first photo, at slot 2.
    if (slot < 0 || slot >= static_cast<int>(_starsList.size())) return;
    Engine::Entity* star = _starsList[static_cast<size_t>(slot)].Get();
    if (star == nullptr) return;
    star->SetActive(true);
    MiniGames::PlayParticlesAt(_startParticle.Get(), star->GetTransform().Position());
}

void CounterScript::ActiveBigStar(int slot) {
    BigStar* big = _bigStar.Get();
    if (big == nullptr || slot < 0 || slot >= static_cast<int>(_starsList.size())) return;
    Engine::Entity* target = _starsList[static_cast<size_t>(slot)].Get();
    if (target == nullptr) return;
    // The same big star serves every photo, so it goes back to its starting point before each
    // flight.
    big->GetTransform().SetPosition(kBigStarStart);
    if (Engine::Entity* star = big->_star.Get()) star->GetTransform().SetPosition(kBigStarStart);
    big->ChangeTarget(&target->GetTransform());
    big->MoveBigStar();
}

// ---- the sequencer ----

void LevelController::OnEnable() {
    if (CounterScript* counter = _counterScript.Get()) {
        counter->OnNextLevel.AddListener(Engine::Delegate<void()>::Bind(this, &LevelController::NextLevel));
        // Remembers that the listener was added, so OnDisable removes it only in that case.
        subscribed_ = true;
    }
}

void LevelController::OnDisable() {
    if (CounterScript* counter = _counterScript.Get(); counter != nullptr && subscribed_)
        counter->OnNextLevel.RemoveListener(Engine::Delegate<void()>::Bind(this, &LevelController::NextLevel));
    subscribed_ = false;
    // Stops a pending pause or drop along with the movement, so a disabled sequencer does not
    // bring up another photo. Enabling it again does not resume the chain.
    _tween.Kill();
    _drop.Kill();
}

void LevelController::InitStartScene() { MoveLevelFhoto(); }

// Gives null for an index outside the list as well as for an empty reference, so callers must test
// the result.
PhotoController* LevelController::Current() const {
    if (_num < 0 || static_cast<size_t>(_num) >= _levels.size()) return nullptr;
    return _levels[static_cast<size_t>(_num)].Get();
}

// The photo at `_num` leaves the lists first: at the first call that is the first entry,
// which is never shown.
void LevelController::MoveLevelFhoto() {
    if (static_cast<size_t>(_num) < _levels.size()) _levels.erase(_levels.begin() + _num);
    // Removing the same index from both lists keeps photos and counts paired. From X, A, B, C with
    // counts 0, 3, 4, 5, the first call leaves A, B, C with 3, 4, 5. If B is then drawn, _num is
    // 1, and the next call removes B and its 4.
    if (static_cast<size_t>(_num) < _counterBadsTeeth.size()) _counterBadsTeeth.erase(_counterBadsTeeth.begin() + _num);
    const int count = static_cast<int>(_levels.size());
    // Returning here leaves the counter as it was, since no new count is announced.
    if (count == 0) {
        Engine::Log::Error("The x-ray game has no photo left to show");
        return;
    }
    // The last photo is drawn only when it is the only one left.
    _num = count < 2 ? 0 : Engine::Random::Range(0, count - 1);
    PhotoController* photo = Current();
    if (photo == nullptr) {
        Engine::Log::Error("The x-ray game's photo " + std::to_string(_num) + " is missing");
        return;
    }
    if (Engine::Transform* shown = _levelPosition.Get()) _tween = Engine::Tweens::Move(photo->GetTransform(), shown->Position(), kRise);
    // The flag must be set before the call, which returns at once without it.
    photo->isPulsation = true;
    photo->OutlinePulsation();
    MiniGames::PlayEffect(_movePhotoUpClip);
    if (static_cast<size_t>(_num) >= _counterBadsTeeth.size()) {
        Engine::Log::Error("The x-ray game has no count of differences for photo " + photo->GetEntity().GetName());
        return;
    }
    // CounterScript.StartCounter receives this number, so the counter must be enabled by now to
    // learn the new photo's count.
    OnCountBadTeeth.Invoke(_counterBadsTeeth[static_cast<size_t>(_num)]);
}

// Starts the change of photos. The solved one stays for kSolvedPause while its ending stars play,
// then falls for kDrop, so the next begins to rise about three seconds after the last find.
void LevelController::NextLevel() {
    if (PhotoController* photo = Current()) photo->PlayEndingEffects();
    _tween = Engine::Tweens::DelayedCall(
        this, kSolvedPause,
        [self = Engine::Ref<LevelController>(this)] {
            if (self != nullptr) self->BackMoveLevelFhoto();
        },
        true);
}

// _num still points at the solved photo here. It leaves the lists in MoveLevelFhoto once the drop
// is complete; doing that earlier would make Current return a different photo.
void LevelController::BackMoveLevelFhoto() {
    PhotoController* photo = Current();
    if (photo == nullptr) return;
    MiniGames::PlayEffect(_movePhotoDownClip);
    _drop = Engine::Tweens::Move(photo->GetTransform(), kDropPoint, kDrop).OnComplete([self = Engine::Ref<LevelController>(this)] {
        if (self != nullptr) self->MoveLevelFhoto();
    });
}

void LevelController::HideLevels() {
    if (PhotoController* photo = Current()) photo->Hide();
}

// ---- the tutorial panel ----

void TutorialPanel::StartTutorial() {
    // HideTutorial slides the panel back to this position, so StartTutorial has to run first.
    _posStart = GetTransform().Position();
    MiniGames::PlayEffect(_movePhotoRightClip);
    Engine::Tweens::Move(GetTransform(), _posEnd, kMove);
    // The delay counts from the start of the slide: with 2 seconds of movement and a delay of 4,
    // the hint begins 2 seconds after the panel arrives.
    Engine::Tweens::DelayedCall(this, kHintDelay, [self = Engine::Ref<TutorialPanel>(this)] {
        if (self == nullptr) return;
        if (Doable::ActionNode* node = self->_startTutorialNode.Get()) node->Do();
    });
}

// Sent away once: a second send-off would start the photos again over the one shown.
void TutorialPanel::HideTutorial() {
    if (hidden_) return;
    hidden_ = true;
    // The photos start from the completion callback, so the first one rises when the panel has
    // finished moving.
    Engine::Tweens::Move(GetTransform(), _posStart, kMove).OnComplete([self = Engine::Ref<TutorialPanel>(this)] {
        if (self == nullptr) return;
        if (LevelController* controller = self->_controller.Get()) controller->InitStartScene();
    });
}

// ---- the background switcher ----

void NextBackGround::ChangeBackGround() {
    // Once the points are used up, further calls do nothing.
    if (_nextPositionBackGround.empty() || static_cast<size_t>(_counter) >= _nextPositionBackGround.size()) return;
    Engine::Tweens::Move(GetTransform(), _nextPositionBackGround[static_cast<size_t>(_counter)], 2.0f)
        .OnComplete([self = Engine::Ref<NextBackGround>(this)] {
            if (self == nullptr) return;
            // The counter advances on arrival, so a call during the two-second move aims at the
            // same point again. After the first move it is 1: part 0 is hidden and part 1 shown.
            ++self->_counter;
            self->BadPartMove();
        });
}

void NextBackGround::BadPartMove() {
    if (_badParts.empty()) return;
    const size_t now = static_cast<size_t>(_counter);
    // The caller has just raised the counter, so now is at least 1 and the unsigned subtraction
    // cannot wrap.
    if (now - 1 < _badParts.size())
        if (Engine::Entity* before = _badParts[now - 1].Get()) before->SetActive(false);
    if (now < _badParts.size())
        if (Engine::Entity* next = _badParts[now].Get()) next->SetActive(true);
}

// ---- registration ----

void RegisterXRayDifferences(Engine::TypeRegistry& registry) {
    // Clip members are registered through these read and write pairs with Custom instead of Field.
    auto [readUp, writeUp] = MiniGames::ClipField(&LevelController::_movePhotoUpClip);
    auto [readDown, writeDown] = MiniGames::ClipField(&LevelController::_movePhotoDownClip);
    auto [readRight, writeRight] = MiniGames::ClipField(&TutorialPanel::_movePhotoRightClip);

    // Where a third argument is given, it repeats the member's initialiser in the header, so the
    // two must be changed together. The running distance_ is not registered and starts from its
    // initialiser.
    registry.Component<PhotoController>("PhotoController")
        .Base("Behaviour")
        .Field("_badToothList", &PhotoController::_badToothList)
        .Field("_outline", &PhotoController::_outline)
        .Field("_nodeHide", &PhotoController::_nodeHide)
        .Field("_vector", &PhotoController::_vector)
        .Field("_num", &PhotoController::_num, 1)
        .Field("isPulsation", &PhotoController::isPulsation, false);
    registry.Component<BadTooth>("BadTooth")
        .Base("Behaviour")
        .Field("_stars", &BadTooth::_stars)
        .Field("_ring", &BadTooth::_ring)
        .Field("_endingStars", &BadTooth::_endingStars)
        .Field("_cloneBadPart", &BadTooth::_cloneBadPart)
        .Field("_index", &BadTooth::_index, -1)
        .Field("isOriginal", &BadTooth::isOriginal, true)
        .Field("isActive", &BadTooth::isActive, false);
    registry.Component<CounterScript>("CounterScript")
        .Base("Behaviour")
        .Field("_numberLevels", &CounterScript::_numberLevels, 3)
        .Field("m_showPanelNode", &CounterScript::m_showPanelNode)
        .Field("_endNode", &CounterScript::_endNode)
        .Field("_starsList", &CounterScript::_starsList)
        .Field("_bigStar", &CounterScript::_bigStar)
        .Field("_startParticle", &CounterScript::_startParticle)
        .Field("_phrase", &CounterScript::_phrase)
        .Field("_phraseBack", &CounterScript::_phraseBack)
        .Field("_numBadPart", &CounterScript::_numBadPart, 3)
        .Field("_soundAllow", &CounterScript::_soundAllow, true)
        .Field("OnNextLevel", &CounterScript::OnNextLevel);
    // The current index, the tweens and subscribed_ are left out, as they are run state and not
    // scene data.
    registry.Component<LevelController>("LevelController")
        .Base("Behaviour")
        .Field("_levels", &LevelController::_levels)
        .Field("_counterBadsTeeth", &LevelController::_counterBadsTeeth)
        .Field("_counterScript", &LevelController::_counterScript)
        .Field("_levelPosition", &LevelController::_levelPosition)
        .Custom("_movePhotoUpClip", readUp, writeUp)
        .Custom("_movePhotoDownClip", readDown, writeDown)
        .Method("InitStartScene", &LevelController::InitStartScene)
        .Method("NextLevel", &LevelController::NextLevel)
        .Method("HideLevels", &LevelController::HideLevels);
    registry.Component<TutorialPanel>("TutorialPanel")
        .Base("Behaviour")
        .Field("_posEnd", &TutorialPanel::_posEnd)
        .Field("_startTutorialNode", &TutorialPanel::_startTutorialNode)
        .Field("_controller", &TutorialPanel::_controller)
        .Custom("_movePhotoRightClip", readRight, writeRight)
        .Method("StartTutorial", &TutorialPanel::StartTutorial)
        .Method("HideTutorial", &TutorialPanel::HideTutorial);
    registry.Component<NextBackGround>("NextBackGround")
        .Base("Behaviour")
        .Field("_badParts", &NextBackGround::_badParts)
        .Field("_nextPositionBackGround", &NextBackGround::_nextPositionBackGround)
        .Method("ChangeBackGround", &NextBackGround::ChangeBackGround);
    registry.Component<ButtonNextBackground>("ButtonNextBackground")
        .Base("Behaviour")
        .Method("PressNextButton", &ButtonNextBackground::PressNextButton);
    registry.Component<BadTeethSpawner>("BadTeethSpawner").Base("Behaviour").Field("_badTeeth", &BadTeethSpawner::_badTeeth);
}

}  // namespace Velmora::XRay
