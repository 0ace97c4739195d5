/*
 * Wears dirt down under the brush and the jet, throws loose pieces off the teeth and moves the
 * game on once the brushed areas are clean. A hit on a CleaningBadPart lowers its own health and
 * that of its BadPart area, while a MiniBadPart scores by itself. A finished area first tells
 * ClearTooth, which counts areas down to hide the tooth object, and after a delay raises the event
 * on which BadPartsController checks its whole list. Game over throws off the mini pieces that are
 * left.
 */
#include "game/minigames/brushing/BadParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/AdvancedRandom.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "engine/core/Random.h"
#include "game/minigames/brushing/BrushInstruments.h"
#include "game/minigames/brushing/BrushingScene.h"

namespace Velmora {

namespace {
constexpr int kLaunchedSortingOrder = 17;
constexpr float kCleaningHideDelay = 2.0f;
constexpr float kMiniHideDelay = 2.5f;
const char* const kBrushTag = "Toothbrush";
const char* const kJetTag = "Piston";

// The lambda keeps a Ref to the entity and not the behaviour itself, and tests it when the delay
// ends, as the entity may be gone by then.
void Deactivate(Engine::Behaviour& owner, float delay) {
    Engine::Ref<Engine::Entity> entity(&owner.GetEntity());
    Vorn::DelayedCallHandler::DelayedCall(
        [entity] {
            if (entity != nullptr) entity->SetActive(false);
        },
        delay, true);
}
}  // namespace

void LaunchPiece(Engine::Rigidbody2D* body, float upForce, float externalInterval, float excludedInterval) {
    if (body == nullptr) return;
    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    // The sideways speed is drawn between the two intervals and the upward speed between half and
    // all of upForce; the impulse then adds to it. With upForce 6 and a mass of 1, a piece starts
    // at 3 to 6 and leaves at 6 to 9.
    body->SetVelocity({AdvancedRandom::Range(externalInterval, excludedInterval), Engine::Random::Range(upForce * 0.5f, upForce)});
    body->AddForce({0.0f, upForce * 0.5f}, Engine::ForceMode2D::Impulse);
}

// ---- BadPart ----

void BadPart::DecreaseGarbagHp() {
    // Health may pass below 0: 5 with a hit of 2 goes 3, 1, -1, scoring three times. Later calls
    // score nothing, and completed_ keeps the finish from running twice.
    if (garbageHp > 0) {
        garbageHp -= _hitValue;
        if (ScoreProduct* score = _score.Get()) score->IncreaseScore();
        if (ShakingTransform* shake = _shakeTransform.Get()) shake->Shake();
    }
    if (garbageHp > 0 || completed_) return;
    completed_ = true;
    ActiveStars();
    PlaySound();
    OnDestroyBadPart.Invoke();
    StartRoutine(StartNextInstrument());
}

void BadPart::PlaySound() {
    if (auto* clip = _badPartCompletedClip.Get()) clip->Do();
}

void BadPart::ActiveStars() {
    Engine::ParticleSystem* stars = _stars.Get();
    if (stars == nullptr) return;
    stars->GetTransform().SetPosition(GetTransform().Position());
    stars->GetEntity().SetActive(true);
    stars->Play();
}

// The event names no area, so its listener has to look through its own list again.
Engine::Routine BadPart::StartNextInstrument() {
    co_await Engine::WaitForSeconds{kNextInstrumentDelay};
    OnChangeInstrument.Invoke();
}

// ---- CleaningBadPart ----

void CleaningBadPart::Start() {
    _rigidbody = GetComponent<Engine::Rigidbody2D>();
    _sprite = GetComponent<Engine::SpriteRenderer>();
}

// Runs again for as long as the contact lasts, so holding the tool on a piece keeps wearing it
// down. The piece's type picks the tool that works on it, and only brushing reports an instrument
// state.
void CleaningBadPart::OnTriggerStay2D(Engine::Collider2D& other) {
    if (_type == TypeBadPart::MiniGarbage && other.GetEntity().CompareTag(kJetTag)) Hit();
    if (_type == TypeBadPart::Garbage && other.GetEntity().CompareTag(kBrushTag)) {
        OnChangeInstrumentState.Invoke(_instrumentState);
        Hit();
    }
}

void CleaningBadPart::OnTriggerExit2D(Engine::Collider2D&) { OnChangeInstrumentState.Invoke(InstrumentState::DefaultPosition); }

// A health that is not a multiple of the hit still flies off, at the first step past 0.
void CleaningBadPart::Hit() {
    if (_health <= 0) return;
    _health -= _hitValue;
    // The area takes off its own hit value, not the piece's. A piece with health 3 and a hit of 2
    // tells its area twice, the second time just before it flies off.
    if (BadPart* area = _badPart.Get()) area->DecreaseGarbagHp();
    if (_health <= 0) MoveBadPart();
}

void CleaningBadPart::MoveBadPart() {
    if (launched_) return;
    launched_ = true;
    if (Engine::SpriteRenderer* sprite = _sprite.Get()) sprite->SetSortingOrder(kLaunchedSortingOrder);
    // With no type left, further contacts match neither tool while the piece is in flight.
    _type = TypeBadPart::none;
    LaunchPiece(_rigidbody.Get(), _upForce, _externalInterval, _excludediInterval);
    HideBadPart();
}

void CleaningBadPart::HideBadPart() { Deactivate(*this, kCleaningHideDelay); }

// ---- MiniBadPart ----

void MiniBadPart::Start() {
    Listen(true);
    _rigidbody = GetComponent<Engine::Rigidbody2D>();
    _collider = GetComponent<Engine::Collider2D>();
}

void MiniBadPart::OnDisable() { Listen(false); }

void MiniBadPart::Listen(bool on) {
    ScoreProduct* score = _score.Get();
    if (score == nullptr) return;
    const auto handler = Engine::Event<>::Handler::Bind(this, &MiniBadPart::MoveBadPart);
    // Removing first keeps a single subscription however often this is called with true.
    score->OnGameOver.Remove(handler);
    if (on) score->OnGameOver.Add(handler);
}

void MiniBadPart::OnTriggerStay2D(Engine::Collider2D& other) {
    if (_type != TypeBadPart::MiniGarbage || !other.GetEntity().CompareTag(kJetTag) || health <= 0) return;
    health -= _hitValue;
    if (ScoreProduct* score = _score.Get()) score->IncreaseScore();
    if (ShakingTransform* shake = _shakeTransform.Get()) shake->Shake();
    if (health <= 0) MoveBadPart();
}

// Also every piece still on a tooth when the game is over; a piece flies off once.
void MiniBadPart::MoveBadPart() {
    if (launched_) return;
    launched_ = true;
    // Switched off before the launch so that the flying piece makes no more contacts.
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    _type = TypeBadPart::none;
    LaunchPiece(_rigidbody.Get(), _upForce, _externalInterval, _excludediInterval);
    if (_badPartUnActiveClip) Vorn::AudioController::PlaySound(_badPartUnActiveClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    Deactivate(*this, kMiniHideDelay);
}

// ---- BadPartsController ----

void BadPartsController::OnEnable() {
    BadPart::OnChangeInstrument += Vorn::SafeEvent<void()>::Callback::Bind(this, &BadPartsController::ChangeInstrument);
}

void BadPartsController::OnDisable() {
    // The event belongs to the class, not to one area, so it outlives this controller and must
    // drop the binding here.
    BadPart::OnChangeInstrument -= Vorn::SafeEvent<void()>::Callback::Bind(this, &BadPartsController::ChangeInstrument);
}

void BadPartsController::InitScene() {
    if (DandruffCameraFocus* focus = _cameraFocus.Get()) focus->FocusToNextTooth({-0.25f, 0.3f, 0.0f});
}

void BadPartsController::ChangeInstrument() {
    size_t clean = 0;
    for (const auto& area : _badPartList)
        if (area != nullptr && area->garbageHp <= 0) ++clean;
    // _isActive lets the switch happen once. If the last two areas finish within the same delay,
    // both events arrive with all areas clean, and the second would change the instrument again.
    if (clean != _badPartList.size() || _isActive) return;
    _isActive = true;
    if (ElectricToothbrush* brush = _toothBrush.Get()) brush->ChangeInstrument();
    if (PhraseProgress* phrases = _phraseProgress.Get()) phrases->StartDQPhrase();
    // Set only at the switch, so hits made before it still score by the earlier step.
    if (ScoreProduct* score = _score.Get()) score->numIncreaseScore = kSprayStep;
    if (DandruffCameraFocus* focus = _cameraFocus.Get()) focus->UnFocuToMouth();
}

// ---- ClearTooth ----

void ClearTooth::OnEnable() {
    Listen(true);
    // The countdown starts over from the full list each time the component is enabled.
    _countTeeth = static_cast<int>(_listBadParts.size());
}

void ClearTooth::OnDisable() { Listen(false); }

void ClearTooth::Listen(bool on) {
    const auto handler = Engine::Event<>::Handler::Bind(this, &ClearTooth::CheckCleanlinessTooth);
    for (const auto& area : _listBadParts) {
        if (area == nullptr) continue;
        area->OnDestroyBadPart.Remove(handler);
        if (on) area->OnDestroyBadPart.Add(handler);
    }
}

void ClearTooth::CheckCleanlinessTooth() {
    // Compares the count before the decrement: with three areas it reads 3, 2, 1, and the third
    // hides the tooth. An area reports its end once, so none is counted twice.
    const int before = _countTeeth--;
    if (before == 1)
        if (Engine::Entity* tooth = _tooth.Get()) tooth->SetActive(false);
}

}  // namespace Velmora
