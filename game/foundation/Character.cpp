/*
 * Walks a character to points in the scene, with facing, scale, animation and a looping step
 * sound. The Walk forms end in StartWalk, which sets a new target and drops the queue, while
 * WalkAddQueue appends a leg. Update does the moving while walkNow is set: on reaching the target
 * it takes the next queued leg, or stops when none is left. WalkStop ends a walk early and sets
 * the facing.
 */
#include "game/foundation/Character.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/media/AudioController.h"

using Engine::Vector2;
using Engine::Vector3;

void Character::Awake() {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    defaultPlayerSize = GetTransform().LocalScale();
    targetPlayerSize = DefaultScale2D();
}

const char* Character::WalkAnimName(WalkAnimType type) {
    return type == WalkAnimType::WalkSuitcase ? "WalkSuitcase" : "WalkSimple";
}

Vector2 Character::Position2D() const {
    const Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

Vector2 Character::Scale2D() const {
    const Vector3 s = GetTransform().LocalScale();
    return {s.x, s.y};
}

void Character::SetIdleType(IdleType type) {
    if (anim) anim->SetInteger("IdleType", static_cast<int>(type));
}

Character& Character::SetWalkAnimType(WalkAnimType type) {
    currentWalkAnimType = type;
    return *this;
}

// Leaves the output untouched on failure, so callers must test the result. The position is read
// once, and a point that moves later is not followed.
bool Character::FindPoint(const std::string& pointName, Vector2& at) const {
    const Engine::Entity* point = Engine::Entity::Find(pointName);
    if (!point) {
        Engine::Log::Warning("Character '" + GetEntity().GetName() + "': no scene object named '" + pointName +
                             "' to walk to");
        return false;
    }
    const Vector3 p = point->GetTransform().Position();
    at = {p.x, p.y};
    return true;
}

void Character::StartWalk(Vector2 target, Vector2 scale) {
    targetPosition = target;
    targetPlayerSize = scale;
    list_WalkQueue.clear();
    // Must follow the assignment of targetPosition, which it reads to choose the side.
    AutoSetDirection();
    walkNow = true;
}

void Character::Walk(const std::string& pointName) {
    Vector2 at;
    // Passes the current scale as the target, so this form keeps the character's size; the forms
    // taking coordinates or distances head for the default scale.
    if (FindPoint(pointName, at)) StartWalk(at, Scale2D());
}

void Character::Walk(const std::string& pointName, float targetScale) {
    Vector2 at;
    if (!FindPoint(pointName, at)) return;
    distanseForScale = (at - Position2D()).Magnitude();
    StartWalk(at, DefaultScale2D() * targetScale);
}

void Character::Walk(Vector2 target) { StartWalk(target, DefaultScale2D()); }
void Character::Walk(float xDistance) { StartWalk(Position2D() + Vector2(xDistance, 0), DefaultScale2D()); }
void Character::Walk(float xDistance, float yDistance) {
    StartWalk(Position2D() + Vector2(xDistance, yDistance), DefaultScale2D());
}

void Character::WalkAddQueue(const std::string& pointName) { WalkAddQueue(pointName, 1.0f); }

void Character::WalkAddQueue(const std::string& pointName, float targetScale) {
    Vector2 at;
    if (!FindPoint(pointName, at)) return;
    list_WalkQueue.push_back({at, pointName, DefaultScale2D() * targetScale});
    targetPlayerSize = DefaultScale2D() * targetScale;
    // If the character is idle at its last target, the next Update finds it already there and
    // takes this entry from the queue straight away.
    walkNow = true;
}

void Character::AutoSetDirection() {
    // An equal x counts as left, so a purely vertical walk turns the character to 180 degrees.
    const float yaw = targetPosition.x > GetTransform().Position().x ? 0.0f : 180.0f;
    const Vector3 euler = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({euler.x, yaw, euler.z});
}

void Character::StopSteps() {
    if (m_steps.IsLive()) m_steps.Stop(0.0f);
    // Clearing the handle lets the next walk start a fresh loop in Update.
    m_steps = {};
}

void Character::WalkStop(WalkDirection direction) {
    const Vector3 euler = GetTransform().EulerAngles();
    float yaw = 0.0f;
    switch (direction) {
        case WalkDirection::left: yaw = 180.0f; break;
        case WalkDirection::right: yaw = 0.0f; break;
        // A yaw strictly between 90 and 270 counts as facing left, so a rounded angle such as
        // 179.99 still flips to 0, while 0 flips to 180.
        case WalkDirection::inverse: yaw = std::abs(euler.y - 180.0f) < 90.0f ? 0.0f : 180.0f; break;
    }
    GetTransform().SetEulerAngles({euler.x, yaw, euler.z});
    // The target and queue are kept: a later WalkAddQueue resumes the interrupted route, whereas
    // Walk replaces it.
    walkNow = false;
    if (anim) anim->SetBool(WalkAnimName(currentWalkAnimType), false);
    StopSteps();
}

void Character::Update() {
    if (!walkNow) return;
    const float dt = Engine::Time::DeltaTime();
    if (Engine::Animator* animator = anim.Get()) {
        animator->SetBool("Walk", true);
        animator->SetBool("ActionLoop", true);
        animator->SetInteger("ActionType", static_cast<int>(currentWalkAnimType));
    }
    // Starts the loop only when none is live, since this code runs on every frame of a walk.
    if (!m_steps.IsLive()) {
        const std::vector<std::string> names(stepsSound.begin(), stepsSound.end());
        m_steps = Vorn::AudioController::Play(names).Group(static_cast<int>(Vorn::StreamGroup::FX)).Loop(true).AllowDuplicate(false).Start();
    }
    const Vector2 moved = Vector2::MoveTowards(Position2D(), targetPosition, walkSpeed * dt);
    GetTransform().SetPosition({moved.x, moved.y, 0.0f});
    // The scale moves by 1 / distanseForScale per second: a distance of 4 gives 0.25 a second, so
    // a change of 0.5 along one axis takes 2 seconds whatever the walk speed. A distance of 0
    // applies the target scale at once.
    const Vector2 scale = distanseForScale > 0.0f ? Vector2::MoveTowards(Scale2D(), targetPlayerSize, dt / distanseForScale)
                                                  : targetPlayerSize;
    GetTransform().SetLocalScale({scale.x, scale.y, GetTransform().LocalScale().z});
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (moved.x != targetPosition.x || moved.y != targetPosition.y) return;
    if (list_WalkQueue.empty()) {
        walkNow = false;
        if (Engine::Animator* animator = anim.Get()) {
            animator->SetBool("Walk", false);
            animator->SetBool("ActionLoop", false);
        }
        StopSteps();
        return;
    }
    // The entry is copied out before the erase destroys it. Movement along the new leg begins with
    // the next Update, so at most one leg is finished per frame.
    targetPosition = list_WalkQueue.front().targetPosition;
    targetPlayerSize = list_WalkQueue.front().targetScale;
    list_WalkQueue.erase(list_WalkQueue.begin());
    AutoSetDirection();
}
