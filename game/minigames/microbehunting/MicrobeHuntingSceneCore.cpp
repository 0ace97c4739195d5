/*
 * Runs the microbe hunt from the choice of a hunter to the finish, driven by events and routines.
 * OnEnable hooks up the microbes, the controls and the choice panel; SelectCharacterhandler then
 * stores the hunter and starts ShowHud, which ends in StartGame, where the microbes are placed and
 * Countdown begins. In play the joystick handlers keep a direction and a pressed flag that
 * FixedUpdate turns into move orders, while each catch raises the counter and the seconds that
 * Countdown uses up. The last catch and the end of the time both lead to CompleteGame, which lets
 * only the first of them through.
 */
#include "game/minigames/microbehunting/MicrobeHuntingSceneCore.h"

#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/media/AudioController.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingChoice.h"
#include "game/minigames/microbehunting/HuntingHud.h"
#include "game/minigames/microbehunting/HuntingInput.h"
#include "game/minigames/microbehunting/HuntingMotion.h"
#include "game/minigames/microbehunting/HuntingSupport.h"

namespace Tamsel::MicrobeHunting {

namespace {
using CaptureListener = Engine::Delegate<void(Microbe*)>;
using ChoiceListener = Engine::Delegate<void(Characters)>;
using DragListener = Engine::Delegate<void(Engine::Vector2)>;
using Plain = Engine::Delegate<void()>;

// Any finger, or the left mouse button: lifting the finger that fired does not let go of the
// stick another finger holds.
bool PointerHeld() { return Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButton(0); }
}  // namespace

// 125 gives "02:05" and 59 gives "00:59". Totals of zero or less are caught first, since a
// negative remainder would print a minus sign. The largest int yields eight digits of minutes, 12
// characters with colon, seconds and terminator, so the buffer of 16 holds it.
std::string MicrobeHuntingSceneCore::TimerText(int totalSeconds) {
    if (totalSeconds <= 0) return "00:00";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", totalSeconds / 60, totalSeconds % 60);
    return text;
}

void MicrobeHuntingSceneCore::OnEnable() {
    for (auto& microbe : _microbes)
        if (Microbe* m = microbe.Get()) m->OnCapture.Add(CaptureListener::Bind(this, &MicrobeHuntingSceneCore::MicrobeCaptureHandler));
    if (CaptureButton* button = _capturButton.Get())
        button->OnPointerDownButton.Add(Plain::Bind(this, &MicrobeHuntingSceneCore::CaptureButtonPressed));
    if (Joystick* stick = _joystick.Get()) {
        stick->onStart.Add(Plain::Bind(this, &MicrobeHuntingSceneCore::JoystickPressed));
        stick->onEnd.Add(Plain::Bind(this, &MicrobeHuntingSceneCore::JoystickReleased));
        stick->onDrag.Add(DragListener::Bind(this, &MicrobeHuntingSceneCore::JoystickDragged));
    }
    if (SelectCharacterPanel* panel = _selectCharacterPanel.Get())
        panel->OnSelectCharacter.Add(ChoiceListener::Bind(this, &MicrobeHuntingSceneCore::SelectCharacterhandler));
}

// Each Remove builds a fresh delegate, so it has to name the same object and method as the Add in
// OnEnable.
void MicrobeHuntingSceneCore::OnDisable() {
    for (auto& microbe : _microbes)
        if (Microbe* m = microbe.Get())
            m->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeHuntingSceneCore::MicrobeCaptureHandler));
    if (CaptureButton* button = _capturButton.Get())
        button->OnPointerDownButton.Remove(Plain::Bind(this, &MicrobeHuntingSceneCore::CaptureButtonPressed));
    if (Joystick* stick = _joystick.Get()) {
        stick->onStart.Remove(Plain::Bind(this, &MicrobeHuntingSceneCore::JoystickPressed));
        stick->onEnd.Remove(Plain::Bind(this, &MicrobeHuntingSceneCore::JoystickReleased));
        stick->onDrag.Remove(DragListener::Bind(this, &MicrobeHuntingSceneCore::JoystickDragged));
    }
    if (SelectCharacterPanel* panel = _selectCharacterPanel.Get())
        panel->OnSelectCharacter.Remove(ChoiceListener::Bind(this, &MicrobeHuntingSceneCore::SelectCharacterhandler));
    // This listener is added by SelectCharacterhandler, not by OnEnable, so there is nothing to
    // remove until a hunter has been chosen.
    if (Hunter* hunter = _hunter.Get())
        if (MicrobeCaptureModule* capture = hunter->CaptureModule())
            capture->OnGetTarget.Remove(CaptureListener::Bind(this, &MicrobeHuntingSceneCore::GetTartgetHandler));
    // A target phrase still waiting for its half second is dropped with the listeners.
    _getTargetDelayTween.Kill();
}

void MicrobeHuntingSceneCore::Start() {
    PlayVoice(_choseCharacterSound);
    Engine::Input::SetMultiTouchEnabled(true);
}

void MicrobeHuntingSceneCore::DisableMultitouch() { Engine::Input::SetMultiTouchEnabled(false); }

void MicrobeHuntingSceneCore::PlayVoice(const std::string& path) {
    // Cuts off the line still held in _curSound, so the new one does not talk over it.
    if (_curSound != nullptr) _curSound.Stop();
    _curSound = PlayVoiceClip(path);
}

// The phrase depends on the hunter's character, so nothing is said before a choice. A type without
// a phrase for that character stays silent as well.
void MicrobeHuntingSceneCore::PlayReactionFraze(SoundType type) {
    MicrobeHuntingSounds* sounds = _soundsCaller.Get();
    Hunter* hunter = _hunter.Get();
    if (sounds == nullptr || hunter == nullptr) return;
    if (std::optional<std::string> path = sounds->GetFraze(type, hunter->GetCharacter()))
        PlayVoiceClip(*path);
}

void MicrobeHuntingSceneCore::SelectCharacterhandler(Characters character) {
    if (_hunter != nullptr) return;  // a second choice would start a second hunt
    Hunter* chosen = nullptr;
    for (auto& ref : _hunters) {
        Hunter* hunter = ref.Get();
        if (hunter == nullptr) continue;
        // Only the first match is kept: a second hunter with the same character takes the other
        // branch and is switched off.
        if (hunter->GetCharacter() == character && chosen == nullptr) {
            chosen = hunter;
        } else {
            hunter->GetEntity().SetActive(false);
        }
    }
    // The loop has by now switched off every listed hunter. _hunter stays empty, so the guard at
    // the top still lets a later choice through.
    if (chosen == nullptr) {
        Engine::Log::Error("The microbe hunt has no hunter for the chosen character");
        return;
    }
    Vorn::BufferManager::SetVar(std::string(Constants::MICROBE_HUNTER_KEY), character);
    _hunter = Engine::Ref<Hunter>(chosen);
    chosen->GetEntity().SetActive(true);
    if (CameraController* camera = _cameraController.Get()) camera->SetFollowTarget(&chosen->GetEntity());
    if (MicrobeCaptureModule* capture = chosen->CaptureModule())
        capture->OnGetTarget.Add(CaptureListener::Bind(this, &MicrobeHuntingSceneCore::GetTartgetHandler));
    StartRoutine(ShowHud());
}

Engine::Routine MicrobeHuntingSceneCore::ShowHud() {
    // The show time is shared among the elements, and one more step passes before the first. With
    // 1.0 s and four elements a step is 0.25 s and the reveal takes 1.25 s. An empty list avoids
    // the division by zero and waits the whole time once.
    const float step = _uiComponents.empty() ? _showTime : _showTime / static_cast<float>(_uiComponents.size());
    co_await Engine::WaitForSeconds{step};
    for (auto& ref : _uiComponents) {
        if (Engine::RectTransform* element = ref.Get())
            Engine::Tweens::Scale(*element, 1.0f, step).SetEase(Engine::Ease::OutBack);
        co_await Engine::WaitForSeconds{step};
    }
    if (CaptureButton* button = _capturButton.Get())
        if (Engine::Button* standard = button->GetEntity().GetComponent<Engine::Button>()) standard->SetInteractable(true);
    if (Joystick* stick = _joystick.Get()) stick->Refresh();
    StartGame();
}

void MicrobeHuntingSceneCore::StartGame() {
    _needAttackHint = true;
    _playing = true;
    SpawnMicrobes();
    if (Hunter* hunter = _hunter.Get()) hunter->SetMicrobes(_microbes);
    _capturedMicrobesCounter = 0;
    if (ToothAnimator* teeth = _toothAnimator.Get()) teeth->SetCounterValue(CounterText());
    _timerRoutine = StartRoutine(Countdown());
    // A countdown with no time to run completes the hunt; if that has already happened here, the
    // intro is left out.
    if (!_completed) StartRoutine(Intro());
}

// Draws points without putting them back, so no two microbes share an entry of the list. With
// three points the first microbe picks among three, the second among the remaining two. Only x and
// y come from the point; z is set to 0.
void MicrobeHuntingSceneCore::SpawnMicrobes() {
    std::vector<Engine::Entity*> points;
    for (auto& ref : _microbesSpawnPoints)
        if (Engine::Entity* point = ref.Get()) points.push_back(point);
    for (auto& ref : _microbes) {
        Microbe* microbe = ref.Get();
        if (microbe == nullptr) continue;
        // Running out of points ends the whole loop: the remaining microbes get neither a new
        // place nor Init.
        if (points.empty()) {
            Engine::Log::Error("The microbe hunt has fewer spawn points than microbes");
            break;
        }
        const size_t index = Engine::Random::Index(points.size());
        const Engine::Vector3 at = points[index]->GetTransform().Position();
        microbe->GetTransform().SetPosition({at.x, at.y, 0.0f});
        microbe->Init(_hunter.Get());
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::string MicrobeHuntingSceneCore::CounterText() const {
    return std::to_string(_capturedMicrobesCounter) + "/" + std::to_string(_microbes.size());
}

Engine::Routine MicrobeHuntingSceneCore::Countdown() {
    _totalSeconds = _seconds + 60 * _minutes;
    for (;;) {
        if (_totalSeconds <= 0) {
            if (Engine::Text* text = timerText.Get()) text->SetText("00:00");
            _timerRoutine = Engine::RoutineHandle{};  // ending by itself: nothing to stop
            CompleteGame();
            co_return;
        }
        if (Engine::Text* text = timerText.Get()) text->SetText(TimerText(_totalSeconds));
        // Catches add their bonus to _totalSeconds during this wait, so it shows at the next tick:
        // 20 left plus a bonus of 10 becomes 29.
        co_await Engine::WaitForSeconds{1.0f};
        _totalSeconds -= 1;
    }
}

Engine::Routine MicrobeHuntingSceneCore::Intro() {
    co_await Engine::WaitForSeconds{0.25f};
    PlayReactionFraze(SoundType::introSound);
    const float wait = _curSound != nullptr ? _curSound.Length() : 0.1f;
    co_await Engine::WaitForSeconds{wait};
    co_await Engine::WaitForSeconds{0.25f};
    MoveHint();
}

void MicrobeHuntingSceneCore::MoveHint() {
    PlayReactionFraze(SoundType::moveHintSound);
    if (Engine::RectTransform* rect = _moveButton.Get())
        Engine::Tweens::PunchScale(*rect, {0.25f, 0.25f, 0.0f}, 1.0f, 10, 1.0f).SetEase(Engine::Ease::Linear);
}

void MicrobeHuntingSceneCore::AttackHint() {
    PlayReactionFraze(SoundType::attackHintSound);
    if (Engine::RectTransform* rect = _captureButtonRect.Get())
        Engine::Tweens::PunchScale(*rect, {0.25f, 0.25f, 0.0f}, 1.0f, 10, 1.0f).SetEase(Engine::Ease::Linear);
    // Clearing the flag makes the next targets get the plain target phrase until the cooldown sets
    // it again.
    _needAttackHint = false;
    RestartAttackHintCooldown();
}

// Stops the earlier cooldown so that it cannot raise the flag too soon. With 8 s, a catch 5 s into
// the wait moves the next hint to 13 s after the first start.
void MicrobeHuntingSceneCore::RestartAttackHintCooldown() {
    if (_attackHintRoutine) StopRoutine(_attackHintRoutine);
    _attackHintRoutine = StartRoutine(AttackHintCooldown());
}

Engine::Routine MicrobeHuntingSceneCore::AttackHintCooldown() {
    co_await Engine::WaitForSeconds{_needAttackHintCooldown};
    _needAttackHint = true;
}

void MicrobeHuntingSceneCore::JoystickPressed() { _isJoystickPressed = true; }

void MicrobeHuntingSceneCore::JoystickDragged(Engine::Vector2 dir) { _curDir = {dir.x, dir.y, 0.0f}; }

void MicrobeHuntingSceneCore::JoystickReleased() {
    _isJoystickPressed = false;
    if (Hunter* hunter = _hunter.Get()) hunter->StopOrder();
}

// The order is repeated on each fixed step while the stick is held, using the last dragged
// direction. Checking the pointer as well keeps the hunter from walking on if the stick's end
// event has not arrived.
void MicrobeHuntingSceneCore::FixedUpdate() {
    if (!_isJoystickPressed || !PointerHeld()) return;
    if (Hunter* hunter = _hunter.Get()) hunter->MoveOrder({_curDir.x, _curDir.y});
}

void MicrobeHuntingSceneCore::CaptureButtonPressed() {
    if (Hunter* hunter = _hunter.Get()) hunter->CaptureOrder();
}

// The pending half-second call doubles as a gate: further targets are ignored until it has spoken.
// Fake microbes get neither hint nor phrase.
void MicrobeHuntingSceneCore::GetTartgetHandler(Microbe* microbe) {
    if (_getTargetDelayTween.IsActive() || microbe == nullptr || microbe->GetMicrobeType() == MicrobeTypes::fake) return;
    if (_needAttackHint) {
        AttackHint();
        return;
    }
    _getTargetDelayTween =
        Engine::Tweens::DelayedCall(this, 0.5f, [this] { PlayReactionFraze(SoundType::getTargetSound); }, true);
}

void MicrobeHuntingSceneCore::MicrobeCaptureHandler(Microbe* microbe) {
    // A catch shows that the button is understood, so the hint is put off for a full cooldown.
    _needAttackHint = false;
    RestartAttackHintCooldown();
    ++_capturedMicrobesCounter;
    _totalSeconds += _bonusSeconds;
    if (ToothAnimator* teeth = _toothAnimator.Get())
        teeth->PlayAnimation(microbe ? microbe->GetTransform().Position() : Engine::Vector3{}, CounterText());
    PlayReactionFraze(SoundType::captureSound);
    if (_capturedMicrobesCounter >= static_cast<int>(_microbes.size())) CompleteGame();
}

void MicrobeHuntingSceneCore::CompleteGame() {
    if (_completed) return;
    // Set before the finisher is called, so a further call from the timer or a catch returns at
    // the guard.
    _completed = true;
    _playing = false;
    if (_timerRoutine) StopRoutine(_timerRoutine);
    if (MicrobeHuntingSceneFinisher* finisher = _finisher.Get()) finisher->CompletionScene();
}

}  // namespace Tamsel::MicrobeHunting
