/*
 * Moves passers-by and static obstacles across the screen and turns trigger contacts into lane
 * changes, examinations and door movements. A passer-by on crutches enters through StartToCrutch
 * as a child of a door, walks to its lane and then returns to its first parent; the other types
 * are free to move once started. UnderCheck keeps CurrentLine in step with the lane lines being
 * crossed, and the other triggers compare that number before they act. A passer-by that reaches
 * the left border is handed back to Corridor and reset for its next activation.
 */
#include "game/hub/corridor/CorridorObstacles.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "game/foundation/LayerElement.h"
#include "game/hub/corridor/CorridorHero.h"

namespace {

// Positive speed goes left, negative goes right: speed 4 over a 0.02 s frame lowers x by 0.08.
void MoveLeft(Engine::Behaviour& self, Engine::Rigidbody2D* body, float speed) {
    Engine::Transform& t = self.GetTransform();
    Engine::Vector3 at = t.Position();
    at.x -= speed * Engine::Time::DeltaTime();
    t.SetPosition(at);
    (void)body;  // the world takes up the moved transform at its next step
}

}  // namespace

// ---------------------------------------------------------------- passer-by

void Obstacle::Awake() {
    isRewiewed = true;
    GameManager = Corridor::Instance;
    startParent = GetEntity().GetParent();
    rigidBody = GetEntity().GetComponent<Engine::Rigidbody2D>();
}

// Keeps the placed position for Reset and adds the 40 sorting points once, as Start does not run
// again on reuse. A crutch walker is not released here; StartToCrutch does that after it has left
// the door.
void Obstacle::Start() {
    if (GameManager == nullptr) GameManager = Corridor::Instance;
    if (GameManager) leftBorder = GameManager->LeftBorder;
    const Engine::Vector3 at = GetTransform().Position();
    startPosition = {at.x, at.y};
    if (type == ObsType::Crutch) AddPointsToOrderLayer(40);
    else canMove = true;
    started_ = true;
}

void Obstacle::OnEnable() {
    if (GameManager == nullptr) GameManager = Corridor::Instance;
    if (type == ObsType::Crutch) {
        canMove = false;
    } else {
        isFacingRight = Engine::Random::Range(0, 2) == 1;
        ChooseSpeedAndDirection();
        // On the first activation Start has not run yet, so moving waits until it has read the
        // border and the start position. On reuse there is no second Start, and the release
        // happens here.
        if (started_) canMove = true;
    }
    isRewiewed = false;
    isColideWithHearing = false;
    if (GameManager && GameManager->stopScrollingNow()) SetNonRelativeSpeed();
    else SetRelativeSpeed();
}

// A leftover count would make OnTriggerEnter2D take the next real contact for a second collider of
// the same pair and ignore it.
void Obstacle::OnDisable() { touching_.clear(); }

void Obstacle::Face(bool right) {
    GetTransform().SetEulerAngles(right ? Engine::Vector3{0, 0, 0} : Engine::Vector3{0, 180, 0});
}

void Obstacle::ChooseSpeedAndDirection() {
    Face(isFacingRight);
    SetRelativeSpeed();
}

// Screen speed while the floor scrolls: with the floor at 3 and speed 1, walking left gives 4 and
// walking right gives 2, which still drifts left. Only a speed above the floor's carries a walker
// to the right.
void Obstacle::SetRelativeSpeed() {
    const float floor = GameManager ? GameManager->ScrollingSpeed : 0.0f;
    speedTemp = isFacingRight ? floor - speed : floor + speed;
}

void Obstacle::SetNonRelativeSpeed() { speedTemp = isFacingRight ? -std::fabs(speed) : speed; }

// ChooseSpeedAndDirection sets the speed for a scrolling floor in any case, so the one for a
// standing floor has to be put back after it.
void Obstacle::Turn() {
    isFacingRight = !isFacingRight;
    ChooseSpeedAndDirection();
    if (GameManager && !GameManager->IsRelativeSpeed) SetNonRelativeSpeed();
}

void Obstacle::Update() {
    if (!canMove) return;
    MoveLeft(*this, rigidBody.Get(), speedTemp);
    if (GetTransform().Position().x <= leftBorder) {
        if (type == ObsType::Crutch) Engine::Tweens::Kill(&GetTransform());
        if (GameManager) GameManager->RemoveObstacle(this);
        else GetEntity().SetActive(false);
        Reset();
    }
}

// A crutch walker may still hang on a door here and would keep moving with it if it were not given
// back to its first parent.
void Obstacle::Reset() {
    if (type == ObsType::Crutch && startParent && GetEntity().GetParent() != startParent.Get())
        GetEntity().SetParent(startParent.Get(), true);
    isGoingToLine = false;
    GetTransform().SetPosition({startPosition.x, startPosition.y, 0.0f});
}

float Obstacle::LaneY(int lane) const {
    if (lane < 0 || static_cast<size_t>(lane) >= StartYCoordinates.size()) return GetTransform().Position().y;
    return StartYCoordinates[static_cast<size_t>(lane)];
}

void Obstacle::ResetPosition() {
    Engine::Vector3 local = GetTransform().LocalPosition();
    local.y = LaneY(CurrentLine);
    GetTransform().SetLocalPosition(local);
}

// Lanes 1 and 3 both lead to 2, and 2 leads to 1, so this never sends a walker up to lane 3. Other
// lane numbers stay as they are.
void Obstacle::ChangeLine() {
    if (CurrentLine == 1 || CurrentLine == 3) CurrentLine = 2;
    else if (CurrentLine == 2) CurrentLine = 1;
    Engine::Tweens::LocalMoveY(GetTransform(), LaneY(CurrentLine), 0.5f);
}

void Obstacle::SetNewLine(int lane) {
    CurrentLine = lane;
    Engine::Tweens::MoveY(GetTransform(), LaneY(lane), 0.5f);
}

// Adds to each renderer's own order, so the layering among the children is kept and a negative
// call undoes an earlier one.
void Obstacle::AddPointsToOrderLayer(int points) {
    for (Engine::Renderer* renderer : GetEntity().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->SortingOrder() + points);
}

// The walker needs about 1.4 s before it moves by itself: 0.38 s of waiting, then 1 s of stepping
// out. As a child of the door it is carried along with it meanwhile.
Engine::Routine Obstacle::StartToCrutch() {
    GetEntity().SetActive(true);
    // DoorState opens a door only for a crutch walker with this flag set, so it is raised before
    // the move to the door.
    isGoingToLine = true;
    Engine::Transform* door = tempExitPosition.Get();
    if (door) {
        const Engine::Vector3 at = door->Position();
        GetTransform().SetPosition({at.x - 0.7f, at.y + 0.4f, 0.0f});
        GetEntity().SetParent(&door->GetEntity(), true);
    }
    co_await Engine::WaitForSeconds{0.38f};
    Engine::Tweens::LocalMove(GetTransform(), {-0.787f, -0.5f, 0.0f}, 1.0f);
    Dovrel::LayerElement* layer = GetEntity().GetComponentInChildren<Dovrel::LayerElement>(true);
    if (layer) layer->SetSortLayer(1);
    Engine::Tweens::LocalMoveX(GetTransform(), -1.33f, 1.0f).OnComplete([this, layer] {
        if (layer) layer->SetSortLayer(0);
        isFacingRight = Engine::Random::Range(0, 2) == 1;
        ChooseSpeedAndDirection();
        if (GameManager && !GameManager->IsRelativeSpeed) SetNonRelativeSpeed();
        canMove = true;
        Crutching();
    });
}

// The lane is read once, at the start: lane 0 takes 7 s, lane 1 takes 6 s, lane 2 takes 3 s and a
// lane outside the table 0 s. tempLinePosition must hold the target's world y by then.
void Obstacle::Crutching() {
    static constexpr float kTimes[] = {7.0f, 6.0f, 3.0f};
    const float seconds = CurrentLine >= 0 && CurrentLine <= 2 ? kTimes[CurrentLine] : 0.0f;
    Engine::Tweens::MoveY(GetTransform(), tempLinePosition, seconds).OnComplete([this] {
        isGoingToLine = false;
        if (startParent) GetEntity().SetParent(startParent.Get(), true);
    });
}

// The walk tween is dropped, so the work of its completion is done here: the flag is cleared and
// the walker goes back to its first parent.
void Obstacle::StopCrutching() {
    isGoingToLine = false;
    Engine::Tweens::Kill(&GetTransform());
    isLowerDown = true;
    if (startParent && GetEntity().GetParent() != startParent.Get()) GetEntity().SetParent(startParent.Get(), true);
}

void Obstacle::SetAnimatorsHearing(bool on) {
    for (Engine::Animator* animator : GetEntity().GetComponentsInChildren<Engine::Animator>(true))
        animator->SetBool("IsHearing", on);
}

void Obstacle::StartHearing() {
    isFacingRight = false;
    Face(false);
    canMove = false;
    SetAnimatorsHearing(true);
    MimsysControllerCorridor* hero = MimsysControllerCorridor::Instance;
    if (hero == nullptr) return;
    Engine::Transform* spot = type == ObsType::Crutch     ? hero->hearingPos.Get()
                              : type == ObsType::WithNurse ? hero->hearingPosKatalka.Get()
                                                           : hero->hearingPoskoleso.Get();
    if (spot) GetTransform().SetPosition(spot->Position());
}

// isRewiewed stays set, so the same passer-by is not examined again before its next activation.
void Obstacle::EndHearing() {
    isUnderRewiew = false;
    canMove = true;
    if (MimsysControllerCorridor* hero = MimsysControllerCorridor::Instance)
        hero->GetTransform().SetEulerAngles({0, 180, 0});
    SetAnimatorsHearing(false);
}

Obstacle* Obstacle::OtherOf(Engine::Collider2D& other) const {
    if (!other.GetEntity().CompareTag("Obstacle")) return nullptr;
    Obstacle* obstacle = other.GetEntity().GetComponentInParent<Obstacle>();
    return obstacle == this ? nullptr : obstacle;
}

// touching_ counts colliders per partner, so two colliders of one passer-by raise it to 2 but act
// once. In the same lane this obstacle reports itself to the corridor, unless either is being
// examined. In different lanes, one on its way from the door turns the other around and is raised
// in the sorting order until they part.
void Obstacle::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (Obstacle* o = OtherOf(other)) {
        if (touching_[o]++ > 0) return;  // this pair already touches through another collider
        if (o->CurrentLine == CurrentLine) {
            if (!o->isUnderRewiew && !isUnderRewiew && GameManager) GameManager->WeAreMeeting(this);
        } else if (isGoingToLine && !o->isUnderRewiew) {
            o->Turn();
            if (!isReordered) {
                isReordered = true;
                currentCrossObstacle = o->GetEntity().GetName();
                AddPointsToOrderLayer(25);
            }
        }
        return;
    }
    // A walker already in lane 3 steps down to lane 2 at a door; one still coming out is left
    // alone.
    if (other.GetEntity().CompareTag("Door") && !isGoingToLine && CurrentLine == 3) ChangeLine();
}

void Obstacle::OnTriggerStay2D(Engine::Collider2D& other) {
    Obstacle* o = OtherOf(other);
    if (o && o->CurrentLine == CurrentLine && o->isUnderRewiew && !isColideWithHearing) {
        // Stay repeats for as long as the two overlap; the flag allows one sidestep per
        // activation.
        isColideWithHearing = true;
        ChangeLine();
    }
}

void Obstacle::OnTriggerExit2D(Engine::Collider2D& other) {
    Obstacle* o = OtherOf(other);
    if (o == nullptr) return;
    auto it = touching_.find(o);
    if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
    // The 25 points are taken back only when the last collider of the partner that caused them has
    // left.
    if (touching_.count(o) == 0 && isReordered && o->GetEntity().GetName() == currentCrossObstacle) {
        isReordered = false;
        currentCrossObstacle.clear();
        AddPointsToOrderLayer(-25);
    }
}

// ---------------------------------------------------------------- static obstacle

void StaticObstacle::Awake() {
    spriteRenderer = GetEntity().GetComponentInChildren<Engine::SpriteRenderer>(true);
    rigidBody = GetEntity().GetComponent<Engine::Rigidbody2D>();
}

void StaticObstacle::Start() {
    if (Corridor* corridor = Corridor::Instance) {
        leftBorder = corridor->LeftBorder;
        speed = corridor->ScrollingSpeed;
    }
}

void StaticObstacle::Update() {
    if (canMove) {
        MoveLeft(*this, rigidBody.Get(), speed);
        if (GetTransform().Position().x <= leftBorder) {
            // Cleared so that the removal is requested once; it has to be set again before the
            // obstacle can slide in anew.
            canMove = false;
            if (Corridor* corridor = Corridor::Instance) corridor->RemoveStaticObstacle(&GetEntity());
        }
    }
    isVisible = GetTransform().Position().x < 12.0f;
}

// With SpawningX at 11, x becomes 10 when isStatic is set and 11 otherwise. A lane without a
// coordinate keeps the present local y.
void StaticObstacle::SetPosition(int lane, bool isStatic) {
    Corridor* corridor = Corridor::Instance;
    const float x = corridor ? corridor->SpawningX - (isStatic ? 1.0f : 0.0f) : 0.0f;
    const float y = lane >= 0 && static_cast<size_t>(lane) < StartYCoordinates.size()
                        ? StartYCoordinates[static_cast<size_t>(lane)]
                        : GetTransform().LocalPosition().y;
    GetTransform().SetLocalPosition({x, y, 0.0f});
}

// ---------------------------------------------------------------- triggers

void UnderCheck::Awake() {
    parentBehaviour = GetEntity().GetComponentInParent<Obstacle>();
    auto* own = GetEntity().GetComponent<Engine::BoxCollider2D>();
    Engine::Entity* parent = GetEntity().GetParent();
    auto* theirs = parent ? parent->GetComponent<Engine::BoxCollider2D>() : nullptr;
    if (own && theirs) Engine::Physics2D::IgnoreCollision(*own, *theirs, true);
}

// The side on which the line lies at first touch gives the direction. Going down, line_2 is still
// below and the lane becomes 2; going up, it is above and the lane becomes 3. line_1 does the same
// for lanes 1 and 2. At equal heights no direction can be told and the lane stays.
void UnderCheck::OnTriggerEnter2D(Engine::Collider2D& other) {
    Obstacle* obstacle = parentBehaviour.Get();
    if (obstacle == nullptr) return;
    const std::string& name = other.GetEntity().GetName();
    const float line = other.GetTransform().Position().y, self = GetTransform().Position().y;
    if (line == self) return;
    const bool below = line < self;
    if (name == "line_2") obstacle->CurrentLine = below ? 2 : 3;
    else if (name == "line_1") obstacle->CurrentLine = below ? 1 : 2;
}

void MainBodyDetector::Awake() { mainBehaviour = GetEntity().GetComponentInParent<Obstacle>(); }

void MainBodyDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    Obstacle* obstacle = mainBehaviour.Get();
    Corridor* corridor = Corridor::Instance;
    if (obstacle == nullptr || corridor == nullptr) return;
    Engine::Entity& entity = other.GetEntity();
    if (entity.CompareTag("Player")) {
        MimsysControllerCorridor* hero = MimsysControllerCorridor::Instance;
        if (hero == nullptr || obstacle->CurrentLine != hero->CurrentLine || hero->IsHearing || obstacle->isRewiewed ||
            hero->IsGoingToLift)
            return;
        Vorn::AudioController::PlaySound("vdoh_vidoh", Vorn::StreamGroup::FX, 1.0f);
        // The breath sound has already been played by now, so a crutch walker in lane 3 is heard
        // but not examined.
        if (obstacle->type == ObsType::Crutch && obstacle->CurrentLine == 3) return;
        if (corridor->isLoose) return;  // the run is over: no more examinations
        // Has to come before the examination: a running walk tween would pull the walker off the
        // spot that its StartHearing gives it.
        if (obstacle->isGoingToLine) obstacle->StopCrutching();
        obstacle->isUnderRewiew = true;
        obstacle->isRewiewed = true;
        corridor->StartHearing(obstacle);
        hero->StartHearing();
        return;
    }
    if (entity.CompareTag("StaticObstacle")) {
        auto* blocker = entity.GetComponentInParent<StaticObstacle>();
        if (blocker == nullptr || blocker->CurrentLine != obstacle->CurrentLine) return;
        if (obstacle->isGoingToLine && obstacle->CurrentLine != 3 && obstacle->CurrentLine != 4) {
            // StopCrutching goes first because ResetPosition writes a local y, which depends on
            // the parent, and because the walk tween would move y again.
            obstacle->StopCrutching();
            obstacle->ResetPosition();
        }
        obstacle->ChangeLine();
    }
}

void DoorState::Start() {
    if (animator == nullptr) animator = GetEntity().GetComponentInParent<Engine::Animator>();
}

// The closer is recognised by its entity name. Apart from it, only a crutch walker on its way out
// works the door, so passers-by brushing past leave it shut.
void DoorState::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Animator* door = animator.Get();
    if (door == nullptr) return;
    if (other.GetEntity().GetName() == "DoorCloser") {
        if (door->GetBool("IsOpened")) door->SetBool("IsOpened", false);
        return;
    }
    Obstacle* obstacle = other.GetEntity().GetComponentInParent<Obstacle>();
    if (obstacle && other.GetEntity().CompareTag("Obstacle") && obstacle->type == ObsType::Crutch && obstacle->isGoingToLine)
        door->SetBool("IsOpened", true);
}
