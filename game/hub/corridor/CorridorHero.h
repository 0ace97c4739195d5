/*
 * Declares the hero as a singleton whose public flags and lane number the triggers read directly
 * to decide on hits and examinations. The hero calls back into Corridor::Instance to mark it busy
 * and to work the lift doors. The ride, the clock and the skip button are separate components that
 * share no state with the hero.
 */
#pragma once
// The corridor's hero and the pieces around it: lane moves, footsteps, hits, examinations and
// the walk into the lift; the hero's body trigger that turns obstacles and open doors into
// hits; the lift ride that ends in the reception; the clock pick-up; the skip button.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/input/EventHandlers.h"

class MimsysControllerCorridor : public Engine::Behaviour {
public:
    static inline MimsysControllerCorridor* Instance = nullptr;
    // True when the next Walk has to start the step sound. It is static and outlives a hero, so
    // Awake sets it again.
    static inline bool isMove = true;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeLine(float y);
    void Walk(float& distance);
    // Records the lane only; ChangeLine makes the visible move, so a lane change needs both.
    void SetLineLayer(int lane) { CurrentLine = lane; }
    void LiftOpening(float waitX, float waitY, float liftX, float liftY);
    void Hit();
    void SetNotBuzy();
    void BeginSad();
    void StartHearing();
    void SetDisableAnimaHearing();
    void EndHearing();
    float Talk(const std::string& voice);
    void GoAway();
    void FixPosition();

    Engine::Ref<Engine::Animator> AnimController;
    int CurrentLine = 1;
    // Also set during a hit, so it does not by itself mean that an examination is running.
    bool IsHearing = false;
    bool IsGoingToLift = false;
    Engine::Ref<Engine::Transform> PositionController;
    Engine::Ref<Engine::SpriteRenderer> Shadow;
    // Where a passer-by is placed for its examination: Crutch, WithNurse and the remaining type,
    // in this order.
    Engine::Ref<Engine::Transform> hearingPos, hearingPosKatalka, hearingPoskoleso;

private:
    Engine::Routine Listening();
    Engine::Routine Leaving();
    void Trigger(const char* name);
    void SetBool(const char* name, bool value);
};

class MimsasBodyDetector : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

class Lift : public Engine::Behaviour {
public:
    void Start() override;
    Engine::Ref<Engine::Entity> StageIndicator;
    Engine::Ref<Engine::SpriteRenderer> DoorIndicator;

private:
    Engine::Routine Ride();
};

class CorridorClock : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    int m_PlusTime = 10;
    Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    bool m_IsActive = false;
};

class Corridor_ButtonSkip : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    Engine::Ref<Engine::Image> img;
    Engine::Ref<Engine::Button> but;

private:
    void Clicked();
};
