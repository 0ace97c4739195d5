#pragma once
// The corridor runner: the hero walks on the spot while the floor, the wall with its doors and
// everything on it scroll to the left. Three lanes; passers-by walk in them and static
// obstacles slide in with the floor. A hit stops the corridor until the hero's hit animation
// ends; walking into a passer-by of the hero's lane starts an examination. A 30 s clock runs
// (pick-ups and examinations give more); the run ends when it runs out, when the three wanted
// patients are found, or the hero walks the distance and the lift piece scrolls in.
//
// Everything here runs on the main thread: scrolling and walking per frame, the clock in the
// fixed step, lane changes from swipes after the frame's updates.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "game/foundation/BaseSceneController.h"

namespace Velmora::UI {
class ButtonBase;
}

class MimsysControllerCorridor;
class Obstacle;
class ScrollingElement;

enum class ObsType { Wheelchair = 0, WithNurse = 1, Crutch = 2 };

using DelAction = Engine::Delegate<void(Obstacle*)>;
using DelCompleted = Engine::Delegate<void()>;

// Draws an integer from `low` to `high` (both included) other than `other`; when `other` lies
// outside that range every value may come. With a single value left it is that value.
int DrawOther(int low, int high, int other);

class Corridor : public Velmora::BaseSceneController {
public:
    static constexpr int REQUIRED_TIME = 30;
    static inline Corridor* Instance = nullptr;
    static inline Engine::Event<Obstacle*> OnStartHearing;
    static bool isGameOver() { return Instance != nullptr && Instance->_IsGameOver; }
    // More time left; without a corridor it is logged and does nothing.
    static void BonusTime(float seconds);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    void LineControll(bool up);
    void StartHearing(Obstacle* obstacle);
    void EndHearing();
    void StopSpawnAndScrolling();
    void StartSpawnAndScrolling();
    void SetNonRelativeObstaclesSpeed();
    void SetRelativeObstaclesSpeed();
    void MimsyRepair();
    void FadeScreenHearing(float fadeIn, float fadeOut);
    void ZoomCamera();
    void StopStatic();
    void SpawnStaticObstacle();
    void SpawnObstacle();
    void RemoveObstacle(Obstacle* obstacle);
    void RemoveStaticObstacle(Engine::Entity* obstacle);
    void AddSpawningPoint(Engine::Transform* door);
    void RemoveSpawningPoint(Engine::Transform* door);
    const std::vector<Engine::Ref<Engine::Transform>>& GetAvailableSpawningPoints() const { return spawningPoints; }
    void WeAreMeeting(Obstacle* obstacle);
    void LiftDoorsControll(bool open, bool rightLift);
    static ScrollingElement* GetRightestObjectFromList(const std::vector<ScrollingElement*>& pieces);
    void Back();
    // The end routine; runs once.
    void Loose();
    void Waiter(float seconds, std::function<void()> callback);
    void SetBuzyToFalse() { IsBuzy = false; }
    void DecreaseMaxObstacles() {}
    bool stopScrollingNow() const { return stopScrolling; }
    bool IsHearingNow() const { return hearingObstacle != nullptr; }
    float timer() const { return _timer; }
    float TraveledDistance() const { return traveledDistance; }
    int CurrentLineNumber() const { return currentLineNumber; }
    bool LiftPartActivated() const { return liftPartActivated; }
    const std::vector<Engine::Ref<Obstacle>>& ActiveObstacles() const { return obstaclesActive; }
    const std::vector<Engine::Ref<Obstacle>>& ReserveObstacles() const { return movingObstaclesInactive; }
    const std::vector<Engine::Ref<Engine::Entity>>& ActiveStatics() const { return staticObstaclesActive; }
    const std::vector<Engine::Ref<Engine::Entity>>& ReserveStatics() const { return staticObstaclesInactive; }

    // ---- authored ----
    Engine::Ref<Velmora::UI::ButtonBase> ButtonUp, ButtonDown;
    Engine::Ref<Engine::Image> Fader;
    Engine::Ref<MimsysControllerCorridor> Mimsy;
    std::vector<Engine::Ref<ScrollingElement>> ScrollingElements;
    Engine::Ref<ScrollingElement> liftPart;
    Engine::Ref<Engine::Entity> MovingObstaclesContainer, StaticObstaclesContainer;
    Engine::Ref<Engine::Transform> LiftWaitingPoint, LiftEnteredPoint;
    Engine::Ref<Engine::Animator> LiftAnimatorLeft, LiftAnimatorRight;
    float ScrollingSpeed = 3.0f;
    float LeftOffset = 0.0f;
    float WrapOverLap = 0.0f;
    std::vector<float> LineCoordinates;
    std::vector<Engine::Vector3> CamPositions;
    std::vector<Engine::Ref<Engine::Entity>> Health;
    float SpawningX = 11.0f;
    float DistanceToComplete = 10.0f;
    float SpawningRate = 5.0f;
    float LeftBorder = -12.0f;
    bool IsFinishing = false;
    bool IsBuzy = false;
    bool IsRelativeSpeed = true;
    bool isLoose = false;
    bool isWin = false;
    Engine::Ref<Engine::Image> _timerFillImage;
    int MaxObstaclesToLoose = 5;

private:
    Engine::Routine Generator();
    Engine::Routine Voice();
    void Scrolling();
    void OnUp(Velmora::UI::ButtonBase*) { LineControll(true); }
    void OnDown(Velmora::UI::ButtonBase*) { LineControll(false); }
    void OnAllFound();
    float LaneY(int lane) const;
    void SetFaderAlpha(float alpha);
    void HideClearFader();

    std::vector<Engine::Ref<Obstacle>> obstaclesActive, movingObstaclesInactive;
    std::vector<Engine::Ref<Engine::Entity>> staticObstaclesActive, staticObstaclesInactive;
    bool _IsGameOver = false;
    float _timer = 0.0f;
    bool _isTimerEnabled = true;
    std::vector<Engine::Ref<Engine::Transform>> spawningPoints;
    float traveledDistance = 0.0f, xElementBound = 0.0f, yElementPosition = 0.0f;
    int currentLineNumber = 1, tempLineValue = 0, tempWalkingLineNumber = 0, prevSpawnLine = 0, prevSpawnType = 0;
    bool isLiftStarted = false, stopScrolling = false, stopSpawning = false, liftPartActivated = false;
    Engine::Ref<Obstacle> hearingObstacle;
    Engine::Ref<Engine::Entity> tempStaticObstacle;
    Engine::Ref<Obstacle> tempObstacle;
    Engine::Vector2 tempVector;
    std::vector<Engine::Ref<Obstacle>> meetingContainer;
    ObsType prevObs = ObsType::Wheelchair;
    bool hasPrevObs = false;
    bool looseStarted = false;
    bool loaded = false;
};

// On the hero: when its hit animation state is left, the corridor resumes.
class HitStop : public Engine::Behaviour, public Engine::IAnimatorStateHandler {
public:
    void OnStateExit(Engine::Animator& animator, const std::string& state) override;
    std::string m_hitState = "Hit";
};
