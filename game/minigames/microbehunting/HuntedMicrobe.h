#pragma once
// The hunted microbes: each stands calm until the hunter comes within its safe distance, gives
// a fright reaction and flees in a straight line away from where the hunter stood, bending only
// off obstacles, until it has been out of reach for a while.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

class AnimationModule;
class DropModule;
class Hunter;
class MicrobeAI;
class MicrobeSceneMoveModule;

class Microbe : public Engine::Behaviour {
public:
    void OnDisable() override { OnCapture.Clear(); }

    void Init(Hunter* hunter);
    // A shot was fired at it: it freezes at once.
    void Capture();
    // The shot arrived: drops, events, the fall.
    void CaptureComplete();
    void TargetCircle(bool shown);

    MicrobeTypes GetMicrobeType() const { return _microbeType; }
    bool IsCaptured() const { return _isCaptured; }
    MicrobeSceneMoveModule* MoveModule() const { return _moveModule.Get(); }
    AnimationModule* Animation() const { return _animation.Get(); }
    MicrobeAI* AI() const { return _ai.Get(); }

    Engine::Event<Microbe*> OnCapture;

    // ---- authored ----
    MicrobeTypes _microbeType = MicrobeTypes::simple;
    Engine::Ref<DropModule> _dropModule;
    Engine::Ref<MicrobeSceneMoveModule> _moveModule;
    Engine::Ref<MicrobeAI> _ai;
    Engine::Ref<Engine::Entity> _targetCircle;
    Engine::Ref<Engine::Entity> _visual;
    Engine::Ref<AnimationModule> _animation;
    Engine::EventList<> OnCaptureComplete;
    Engine::EventList<> OnCaptureAnimationComplete;

private:
    bool _isCaptured = false;
    bool _completed = false;
    Engine::Ref<Hunter> _hunter;
};

class MicrobeAI : public Engine::Behaviour {
public:
    void Update() override;

    void SetMicrobe(Microbe* microbe, Hunter* hunter);
    void Init();
    // True when the hunter is out of reach (or there is none).
    bool CheckDistance() const;
    // Whether an obstacle lies ahead within the ray, and its surface normal.
    bool ScunObstacle(Engine::Vector2& normal) const;
    // True when `next` points less than 45 degrees from straight back along `old`.
    static bool CheckAngle(Engine::Vector2 old, Engine::Vector2 next);
    void ChangeDirection(Engine::Vector2 dir);
    Engine::Vector2 GetDirFromHunter() const;
    void CalmState();
    void RunState();
    void RunStateCompelte() { _isRunStateComplete = true; }
    // The direction a bounce off a surface with this normal takes.
    Engine::Vector2 BounceDirection(Engine::Vector2 dir, Engine::Vector2 normal) const;

    bool IsSimulated = false;
    bool IsCalm() const { return _isCalm; }
    bool IsOnSaveDistance() const { return _isOnSaveDistance; }
    bool IsRunStateComplete() const { return _isRunStateComplete; }


    // ---- authored ----
    float _saveDistance = 3.0f;
    float _checkDistanceCooldown = 0.2f;
    float _runStateCompleteDelay = 1.5f;
    Engine::Ref<Engine::Entity> _checkPoint;
    float _overcomeDistance = 0.8f;
    float _minOvercomeAngle = 60.0f;
    Engine::Ref<AnimationModule> _animation;
    Engine::EventList<> OnSeeHunter;

private:
    Engine::Routine CheckDistanceRoutine();
    Engine::Routine RunStateCompleteRoutine();

    Engine::Ref<Microbe> _microbe;
    Engine::Ref<Hunter> _hunter;
    Engine::RoutineHandle _chekDistanceRoutine, _runStateCompleteRoutine;
    bool _isCalm = false;
    bool _isOnSaveDistance = true;
    bool _isRunStateComplete = true;
};

}  // namespace Tamsel::MicrobeHunting
