#pragma once
// Capture shots and what a caught microbe leaves behind. The hunter's circular trigger area
// keeps the microbes in range, the first free one being the target (marked by its ring); the
// capture button fires a homing shot at it (the microbe freezes at once and is caught when the
// shot arrives) or, with no target, a straight shot that only flies and bursts. Caught microbes
// drop pick-ups along arcs; obstacles stun the hunter on contact; zones change speeds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class Collider2D;
class Entity;
class EntityTemplate;
class ParticleSystem;
class SkeletonAnimation;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

class AnimationModule;
class Hunter;
class Microbe;

class HunterBullet : public Engine::Behaviour {
public:
    void Update() override;

    // A straight shot that bursts after its life time (real time).
    void Launch(Engine::Vector3 dir, float speed, float lifeTime);
    // A homing shot: it ends only on arrival, or bursts when its target is gone.
    void Launch(Microbe* target, float speed, float captureDistance);
    void OnRichTarget();
    void LifeTimeEndHandler();

    bool IsSummoned() const { return _isSummoned; }
    bool IsHoming() const { return _isSummoned && _homing; }
    bool CheckDistanceToTarget() const;
    Microbe* Target() const { return _target.Get(); }

    // ---- authored ----
    Engine::Ref<Engine::Entity> _visual;
    Engine::Ref<Engine::ParticleSystem> _explosionEffect;

private:
    bool _isSummoned = false;
    bool _homing = false;
    float _speed = 0.0f;
    float _captureDistance = 0.0f;
    Engine::Vector3 _dir;
    Engine::Ref<Microbe> _target;
    Engine::Tween _lifeTime;
};

class MicrobeCaptureModule : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Start() override { _isFrequencyDelayed = true; }
    void OnDisable() override { OnGetTarget.Clear(); }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void Capture(Engine::Vector2 dir);
    void SetCurTarget(Microbe* microbe);
    void SwitchCurTarget();
    void AddMicrobe(Microbe* microbe);
    // A shot not in flight; else a straight one in flight, reused; else a new copy of the first.
    HunterBullet* GetBullet();
    Engine::Tween FrequencyDelay(float seconds);

    bool CanCapture() const { return _curMicrobe != nullptr && !_microbesInRange.empty(); }
    Microbe* CurrentTarget() const { return _curMicrobe.Get(); }
    const std::vector<Engine::Ref<Microbe>>& InRange() const { return _microbesInRange; }
    bool IsReady() const { return _isFrequencyDelayed; }

    Engine::Event<Microbe*> OnGetTarget;

    // ---- authored ----
    float _captureRange = 0.0f;
    Engine::Ref<Engine::Collider2D> _captureArea;
    float _captureFrequency = 0.5f;
    std::vector<Engine::Ref<HunterBullet>> _bullets;
    float _bulletSpeed = 12.0f;
    float _bulletLifeTime = 0.6f;
    float _bulletCaptureDistance = 0.3f;
    Engine::Ref<Engine::Entity> _launchBulletPoint;
    Engine::Ref<AnimationModule> _animation;

private:
    void PlaceAtLaunchPoint(HunterBullet& bullet) const;

    std::vector<Engine::Ref<Microbe>> _microbesInRange;
    Engine::Ref<Microbe> _curMicrobe;
    Engine::Tween _frequencyDelayTween;
    bool _isFrequencyDelayed = true;
};

class PickAbleItem : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    bool IsPicked() const { return _isPicked; }

    // ---- authored ----
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Entity> _body;
    Engine::EventList<> _onPickUp;

protected:
    virtual void TriggerWithHunterHandler(Hunter& hunter) = 0;

private:
    bool _isPicked = false;
};

class CoinItem : public PickAbleItem {
public:
    int _amount = 1;

protected:
    void TriggerWithHunterHandler(Hunter& hunter) override;
};

class EnergyItem : public PickAbleItem {
public:
    float _additionalSpeed = 2.0f;
    float _time = 5.0f;

protected:
    void TriggerWithHunterHandler(Hunter& hunter) override;
};

class DropItem : public Engine::Behaviour {
public:
    // Flies along the three points; its collider is off until it has landed.
    void Drop(const std::vector<Engine::Vector3>& path);
    bool HasLanded() const { return _landed; }

    float _dropTime = 0.6f;
    Engine::Ref<Engine::Collider2D> _collider;

private:
    Engine::Vector2 _startScale;
    bool _landed = false;
};

class DropModule : public Engine::Behaviour {
public:
    void Drop();
    std::vector<Engine::Vector3> GenerateDropPositions(int count) const;
    Engine::Vector3 GenerateTopPosition(Engine::Vector3 landing) const;
    Engine::Entity* SummonDropItem(const Engine::EntityTemplate& item, Engine::Vector3 landing);
    Engine::Vector3 GeRandomPosition(Engine::Vector3 centre, float radius, float startAngle, float angleRange) const;
    // How long after the drop starts the last item is out (each item then flies on its own).
    float DropsDuration() const;

    int dropPoints = 0;
    std::vector<Engine::Ref<Engine::EntityTemplate>> possibleDrop;
    Engine::Ref<Engine::Entity> startPoint;
    float dropQueueDelay = 0.15f;
    float topPositionY = 1.0f;
    float minDistance = 0.8f, maxDistance = 1.6f;
    float dropAngle = -45.0f, dropArc = 90.0f;
    Engine::Vector2 dropDir;

private:
    Engine::Routine DropQueue(std::vector<Engine::Vector3> points);
    Engine::RoutineHandle dropQueueRoutine;
};

class MicrobeHuntingObstacle : public Engine::Behaviour {
public:
    void Start() override;
    void PlayCollisionAnimation();
    bool CollisionHunter() const { return _collisionHunter; }

    bool _collisionHunter = true;
    bool _animated = false;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::string _collisionAnimation, _calmAnimation;
};

// On the hunter's solid collider: one stun per contact with a stunning obstacle.
class StunCollisionHandler : public Engine::Behaviour, public Engine::ICollisionHandler2D {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    Engine::Ref<Hunter> _hunter;

private:
    Engine::Ref<MicrobeHuntingObstacle> _colideObstacle;
};

class SpeedDebafZone : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Apply(other, true); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Apply(other, false); }

    float _speedDebaf = -1.0f;

private:
    void Apply(Engine::Collider2D& other, bool inside);
};


}  // namespace Tamsel::MicrobeHunting
