#pragma once
// Motion and animation shared by the hunter and the hunted microbes: the move module turns a
// direction into the velocity of a 2D body (static while stopped), the animation module drives
// a skeleton's body track (0) and hands track (1), and the hunter turns the scene's orders into
// movement, capture shots and stuns.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

namespace Engine {
class Entity;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
class TrackEntry;
class TypeRegistry;
struct SkeletonEvent;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

class Microbe;
class MicrobeCaptureModule;
class MicrobeCompass;
class AnimationModule;

class MicrobeSceneMoveModule : public Engine::Behaviour {
public:
    void Start() override;

    // Ignored while stunned. The direction is not normalised: half a stick is half speed.
    void Move(Engine::Vector2 dir);
    void Stop();
    void Stun(float seconds);
    // Extra speed for a while (scaled time), with the trail shown; a second bonus restarts it.
    void AdditionalSpeedBonus(float value, float seconds);
    void SetAdditionalSpeed(float value) { _additionalSpeed = value; }
    // A tweened walk or run to a point; returns its duration.
    float MoveTo(Engine::Vector3 target, bool run);
    void SetMoveState(MoveStates state);

    Engine::Vector3 GetCurPosition() const;
    float Speed() const { return _baseSpeed + _additionalSpeed; }
    void Speed(float value);
    float BaseSpeed() const { return _baseSpeed; }
    void BaseSpeed(float value) { _baseSpeed = value; }
    float AdditionalSpeed() const { return _additionalSpeed; }
    Engine::Vector3 GetCurDir() const { return _curDir; }
    Engine::Vector2 GetVelocity() const;
    MoveStates CurrentState() const { return _curMoveState; }
    Engine::Rigidbody2D* Body() const { return _body.Get(); }


    // ---- authored ----
    bool _staticOnStop = true;
    float _baseSpeed = 1.0f;
    float _additionalSpeed = 0.0f;
    Engine::Ref<Engine::Rigidbody2D> _body;
    Engine::Ref<Engine::Entity> _trail;
    Engine::Ref<Engine::Entity> _visualBody;
    Engine::Ref<AnimationModule> _animation;

private:
    Engine::Routine BonusRoutine(float seconds);
    void SetStatic(bool isStatic);

    MoveStates _curMoveState = MoveStates::idle;
    Engine::RoutineHandle _aditionalSpeedRoutine;
    Engine::Vector3 _curDir{1.0f, 1.0f, 1.0f};
    Engine::Tween _tween;
    Engine::Tween _stunEnd;
};

class AnimationModule : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void BodyIdleAnimation();
    void BodyRunAnimation();
    void BodyWalkAnimation();
    // Lets the hands follow the body (idle or run), in step with it.
    void HandsAnimation();
    void HandsIdleAnimation();
    void HandsWalkAnimation();
    void HandsAttackAnimation();
    // Returns how long the fall lasts.
    float FallAnimation();
    // Returns the reaction's unscaled length; it plays at 1.5 times speed.
    float HunterReactionAnimation();
    void StunAnimation();
    void PlayFearAnimation();
    void PlayJoyAnimation();
    void PlayJoyAnimation(float seconds);
    void SetEmptyAnimations();
    void SetSkeleton(Engine::SkeletonAnimation* skeleton);
    bool IsIdleAnimation(const std::string& name) const;
    std::string GetNewAfkAnimtion();
    // The animation playing on a track ("" when none).
    std::string Playing(int track) const;
    Engine::SkeletonAnimation* Skeleton() const { return _skeleton.Get(); }


    // ---- authored ----
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    bool _animatedHands = false;
    std::string _idleAnimation, _runAnimation, _walkAnimation;
    std::vector<std::string> _afkAnimations;
    std::string _handsAttackAnimation, _handsIdleAnimation, _handsWalkAnimation, _attackEvent;
    Engine::Ref<Engine::ParticleSystem> _shotEffect;
    std::string _fallTransigion, _fallIdle, _hunterReactionAnimation, _stunTransigion, _stunIdle, _fearAnimation,
        _joyAnimation;

private:
    void Listen(bool on);
    void TrackCompleted(Engine::TrackEntry& entry);
    void EventRaised(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);
    Engine::TrackEntry* Set(int track, const std::string& name, bool loop);
    void Queue(int track, const std::string& name, bool loop);
    float Duration(const std::string& name) const;
    void HandsLoop(const std::string& name);

    Engine::Ref<Engine::SkeletonAnimation> _listened;
    std::string _lastAfkAnimation;
};

// A random skin of the list on the skeleton before the first frame.
class MicrobeSkinRandomizer : public Engine::Behaviour {
public:
    void Start() override;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::vector<std::string> _skins;
};

// One of several alternative bodies, handed to the animation module.
class BaloonSkinRandomizer : public Engine::Behaviour {
public:
    void Start() override { GenerateRandomSkin(); }
    void GenerateRandomSkin();
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> _skins;
    Engine::Ref<AnimationModule> _animation;
};

class Hunter : public Engine::Behaviour {
public:
    void Start() override { _canStun = true; }

    void MoveOrder(Engine::Vector2 dir);
    void StopOrder();
    void CaptureOrder();
    void Stun();
    void SetMicrobes(const std::vector<Engine::Ref<Microbe>>& microbes);

    Characters GetCharacter() const { return _character; }
    MicrobeSceneMoveModule* MoveModule() const { return _moveModule.Get(); }
    MicrobeCaptureModule* CaptureModule() const { return _captureModule.Get(); }
    AnimationModule* Animation() const { return _animationModule.Get(); }
    bool CanStun() const { return _canStun; }


    // ---- authored ----
    Characters _character = Characters::DRAVO;
    Engine::Ref<MicrobeSceneMoveModule> _moveModule;
    Engine::Ref<MicrobeCaptureModule> _captureModule;
    Engine::Ref<AnimationModule> _animationModule;
    Engine::Ref<MicrobeCompass> _compass;
    float _stunTime = 1.0f;
    float _stunCooldown = 2.0f;

private:
    Engine::Routine StunCooldown();
    bool _canStun = true;
    Engine::RoutineHandle _cooldown;
};

}  // namespace Tamsel::MicrobeHunting
