#pragma once
// Before a hunt the child picks a hunter on a panel of two animated buttons; a smooth camera
// then follows the hunter, and a phrase table gives each hunter its own lines per situation
// with per-situation and global pauses, so the hunters do not chatter.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

namespace Engine {
class Button;
class Camera;
class Entity;
class Image;
class RectTransform;
class Renderer;
class SkeletonAnimation;
class SkeletonGraphic;
class TrackEntry;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

class SelectCharacterButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SkeletonCalmTrack(); }

    // The tap: the press animation and a swell; the choice is reported at the swell's peak.
    void PressHandler();
    Engine::TrackEntry* SkeletonCalmTrack();
    Engine::TrackEntry* SkeletonPressTrack();
    Engine::Tween ButtonPointerEnterTween();

    Characters GetCharacter() const { return _character; }
    bool IsInteractible() const;
    void IsInteractible(bool value);

    Engine::Event<SelectCharacterButton*> OnPress;

    Characters _character = Characters::DRAVO;
    Engine::Ref<Engine::SkeletonGraphic> _skeleton;
    std::string _calmAnimation, _pressAnimation;
    Engine::Ref<Engine::RectTransform> _buttonRect;
    Engine::Vector3 _pressButtonScale{1.25f, 1.25f, 1.25f};
    float _buttonScaleTime = 0.25f;

private:
    Engine::TrackEntry* Loop(const std::string& name);

    Engine::Ref<Engine::Button> _btn;
    Engine::Tween _buttonTween;
};

class SelectCharacterPanel : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPanel();
    void HidePanel();
    // Only the first choice counts: a second tap before the buttons lock is dropped.
    void SelectCharacterHandler(SelectCharacterButton* button);
    bool HasChosen() const { return _chosen; }

    Engine::Event<Characters> OnSelectCharacter;

    std::vector<Engine::Ref<SelectCharacterButton>> _selectButtons;
    Engine::Ref<Engine::RectTransform> _holder;
    Engine::Ref<Engine::Image> _fade;

private:
    bool _chosen = false;
};

class CameraController : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetFollowTarget(Engine::Entity* target) { follow = Engine::Ref<Engine::Entity>(target); }
    Engine::Vector3 GetFollowPos() const;

    Engine::Ref<Engine::Camera> cam;
    bool isCustomAxis = false;
    Engine::Vector3 customAxis{0.0f, 1.0f, 0.0f};
    Engine::Ref<Engine::Entity> follow;
};

// Raises its events when the renderer on its object comes into view or leaves it.
class CameraEnterHandler : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Event<> OnVisible;
    Engine::Event<> OnInvisible;

private:
    void Changed(bool visible);
    Engine::Ref<Engine::Renderer> _renderer;
};

struct CameraSettingsItem {
    float _widht = 16.0f;
    float _height = 9.0f;
    float _size = 5.0f;
    Engine::Ref<Engine::Entity> _position;

    float Widht() const { return _widht; }
    float Height() const { return _height; }
    float Size() const { return _size; }
    // A record of height 0 fits no screen.
    float GetAspect() const { return _height != 0.0f ? _widht / _height : -1.0f; }
    bool TryGetPosition(Engine::Vector2& position) const;
};

struct CameraSizeSettings {
    float _tolerance = 0.01f;
    std::vector<CameraSettingsItem> _items;

    const CameraSettingsItem* GetItem(float aspect) const;
};

struct TypedSound {
    SoundType _soundType = SoundType::captureSound;
    std::vector<std::string> _sounds;
    float _frazeCoodown = 5.0f;

    SoundType GetSoundType() const { return _soundType; }
    bool CanFraze() const { return _canFraze; }
    void Init() { _canFraze = true; }
    // A path other than the last one when there is another; "" when there is none.
    std::string GetRandomSound();
    // Closes the gate; it opens again after the pause (real time), a call that dies with `owner`.
    void Cooldown(Engine::Object* owner);

    bool _canFraze = true;
    std::string _lustClip;
    Engine::Tween _cooldownTween;
};

struct CharacterFraze {
    std::vector<TypedSound> _sounds;
    Characters _character = Characters::DRAVO;

    Characters GetCharacter() const { return _character; }
    TypedSound* GetSound(SoundType type);
    void Init();
};

class MicrobeHuntingSounds : public Engine::Behaviour {
public:
    void Start() override { Init(); }

    void Init();
    // The granted phrase's path, or none when a gate is closed or nothing is recorded.
    std::optional<std::string> GetFraze(SoundType type, Characters character);
    CharacterFraze* GetCharacterFrazesData(Characters character);
    void FrazeCooldown();
    bool IsOpen() const { return _canFraze; }

    std::vector<CharacterFraze> _frazesData;
    float _frazeCooldown = 2.0f;

private:
    Engine::Routine GlobalPause();
    bool _canFraze = true;
    Engine::RoutineHandle _frazeCooldownRoutine;
};

// Swaps a slot's attachment when the followed object is mirrored.
class QubFlipper : public Engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Ref<Engine::Entity> _followTransform;
    std::string _slotQ, _baseQ, _flipQ;

private:
    Engine::Vector3 _baseScale{1.0f, 1.0f, 1.0f};
    std::string _shown;
};

}  // namespace Tamsel::MicrobeHunting
