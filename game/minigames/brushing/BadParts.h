#pragma once
// The dirt of the tooth brushing game. Large areas (`BadPart`) lose hit points while the
// electric brush scrubs their pieces (`CleaningBadPart`); when every area is clean the brush
// leaves and the spray phase begins, in which small pieces (`MiniBadPart`) are washed off.
// Every hit raises the score bar; a piece flies off on the first hit that takes it to 0 or
// below, and an area completes once, however its hit points fall.
#include <vector>

#include "engine/core/Component.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/SafeEvent.h"
#include "game/foundation/PhraseProgress.h"
#include "game/foundation/ShakingTransform.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/scripting/SoundNodes.h"

namespace Engine {
class AudioClipAsset;
class Collider2D;
class Entity;
class Rigidbody2D;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

// Which instrument a scrub piece answers: `Garbage` the electric brush (a collider tagged
// "Toothbrush"), `MiniGarbage` the water jet ("Piston"), `none` nothing.
enum class TypeBadPart { none = 0, MiniGarbage = 1, Garbage = 2 };
// The tilt a scrub piece asks of the brush.
enum class InstrumentState { TopPosition = 0, DownPosition = 1, DefaultPosition = 2 };

class DandruffCameraFocus;
class ElectricToothbrush;

// Throws a piece off the tooth: a dynamic body, sideways `AdvancedRandom.Range(external,
// excluded)`, up a random speed from half the up force to all of it, plus half the up force as
// an upward impulse.
void LaunchPiece(Engine::Rigidbody2D* body, float upForce, float externalInterval, float excludedInterval);

class BadPart : public Engine::Behaviour {
public:
    static constexpr float kNextInstrumentDelay = 1.1f;
    static inline Vorn::SafeEvent<void()> OnChangeInstrument;

    void DecreaseGarbagHp();
    void PlaySound();
    bool IsClean() const { return garbageHp <= 0; }

    static void Register(Engine::TypeRegistry& registry);

    int _hitValue = 1;
    Engine::Ref<ScoreProduct> _score;
    Engine::Ref<Engine::ParticleSystem> _stars;
    Engine::Ref<ShakingTransform> _shakeTransform;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _badPartCompletedClip;
    int garbageHp = 10;
    Engine::Event<> OnDestroyBadPart;

private:
    void ActiveStars();
    Engine::Routine StartNextInstrument();

    bool completed_ = false;
};

class CleaningBadPart : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static inline Vorn::SafeEvent<void(InstrumentState)> OnChangeInstrumentState;

    void Start() override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void MoveBadPart();

    TypeBadPart Type() const { return _type; }
    void Type(TypeBadPart type) { _type = type; }
    int Health() const { return _health; }

    static void Register(Engine::TypeRegistry& registry);

    TypeBadPart _type = TypeBadPart::Garbage;
    int _health = 10;
    Engine::Ref<BadPart> _badPart;
    int _hitValue = 1;
    InstrumentState _instrumentState = InstrumentState::DefaultPosition;
    float _upForce = 3.0f;
    float _externalInterval = 2.0f;
    float _excludediInterval = 1.0f;

private:
    void Hit();
    void HideBadPart();

    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    Engine::Ref<Engine::SpriteRenderer> _sprite;
    bool launched_ = false;
};

class MiniBadPart : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void Start() override;
    void OnDisable() override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void MoveBadPart();

    TypeBadPart Type() const { return _type; }
    void Type(TypeBadPart type) { _type = type; }
    bool IsLaunched() const { return launched_; }

    static void Register(Engine::TypeRegistry& registry);

    TypeBadPart _type = TypeBadPart::MiniGarbage;
    int _hitValue = 1;
    Engine::Ref<Engine::Entity> _node;
    Engine::Ref<ScoreProduct> _score;
    Engine::Ref<ShakingTransform> _shakeTransform;
    std::shared_ptr<Engine::AudioClipAsset> _badPartUnActiveClip;
    float _upForce = 6.0f;
    float _externalInterval = 2.0f;
    float _excludediInterval = 1.0f;
    int health = 10;

private:
    void Listen(bool on);

    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    bool launched_ = false;
};

// The phase switch: when every listed area is clean, once, the brush leaves for the spray,
// the host talks, the bar's steps become 0.24 % and the camera goes back to the whole mouth.
class BadPartsController : public Engine::Behaviour {
public:
    static constexpr float kSprayStep = 0.24f;

    void OnEnable() override;
    void OnDisable() override;
    void InitScene();
    void ChangeInstrument();
    bool IsSwitched() const { return _isActive; }

    static void Register(Engine::TypeRegistry& registry);

    std::vector<Engine::Ref<BadPart>> _badPartList;
    Engine::Ref<ElectricToothbrush> _toothBrush;
    Engine::Ref<ScoreProduct> _score;
    Engine::Ref<DandruffCameraFocus> _cameraFocus;
    Engine::Ref<PhraseProgress> _phraseProgress;

private:
    bool _isActive = false;
};

// The dirty look of one tooth, hidden when its last area is clean.
class ClearTooth : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void CheckCleanlinessTooth();

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Entity> _tooth;
    std::vector<Engine::Ref<BadPart>> _listBadParts;

private:
    void Listen(bool on);

    int _countTeeth = 0;
};

}  // namespace Velmora
