#pragma once
// The conductor of the microbe hunt: the child chooses a hunter, the HUD is revealed element by
// element, then the microbes are spread over their spawn points and the countdown runs. Every
// catch flies a tooth into the counter and adds bonus seconds; the hunt ends once, when every
// microbe is caught or the time is up, on the three-star window.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

namespace Engine {
class Entity;
class RectTransform;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel {
class Joystick;
}

namespace Tamsel::MicrobeHunting {

class CameraController;
class CaptureButton;
class Hunter;
class Microbe;
class MicrobeHuntingSceneFinisher;
class MicrobeHuntingSounds;
class SelectCharacterPanel;
class ToothAnimator;

class MicrobeHuntingSceneCore : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    void DisableMultitouch();
    void SelectCharacterhandler(Characters character);
    // The countdown's text for a number of seconds: "MM:SS".
    static std::string TimerText(int totalSeconds);

    Hunter* ChosenHunter() const { return _hunter.Get(); }
    int CapturedCount() const { return _capturedMicrobesCounter; }
    int SecondsLeft() const { return _totalSeconds; }
    bool IsPlaying() const { return _playing; }
    bool IsCompleted() const { return _completed; }
    bool IsJoystickPressed() const { return _isJoystickPressed; }


    // ---- authored ----
    std::vector<Engine::Ref<Hunter>> _hunters;
    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<MicrobeHuntingSceneFinisher> _finisher;
    Engine::Ref<ToothAnimator> _toothAnimator;
    Engine::Ref<MicrobeHuntingSounds> _soundsCaller;
    std::string _choseCharacterSound;
    int _minutes = 1;
    int _seconds = 0;
    int _bonusSeconds = 10;
    std::vector<Engine::Ref<Microbe>> _microbes;
    std::vector<Engine::Ref<Engine::Entity>> _microbesSpawnPoints;
    Engine::Ref<SelectCharacterPanel> _selectCharacterPanel;
    Engine::Ref<Joystick> _joystick;
    Engine::Ref<CaptureButton> _capturButton;
    std::vector<Engine::Ref<Engine::RectTransform>> _uiComponents;
    float _showTime = 1.0f;
    Engine::Ref<Engine::RectTransform> _captureButtonRect;
    float _needAttackHintCooldown = 8.0f;
    Engine::Ref<Engine::RectTransform> _moveButton;
    Engine::Ref<Engine::Text> timerText;

private:
    void PlayVoice(const std::string& path);
    void PlayReactionFraze(SoundType type);
    void StartGame();
    void SpawnMicrobes();
    void MoveHint();
    void AttackHint();
    void RestartAttackHintCooldown();
    void CompleteGame();
    std::string CounterText() const;

    void JoystickPressed();
    void JoystickReleased();
    void JoystickDragged(Engine::Vector2 dir);
    void CaptureButtonPressed();
    void GetTartgetHandler(Microbe* microbe);
    void MicrobeCaptureHandler(Microbe* microbe);

    Engine::Routine ShowHud();
    Engine::Routine Countdown();
    Engine::Routine Intro();
    Engine::Routine AttackHintCooldown();

    Vorn::Audio::PlayingSound _curSound;
    Engine::Tween _getTargetDelayTween;
    Engine::RoutineHandle _attackHintRoutine;
    Engine::Ref<Hunter> _hunter;
    Engine::RoutineHandle _timerRoutine;
    Engine::Vector3 _curDir;
    bool _isJoystickPressed = false;
    bool _needAttackHint = false;
    int _capturedMicrobesCounter = 0;
    int _totalSeconds = 0;
    bool _playing = false;
    bool _completed = false;
};

}  // namespace Tamsel::MicrobeHunting
