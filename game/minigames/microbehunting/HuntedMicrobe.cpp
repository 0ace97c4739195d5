/*
 * Drives a microbe that flees from a hunter and can be captured. A timed routine measures the
 * distance and sets _isOnSaveDistance, a second one sets _isRunStateComplete after a delay, and
 * Update reads both flags to choose between standing and fleeing. Movement goes through the move
 * module, which is given a direction and supplies the speed. Capture switches the simulation off,
 * and CaptureComplete later hands out the drop and the events. Init has to run first, because
 * Update does nothing without a hunter and a microbe.
 */
#include "game/minigames/microbehunting/HuntedMicrobe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingMotion.h"

namespace Tamsel::MicrobeHunting {

namespace {
constexpr float kPi = 3.14159265358979f;

Engine::Vector2 Flat(const Engine::Vector3& v) { return {v.x, v.y}; }

// Positive degrees turn anticlockwise: (1, 0) by 90 becomes (0, 1).
Engine::Vector2 Turn(Engine::Vector2 v, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
}  // namespace

// ---------------------------------------------------------------- microbe

void Microbe::Init(Hunter* hunter) {
    _hunter = Engine::Ref<Hunter>(hunter);
    if (MicrobeAI* ai = _ai.Get()) {
        // The references must be in place before Init starts the distance routine that reads them.
        ai->SetMicrobe(this, hunter);
        ai->Init();
    }
    if (MicrobeSceneMoveModule* move = _moveModule.Get()) move->Stop();
}

void Microbe::Capture() {
    _isCaptured = true;
    if (MicrobeAI* ai = _ai.Get()) ai->IsSimulated = false;
    if (MicrobeSceneMoveModule* move = _moveModule.Get()) move->Stop();
}

void Microbe::CaptureComplete() {
    // Drop and events happen once, however often the arrival is reported.
    if (_completed) return;
    _completed = true;
    // Set here too, since this may be called without a preceding Capture.
    _isCaptured = true;
    if (DropModule* drop = _dropModule.Get()) drop->Drop();
    OnCaptureComplete.Invoke();
    OnCapture.Invoke(this);
    const float fall = _animation != nullptr ? _animation->FallAnimation() : 0.0f;
    // The last event comes halfway through the fall: a fall of 1.2 s gives a wait of 0.6 s, and no
    // animation module gives none.
    Engine::Tweens::DelayedCall(this, fall / 2.0f, [this] { OnCaptureAnimationComplete.Invoke(); }, true);
}

void Microbe::TargetCircle(bool shown) {
    if (Engine::Entity* circle = _targetCircle.Get()) circle->SetActive(shown);
}

// ---------------------------------------------------------------- AI

void MicrobeAI::SetMicrobe(Microbe* microbe, Hunter* hunter) {
    _microbe = Engine::Ref<Microbe>(microbe);
    _hunter = Engine::Ref<Hunter>(hunter);
}

void MicrobeAI::Init() {
    IsSimulated = true;
    // Not calm yet, although both other flags say safe, so that the first Update passes through
    // CalmState and stops the microbe.
    _isCalm = false;
    _isOnSaveDistance = true;
    _isRunStateComplete = true;
    // A repeated Init replaces the running routine; otherwise two would write the same flag.
    if (_chekDistanceRoutine) StopRoutine(_chekDistanceRoutine);
    _chekDistanceRoutine = StartRoutine(CheckDistanceRoutine());
}

bool MicrobeAI::CheckDistance() const {
    const Hunter* hunter = _hunter.Get();
    const Microbe* microbe = _microbe.Get();
    if (hunter == nullptr || microbe == nullptr || hunter->MoveModule() == nullptr) return true;
    const Engine::Vector2 self = microbe->MoveModule() ? Flat(microbe->MoveModule()->GetCurPosition())
                                                       : Flat(microbe->GetTransform().Position());
    // The limit itself counts as safe: with a distance of 3, a hunter at 3.0 is ignored and one at
    // 2.9 is noticed.
    return (Flat(hunter->MoveModule()->GetCurPosition()) - self).Magnitude() >= _saveDistance;
}

Engine::Routine MicrobeAI::CheckDistanceRoutine() {
    for (;;) {
        // Waiting comes first, so a hunter already close at Init is noticed one cooldown later,
        // 0.2 s by default.
        co_await Engine::WaitForSeconds{_checkDistanceCooldown};
        const bool safe = CheckDistance();
        // Only the change from danger to safety starts the countdown; starting it on every safe
        // check would keep pushing the end of the flight back.
        if (safe && !_isOnSaveDistance) {
            if (_runStateCompleteRoutine) StopRoutine(_runStateCompleteRoutine);
            _runStateCompleteRoutine = StartRoutine(RunStateCompleteRoutine());
        }
        if (_isOnSaveDistance && !safe) {
            OnSeeHunter.Invoke();
            const float reaction = _animation != nullptr ? _animation->HunterReactionAnimation() : 0.0f;
            // _isOnSaveDistance is still true during this wait, which holds the microbe in place
            // until the fright animation is over.
            if (reaction > 0.0f) co_await Engine::WaitForSeconds{reaction};
        }
        // Uses the result from before the reaction, so a hunter who retreats meanwhile still sets
        // off the flight; the next check notices the retreat.
        _isOnSaveDistance = safe;
        if (_microbe == nullptr || _microbe->IsCaptured()) co_return;
    }
}

Engine::Routine MicrobeAI::RunStateCompleteRoutine() {
    co_await Engine::WaitForSeconds{_runStateCompleteDelay};
    _isRunStateComplete = true;
}

void MicrobeAI::Update() {
    Microbe* microbe = _microbe.Get();
    if (_hunter == nullptr || microbe == nullptr || !IsSimulated) return;
    MicrobeSceneMoveModule* move = microbe->MoveModule();
    if (move == nullptr) return;
    // Distance alone is not enough: after a flight the countdown must also have finished before
    // the microbe settles.
    if (_isOnSaveDistance && _isRunStateComplete) {
        CalmState();
        return;
    }
    const Engine::Vector2 dir = Flat(move->GetCurDir());
    // Restores the course when something else, such as a collision, has altered the velocity. The
    // limit is a squared length, so a difference of about 0.00001 already triggers it.
    if ((move->GetVelocity() - dir * move->Speed()).SqrMagnitude() >= 1e-10f) move->Move(dir);
    Engine::Vector2 normal;
    if (ScunObstacle(normal)) ChangeDirection(BounceDirection(Flat(move->GetCurDir()), normal));
    // Comes after the obstacle check, so on the first fleeing frame the direction away from the
    // hunter wins; an obstacle on that course is handled from the next Update on.
    if (_isCalm) RunState();
}

void MicrobeAI::CalmState() {
    // Update calls this every frame while it is safe; only the first call stops the movement.
    if (_isCalm) return;
    _isCalm = true;
    if (_runStateCompleteRoutine) StopRoutine(_runStateCompleteRoutine);
    if (Microbe* microbe = _microbe.Get())
        if (MicrobeSceneMoveModule* move = microbe->MoveModule()) move->Stop();
}

void MicrobeAI::RunState() {
    _isCalm = false;
    if (_runStateCompleteRoutine) StopRoutine(_runStateCompleteRoutine);
    // Keeps the microbe running even if the hunter is out of range again at the next check, until
    // the countdown sets it back.
    _isRunStateComplete = false;
    if (Microbe* microbe = _microbe.Get())
        if (MicrobeSceneMoveModule* move = microbe->MoveModule()) move->Move(GetDirFromHunter());
}

Engine::Vector2 MicrobeAI::GetDirFromHunter() const {
    const Microbe* microbe = _microbe.Get();
    const Hunter* hunter = _hunter.Get();
    if (microbe == nullptr || hunter == nullptr || hunter->MoveModule() == nullptr || microbe->MoveModule() == nullptr)
        return {};
    return (Flat(microbe->MoveModule()->GetCurPosition()) - Flat(hunter->MoveModule()->GetCurPosition())).Normalized();
}

bool MicrobeAI::ScunObstacle(Engine::Vector2& normal) const {
    const Microbe* microbe = _microbe.Get();
    if (microbe == nullptr || microbe->MoveModule() == nullptr) return false;
    const Engine::Vector2 dir = Flat(microbe->MoveModule()->GetCurDir());
    // A ray needs a direction and a length; a microbe without a heading sees no obstacle.
    if (dir.SqrMagnitude() < 1e-12f || _overcomeDistance <= 0.0f) return false;
    const Engine::Entity* from = _checkPoint.Get();
    const Engine::Vector2 origin = Flat(from ? from->GetTransform().Position() : microbe->GetTransform().Position());
    // All hits are searched because the ray may first meet colliders that are not obstacles. The
    // normal is written only when true is returned.
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(origin, dir, _overcomeDistance)) {
        const Engine::Entity* entity = hit.GetEntity();
        if (entity && entity->GetComponent<MicrobeHuntingObstacle>()) {
            normal = hit.normal;
            return true;
        }
    }
    return false;
}

bool MicrobeAI::CheckAngle(Engine::Vector2 old, Engine::Vector2 next) {
    const Engine::Vector2 back{-old.x, -old.y};
    const float lengths = back.Magnitude() * next.Magnitude();
    // A zero vector has no angle; counting it as straight back avoids dividing by zero.
    if (lengths < 1e-15f) return true;
    // Rounding can carry the cosine slightly past 1, where acos would return NaN.
    const float cosine = std::clamp((back.x * next.x + back.y * next.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / kPi < 45.0f;
}

Engine::Vector2 MicrobeAI::BounceDirection(Engine::Vector2 dir, Engine::Vector2 normal) const {
    const float d = dir.x * normal.x + dir.y * normal.y;
    // Mirrors the direction at the surface: (0.6, -0.8) on a floor with normal (0, 1) gives d =
    // -0.8 and becomes (0.6, 0.8).
    Engine::Vector2 next{dir.x - 2.0f * d * normal.x, dir.y - 2.0f * d * normal.y};
    // A nearly head-on hit would send the microbe back the way it came. For (1, 0) against normal
    // (-1, 0) the mirror is (-1, 0); it is negated and turned by 60 degrees to about (0.5, 0.87).
    // If the ray still hits that surface on the next Update, the mirror gives (-0.5, 0.87), which
    // is kept.
    if (CheckAngle(dir, next)) next = Turn({-next.x, -next.y}, _minOvercomeAngle);
    return next;
}

void MicrobeAI::ChangeDirection(Engine::Vector2 dir) {
    if (Microbe* microbe = _microbe.Get())
        if (MicrobeSceneMoveModule* move = microbe->MoveModule()) move->Move(dir.Normalized());
}

}  // namespace Tamsel::MicrobeHunting
