#pragma once
// A walking character: it walks to named scene points or by offsets at walkSpeed units per
// second of scaled time, faces where it goes, scales on the way when asked, feeds its
// animator ("Walk", "ActionLoop", "ActionType", "IdleType" and the walk type's own bool)
// and plays its step sounds as one looping request while it walks.
//
//   character.Walk("Door");                 // to the scene object named "Door"
//   character.WalkAddQueue("Chair", 0.8f);  // then on to "Chair", ending at 0.8 of its scale
//   character.WalkStop(Character::WalkDirection::left);
//
// The steps stop when the walk ends or is stopped; other sounds play on. A point name that no
// scene object bears is logged and starts no walk.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "framework/media/PlayingSound.h"

class Character : public Engine::Behaviour {
public:
    enum class WalkAnimType : int32_t { WalkSuitcase = 8, WalkSimple = 9 };
    enum class WalkDirection : int32_t { left = 0, right = 1, inverse = 2 };
    enum class IdleType : int32_t {
        Bad = 0, Good = 1, SickEars = 2, SickEyes = 3, Lamp = 4, Dead = 7, MimsIdle = 8, Tambourine = 9, Damn = 10,
        Phonendo = 11, CatReception = 12, DogReception = 13, PumaReception = 14, Puma2Reception = 15,
        PigReception = 16, RacoonReception = 17, MimsWithSuitcase = 18, MimsWithPhone = 19,
    };
    struct WalkQueue {
        Engine::Vector2 targetPosition;
        std::string pointName;
        Engine::Vector2 targetScale;
    };

    void Awake() override;
    void Update() override;

    void SetIdleType(IdleType type);
    Character& SetWalkAnimType(WalkAnimType type);
    void Walk(const std::string& pointName);
    void Walk(const std::string& pointName, float targetScale);
    void Walk(Engine::Vector2 targetPosition);
    void Walk(float xDistance);
    void Walk(float xDistance, float yDistance);
    void WalkAddQueue(const std::string& pointName);
    void WalkAddQueue(const std::string& pointName, float targetScale);
    void WalkStop(WalkDirection direction);
    bool IsWalkingNow() const { return walkNow; }
    const Vorn::Audio::PlayingSound& stepsSounds() const { return m_steps; }

    Engine::Ref<Engine::Animator> anim;
    float walkSpeed = 4.5f;
    WalkAnimType currentWalkAnimType = WalkAnimType::WalkSimple;
    std::vector<WalkQueue> list_WalkQueue;
    Engine::Vector2 targetPosition;
    Engine::Vector2 targetPlayerSize;
    Engine::Vector3 defaultPlayerSize;
    float distanseForScale = 0.0f;
    bool walkNow = false;
    std::array<std::string, 8> stepsSound{"Shagi 2+zvuk", "Shagi 1+zvuk", "Shagi 2+zvuk", "Shagi 1+zvuk",
                                          "Shagi 2+zvuk", "Shagi 1+zvuk", "Shagi 2+zvuk", "Shagi 1+zvuk"};

private:
    static const char* WalkAnimName(WalkAnimType type);
    bool FindPoint(const std::string& pointName, Engine::Vector2& at) const;
    void StartWalk(Engine::Vector2 target, Engine::Vector2 scale);
    void AutoSetDirection();
    void StopSteps();
    Engine::Vector2 Position2D() const;
    Engine::Vector2 Scale2D() const;
    Engine::Vector2 DefaultScale2D() const { return {defaultPlayerSize.x, defaultPlayerSize.y}; }

    Vorn::Audio::PlayingSound m_steps;
};
