#pragma once
// The anti-microbe instruments game: an instrument panel slides in with the skins of one
// instrument type; the child taps a skin, the instrument in that skin flies to the button, and
// the child drags it over the microbes. A microbe touched by the instrument's working end
// shakes and loses health (one hit per half second) and dies with a burst of stars, perhaps
// revealing the next one. After four deaths the instrument leaves and the panel returns with
// the next type; the stage of the end type finishes the task.
//
// The spray and swab panel (PharmacyInstruments) counts deaths toward the chosen
// instrument's quota and sends the instrument away once the quota is met.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/SafeEvent.h"
#include "game/cabinet/DentistTaskController.h"

namespace Engine {
class Collider2D;
class Entity;
class ParticleSystem;
class Renderer;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Doable {
class DoableNode;
}

namespace Velmora {
class DraggableItem2D;
namespace UI {
class MovePanel;
}
}  // namespace Velmora

namespace Velmora::MicrobePharmacy {

enum class TypeMicrobeInstrument : int32_t { Spray = 0, Pistol = 1, Pipette = 2, CottonSwab = 3 };

struct MicrobeIconSkins {
    std::shared_ptr<Engine::Sprite> spriteSkin;
    TypeMicrobeInstrument type = TypeMicrobeInstrument::Spray;
};

struct MicrobeInstrumentSkin {
    std::shared_ptr<Engine::Sprite> mainSkin;
    std::shared_ptr<Engine::Sprite> additionalSkin;
};

// A button of the instrument panel was tapped: its type, its skin index, its world position.
struct InstrumentEvents {
    static inline Vorn::SafeEvent<void(TypeMicrobeInstrument, int, Engine::Vector3)> OnSelectInstrument;
};

// The microbes' drift: a slow wander inside a box, turning at its walls and now and then at
// random. Stops when disabled.
class MicrobeDrift : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    float m_speed = 0.6f;
    Engine::Vector3 m_min{-6.0f, -3.5f, 0.0f};
    Engine::Vector3 m_max{6.0f, 3.0f, 0.0f};
    float m_turnEvery = 2.0f;

private:
    void Turn();
    Engine::Ref<Engine::Rigidbody2D> body_;
    float untilTurn_ = 0.0f;
};

class Microbe : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static constexpr float kHit = 0.25f;
    static constexpr float kShakeBlock = 0.5f;
    static inline Vorn::SafeEvent<void()> OnDeathMicrobe;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;

    void Init(Engine::ParticleSystem* stars);
    void Reinitialize();
    void SetOrder(const std::string& layer, int order);

    float Health() const { return m_currentHealth; }
    bool IsShaking() const { return shaking_; }
    bool IsFrozen() const { return frozen_; }

    static void Register(Engine::TypeRegistry& registry);

    float _health = 1.0f;
    Engine::Ref<Engine::ParticleSystem> _stars;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    std::string _tagTrigger;
    std::string _otherTagTrigger;
    Engine::Ref<Engine::Entity> _nextMicrobe;
    Engine::Ref<Engine::SpriteRenderer> _spot;
    Engine::Ref<MicrobeDrift> m_mover;

private:
    void Shake();
    void InstantKill();
    void FlyOff();
    void Death();

    float m_currentHealth = 1.0f;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Tween m_animationTween;
    Engine::Tween m_shakeEnd;
    bool shaking_ = false;
    bool frozen_ = false;
    bool dead_ = false;
};

// The instrument panel task.
class PanelMicrobeInstruments : public DentistCabinet::DentistTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::Bacteries; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartChangeInstrument();
    TypeMicrobeInstrument StageType() const { return stageType_; }
    TypeMicrobeInstrument PanelType() const;
    int Deaths() const { return _counter; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::EventList<> finished;
    Engine::Ref<Doable::DoableNode> m_showNode;
    Engine::Ref<Doable::DoableNode> m_hideNode;
    std::vector<MicrobeIconSkins> _iconSkinList;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _instrumentList;
    TypeMicrobeInstrument _endType = TypeMicrobeInstrument::Spray;
    int _numMicrobes = 4;
    std::vector<TypeMicrobeInstrument> _typeMicrobesInstrument{TypeMicrobeInstrument::Spray, TypeMicrobeInstrument::Pistol,
                                                               TypeMicrobeInstrument::Pipette};
    Engine::EventList<TypeMicrobeInstrument> OnStopInstrument;
    Engine::EventList<TypeMicrobeInstrument> OnChangeTypePanelIcon;

protected:
    void OnTaskStarted() override;

private:
    void FillIcons(TypeMicrobeInstrument type);
    void ChangeInstrument();
    void OnSelectInstrument(TypeMicrobeInstrument type, int index, Engine::Vector3 position);
    void CheckEndScene();

    int _counter = 0;
    int _numTypeInstrument = 0;
    TypeMicrobeInstrument stageType_ = TypeMicrobeInstrument::Spray;
    bool advanceOnHide_ = false;
    bool ended_ = false;
};

// One skin button of the panel; a tap raises OnSelectInstrument.
class MicrobeInstruments : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseUpAsButton() override { SelectInstrument(); }

    void SelectInstrument();
    void ChangeTypeInstrumentPanel(TypeMicrobeInstrument type) { _typeInstrument = type; }

    TypeMicrobeInstrument _typeInstrument = TypeMicrobeInstrument::Spray;
    int _index = 0;
    bool _isActive = true;
    Engine::Ref<PanelMicrobeInstruments> _panelInstruments;
    Engine::Ref<UI::MovePanel> _movePanel;
};

// A draggable instrument of the panel task.
class SelectMicrobeInstrument : public Engine::Behaviour {
public:
    static constexpr float kFlight = 2.0f;
    static constexpr float kLeave = 2.5f;

    void OnEnable() override;
    void OnDisable() override;

    void ChangeSkinInstrument(TypeMicrobeInstrument type, int index, Engine::Vector3 position);
    void StopInstrument(TypeMicrobeInstrument type);

    TypeMicrobeInstrument _typeInstrument = TypeMicrobeInstrument::Spray;
    std::vector<MicrobeInstrumentSkin> _skinList;
    Engine::Ref<Engine::SpriteRenderer> _additional;
    Engine::Ref<PanelMicrobeInstruments> _panelInstruments;
    Engine::Vector3 _endPosition{30.0f, 0.0f, 0.0f};

private:
    bool listening_ = false;
};

// The pistol's look for the chosen skin; the moves are relative, so they add up.
class RevertPistol : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Revert(TypeMicrobeInstrument type, int index, Engine::Vector3 position);

    TypeMicrobeInstrument _typeInstrument = TypeMicrobeInstrument::Pistol;
    Engine::Ref<Engine::Entity> _water;
    Engine::Ref<Engine::Entity> _additional;
};

// The spray's working end: sprays while it touches a microbe.
class HeadMicrobeSpray : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void BlockSprayHead();
    void StopSpraying();
    bool IsSpraying() const { return _sprayIsActive; }

    Engine::Ref<Engine::ParticleSystem> _headParticles;
    std::string _tagTrigger;
    std::string _soundEffect;
    bool _animSpray = false;

private:
    void StartSpraying();
    bool _sprayIsActive = false;
};

// The pipette's working end: a drop grows while it touches a microbe and shoots at the sight.
class PipetkaHead : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    static constexpr float kGrow = 1.5f;
    static constexpr float kShot = 0.3f;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    Engine::Ref<Engine::Entity> _drib;
    std::string _tagTrigger;
    Engine::Ref<Engine::Transform> _sight;

private:
    Engine::Tween _dribPipete;
};

// The spray and swab panel: microbe deaths and healed gum spots count toward the chosen
// instrument's quota. Once every instrument with a quota has been sent away, `finished` is
// raised (the scene wires its end there).
class PharmacyInstruments : public Engine::Behaviour {
public:
    // The colour of a button whose instrument has done its work.
    static constexpr Engine::Color kSpentButton{0.62f, 0.62f, 0.62f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;

    void ChangeTypeInstrument(TypeMicrobeInstrument type, int index, Engine::Vector3 position);
    void CountIncrease();

    Engine::Ref<UI::MovePanel> _movePanel;
    int _quantityMicrobe = 0;
    int _quantityGingivitis = 0;
    std::vector<Engine::Ref<Engine::Entity>> _listButtonInstruments;
    Engine::EventList<TypeMicrobeInstrument> OnStopInstrument;
    Engine::EventList<> finished;

    TypeMicrobeInstrument CurrentType() const { return _currentType; }
    int Count() const { return _numDeathBadPart; }
    bool HasFinished() const { return finished_; }

private:
    void StopType(TypeMicrobeInstrument type, int& quota, size_t button);
    TypeMicrobeInstrument _currentType = TypeMicrobeInstrument::Spray;
    int _numDeathBadPart = 0;
    bool finished_ = false;
};

class SelectPharmacyInstrument : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SelectInstrument(TypeMicrobeInstrument type, int index, Engine::Vector3 position);
    void MoveEndPosition(TypeMicrobeInstrument type);

    TypeMicrobeInstrument _typeInstrument = TypeMicrobeInstrument::Spray;
    Engine::Ref<PharmacyInstruments> _panel;
    Engine::Vector3 _endPosition{30.0f, 0.0f, 0.0f};
};

void RegisterMicrobePharmacy(Engine::TypeRegistry& registry);

}  // namespace Velmora::MicrobePharmacy
