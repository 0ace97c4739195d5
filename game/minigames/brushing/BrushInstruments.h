#pragma once
// The instruments of the tooth brushing game: the electric brush (dragged, tilting as its
// pieces ask, buzzing and foaming on a tooth), the water spray of the second phase, a finger
// hint per instrument and a mouse-driven brush.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/media/AudioTypes.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/Movers.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/scripting/Finger.h"

namespace Engine {
class AudioClipAsset;
class SkeletonAnimation;
class TypeRegistry;
}  // namespace Engine

namespace Vorn_Tutorials {
class FingerTutorial;
}

namespace Velmora {

// A 1 s linear move (in the tween registry) to the target's position; none without a target.
Engine::Tween MoveTo(Engine::Transform& transform, const Engine::Entity* target);

// A finger hint at its object: a tap just below it (looping), or a swipe (twice).
class InstrumentTutorial : public Engine::Behaviour {
public:
    InstrumentTutorial();
    ~InstrumentTutorial() override;
    void OnDisable() override;

    void StartFinger();
    void OneTapFinger();
    void StopFinger();
    bool IsFingerPlaying() const;

    static void Register(Engine::TypeRegistry& registry);

    bool _isSwipe = false;
    Vorn_Tutorials::Directions _directions = Vorn_Tutorials::Directions::Right;

private:
    std::unique_ptr<Vorn_Tutorials::FingerTutorial> _finger;
};

// Tilts the brush toward the angle its current piece asks (top -15, down 50, else 0 degrees)
// at `_rotateSpeed` degrees per second while the brush is held; it eases back when let go.
class InstrumentRotationController : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ChangeState(InstrumentState state);

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _head;
    float _rotateSpeed = 45.0f;
    InstrumentState _state = InstrumentState::DefaultPosition;
    bool isActive = false;

private:
    Engine::Quaternion _startRotation, _endRotation;
    float _startTime = 0.0f;
    float _rotateAngel = 0.0f;
};

// What the two dragged instruments share: the entry to their place on screen.
class BrushingInstrument : public DraggableItem2D {
public:
    void OnDestroy() override { m_move.Kill(); }

    Engine::Ref<Engine::Entity> _posStart;
    Engine::Ref<TransformBorders> _transformBorders;
    Engine::Ref<InstrumentTutorial> _tutorial;
    Engine::Vector3 _cursorPoint, _cursorPosition, touchOffset;

protected:
    // After `delay` s (real time) a 1 s linear move to `_posStart`, then `arrived`.
    void EnterAfter(float delay, std::function<void()> arrived);
    void MoveBack();
    void BorderActive();

    Engine::Tween m_move;
    Engine::RoutineHandle m_enterCall;
};

class ElectricToothbrush : public BrushingInstrument {
public:
    void Awake() override;
    void OnDisable() override;

    void InitToothBrush();
    void ShowInstrument();
    // The brush's turn is over: it goes back, the spray comes, the brush is put away.
    void ChangeInstrument();
    bool IsInPlace() const { return _isActive; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _waterSpray;
    Engine::Ref<InstrumentRotationController> _rotationController;
    bool isDragable = true;
    Engine::Event<> OnStopEffects;

private:
    void OnToothbrushPicked();
    void OnToothbrushReleased();
    void ShowInstrumentDone();

    bool _isActive = false;
};

// The brush head: on a tooth (a collider tagged `_tag`) it buzzes, plays its brushing loop and
// foams. While it buzzes the effect and voice groups play at most half as loud (never louder
// than the child set them); they are given back their own volumes when it stops.
class HeadToothBrush : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static constexpr float kDuckedVolume = 0.5f;
    static constexpr float kBrushVolume = 0.6f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void StopSound();
    // A brush sound is held, or the groups are turned down for one.
    bool IsBuzzing() const { return !(_soundEffect == nullptr) || !m_savedVolumes.empty(); }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::ParticleSystem> _particleBubble;
    std::string _tag = "Tartar/Bottom";
    Engine::Ref<ElectricToothbrush> _toothbrush;
    Engine::Ref<Engine::SkeletonAnimation> _skeletonBrush;
    std::shared_ptr<Engine::AudioClipAsset> _instrumentClip;

private:
    void Listen(bool on);
    void SetAnimation(const char* name);
    void Duck();
    void RestoreVolumes();

    Vorn::Audio::PlayingSound _soundEffect;
    std::map<Vorn::StreamGroup, float> m_savedVolumes;
};

class WaterSpray : public BrushingInstrument {
public:
    void OnEnable() override;
    void OnDisable() override;

    void InitWaterSpray();
    void ShowWaterSpray();
    void Hide();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Event<> OnStartPainting;
    Engine::Event<> OnStopPainting;

private:
    void Listen(bool on);
    void OnWaterSprayPicked();
    void OnWaterSprayReleased();
};

// The spray's jet and its sound while the spray is held.
class WaterSpayAnimator : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void StartPainting();
    void StopSound();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::ParticleSystem> _effect;
    Engine::Ref<WaterSpray> _instrument;
    std::shared_ptr<Engine::AudioClipAsset> _waterSprayClip;

private:
    void Listen(bool on);

    Vorn::Audio::PlayingSound _soundEffect;
};

}  // namespace Velmora

// The mouse-driven brush: it comes in 3 s after the start and follows the mouse while dragged.
class Toothbrush : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void Start() override;
    void OnDestroy() override;
    void OnMouseDrag() override;
    void OnMouseExit() override;
    void ChangeInstrument();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _posStart;
    Engine::Ref<Engine::Entity> _waterSpray;
    Engine::Ref<Velmora::TransformBorders> _transformBorders;
    Engine::Vector3 _cursorPoint, _cursorPosition;
    bool isDragable = true;
    Engine::Vector3 touchOffset;
    Engine::Event<> OnStopEffects;

private:
    Engine::Tween m_move;
    Engine::RoutineHandle m_enterCall;
};
