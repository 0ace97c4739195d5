#pragma once
// What stands and moves in the corridor's lanes: passers-by (a wheelchair, a gurney pushed by a
// nurse, crutches coming out of a door), static obstacles sliding in with the floor, the doors
// of the wall, and the triggers that keep a passer-by's lane and see what it runs into.
//
// Tags: "Obstacle" (passers-by), "StaticObstacle", "Door" (open door leaves), "Player" (the
// hero). Names: "line_1" and "line_2" (trigger lines between lanes), "DoorCloser".
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hub/corridor/Corridor.h"

class Obstacle : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void ChooseSpeedAndDirection();
    void SetNonRelativeSpeed();
    void SetRelativeSpeed();
    void Reset();
    void ResetPosition();
    void ChangeLine();
    void SetNewLine(int lane);
    Engine::Routine StartToCrutch();
    void Crutching();
    void StopCrutching();
    void StartHearing();
    void EndHearing();
    void AllowMoving() { canMove = true; }
    void SetCrunchExitDoorPosition(Engine::Transform* door) { tempExitPosition = door; }
    void SetTempLinePosition(float y) { tempLinePosition = y; }
    void SetCurrentLineNumber(int lane) { CurrentLine = lane; }
    void AddPointsToOrderLayer(int points);
    void SetLineLayer(int) {}
    void ChooseRotation() {}
    // The Y of a lane, or the current Y when the lane has no coordinate.
    float LaneY(int lane) const;
    void Turn();
    float SpeedTemp() const { return speedTemp; }

    Engine::Vector2 startPosition, tempVector;
    Engine::Ref<Engine::Transform> tempExitPosition;
    Engine::Ref<Engine::Entity> startParent;
    Engine::Ref<Engine::Rigidbody2D> rigidBody;
    float speedTemp = 0.0f, tempLinePosition = 0.0f, leftBorder = -12.0f;
    bool canMove = false;
    std::vector<float> StartYCoordinates;
    int CurrentLine = 1;
    ObsType type = ObsType::Wheelchair;
    bool isFacingRight = false, isGoingToLine = false, isUnderRewiew = false, isRewiewed = true, isLowerDown = false,
         isReordered = false, isColideWithHearing = false;
    float speed = 1.5f;
    Corridor* GameManager = nullptr;
    std::string currentCrossObstacle;

private:
    void Face(bool right);
    void SetAnimatorsHearing(bool on);
    Obstacle* OtherOf(Engine::Collider2D& other) const;
    // Touching counts per other passer-by: a pair may touch through several colliders.
    std::map<const Obstacle*, int> touching_;
    bool started_ = false;
};

class StaticObstacle : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void StopMoving() { canMove = false; }
    void AllowMoving() { canMove = true; }
    void SetPosition(int lane, bool isStatic);
    void SetCurrentLineNumber(int lane) { CurrentLine = lane; }
    void SetLineLayer(int) {}

    int CurrentLine = 1;
    std::vector<float> StartYCoordinates;
    Engine::Ref<Engine::Rigidbody2D> rigidBody;
    float leftBorder = -12.0f;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Vector2 tempVector;
    bool canMove = false;
    float speed = 0.0f;
    bool isVisible = false;
};

class UnderCheck : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Ref<Obstacle> parentBehaviour;
};

class MainBodyDetector : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Ref<Obstacle> mainBehaviour;
};

class DoorState : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Start() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    Engine::Ref<Engine::Animator> animator;
};

// Marks the container of the passers-by.
class MovingObstaclesPool : public Engine::Behaviour {};
