/*
 * Declares the controller that carries one bottle through the errand and the coin script that
 * opens its buttons. The script holds a reference to the controller and calls Activate on it; the
 * controller knows nothing of the script.
 */
#pragma once
// The drinks machine errand: a coin jumps into the machine, its buttons come alive, and the
// first press drops that button's bottle, which tumbles down inside and then comes into
// view large in front of the window; 2 s later the errand is done.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/hub/errands/ErrandHelpers.h"
#include "game/scripting/TransformTweenNodes.h"

namespace Velmora::Reception {

// _isSelected and _inFront only go from false to true, so one instance serves a single errand.
class DrinksMachineController : public DrinksMachineBase {
public:
    TypeMiniGameTask taskType() const override { return TypeMiniGameTask::drinkMashine; }
    bool IsActive() const override { return m_isActive; }
    // Zero-based, unlike the numbers the buttons report: 2 means m_boutles[2], which button 3
    // drops. NumbersHelpManager uses the same value as an index into its own list.
    int DrinkIndex() const override { return m_drinkIndexes; }
    void OnDestroy() override;

    void SpawnMiniGame();
    void ChooseTask();
    void Activate();
    void OnClicked(int index);
    void EndTask();
    // Null until a press has been accepted.
    Engine::Rigidbody2D* currentBoutle() const { return _currentBoutle.Get(); }
    bool isSelected() const { return _isSelected; }

    Engine::Ref<Engine::Entity> m_blocker;
    Engine::Ref<Doable::ScaleNode> m_scaleNode;
    Engine::Ref<Doable::ScaleNode> m_scaleEndNode;
    std::vector<Engine::Ref<Button>> m_buttons;
    // The order matters: the button whose number is n drops element n - 1. The order of m_buttons
    // does not, since each button reports its own number.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> m_boutles;
    Engine::Ref<Engine::SpriteRenderer> m_taskImage;
    std::shared_ptr<Engine::AudioClipAsset> m_clipFoodOut;
    std::shared_ptr<Engine::AudioClipAsset> m_clipFoodOnScreen;
    std::shared_ptr<Engine::AudioClipAsset> m_endClip;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void PushOut(Engine::Rigidbody2D& bottle);
    // The argument is not read; the delayed calls inside look at _currentBoutle again when they
    // run.
    void Tumble(Engine::Rigidbody2D& bottle);
    void BringToFront(Engine::Rigidbody2D& bottle);

    Engine::Ref<Engine::Rigidbody2D> _currentBoutle;
    bool _isSelected = false;
    bool _inFront = false;
    int m_drinkIndexes = 0;
    bool m_isActive = true;
    // Collects the tweens of all stages so that OnDestroy can kill whichever still runs. Finished
    // ones stay in the list until then.
    std::vector<Engine::Tween> m_tweens;
};

// The coin's two jumps into the machine, after which its buttons take presses.
class SodaMachineScenarie : public Engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;

    Engine::Entity* Window() const { return _window.Get(); }
    const char* Name() const { return "SodaMachine"; }
    Engine::Entity& Object() { return GetEntity(); }
    const Vorn::Audio::PlayingSound& sound() const { return _sound; }

    Engine::EventList<> OnComplete;
    Engine::EventList<> OnFailed;
    Engine::Ref<Engine::Entity> _window;
    Engine::Ref<Engine::Entity> _scene;
    Engine::Ref<Engine::SkeletonAnimation> _coin;
    // The jumps end at fixed offsets from this point, not on it, so moving it shifts the whole
    // flight.
    Engine::Ref<Engine::Transform> _coinHolder;
    // If this is not set the coin still jumps, but no buttons are opened.
    Engine::Ref<DrinksMachineController> _drinksMashine;
    std::shared_ptr<Engine::AudioClipAsset> _clip;

private:
    void FirstJump();
    void SecondJump();
    void PlayCoin(const char* animation, float speed);

    Vorn::Audio::PlayingSound _sound;
    std::vector<Engine::Tween> m_tweens;
};

}  // namespace Velmora::Reception
