/*
 * Declares three independent behaviours: one reads the pointer, one is a piece of floor or wall,
 * one is a looping backdrop. The first two reach the rest of the game through the shared Corridor,
 * the backdrop only through the camera.
 */
#pragma once
// The corridor's input (swipes or taps into lane changes), its scrolling pieces (floor and wall
// with doors, keeping the corridor's list of doors in view) and an endless parallax backdrop of
// recycled layers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

class Corridor;

enum class SwipeStates { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

class InputController : public Engine::Behaviour {
public:
    static inline InputController* Instance = nullptr;
    // Shared by all readers and overwritten by the controller's Update, so it has to be read in
    // the frame it is set.
    static inline SwipeStates SwipeState = SwipeStates::None;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // All three in screen pixels; the two touch positions are zeroed on release.
    float dragDistance = 0.0f, firstTouchPositionY = 0.0f, lastTouchPositionY = 0.0f;
    // True from a press until its swipe is recognised or the pointer is released.
    bool canModifyState = false;
    float YCoordinate = 0.0f;
    // False switches to taps, which move the hero towards the side tapped.
    bool IsSwipe = true;

private:
    void Pressed(Engine::Vector2 screen);
};

class ScrollingElement : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    // Called from outside with the floor's speed; the piece does not move by itself.
    void Moving(float speed);
    void Reset();
    bool IsVisible() const;
    Engine::Rigidbody2D* GetCashedRigidbody() const { return cashedRigidbody.Get(); }
    void CheckingAvailablePoints();
    Engine::SpriteRenderer* SpRenderer() const { return spRenderer.Get(); }

    // The doors of this piece where a passer-by may come out; empty entries are skipped.
    std::vector<Engine::Ref<Engine::Transform>> SpawningPoints;
    // Not owned. Start fills it with the shared corridor if nobody set it before.
    Corridor* corridorController = nullptr;
    Engine::Ref<Engine::Rigidbody2D> cashedRigidbody;
    Engine::Vector2 startPosition, tempVector;
    // Half the view's width in world units, measured once in Awake.
    float spawningBorder = 0.0f;

private:
    Engine::Routine Checking();
    Engine::Ref<Engine::SpriteRenderer> spRenderer;
};

class ScrollAndParalax : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void ScrollRight();
    void ScrollLeft();
    int LeftIndex() const { return _leftIndex; }
    int RightIndex() const { return _rightIndex; }

    Engine::Ref<Engine::Transform> _cameraTransform;
    float _paralaxSpeed = 0.25f;
    // How near the camera may come to an end layer's centre before the opposite end is moved over.
    float _viewZone = 0.5f;
    // The distance between neighbouring layers in world units. It must be set for each backdrop:
    // at 0 a recycled layer lands exactly on its neighbour.
    float _spriteSize = 0.0f;
    bool _placeAtStart = true;
    bool _scrolling = true;
    bool _paralax = true;
    // Not owned: the transforms of the direct children, in child order. The indices below point
    // into this list.
    std::vector<Engine::Transform*> _layers;
    float _lastCameraX = 0.0f;
    // The layers currently at the left and right end. They wrap around the list, so the left index
    // may be the larger one.
    int _leftIndex = 0, _rightIndex = 0;
    // Adds a steady drift to the left at _speedTemp, on top of the parallax.
    bool _canMove = false;
    float _speedTemp = 0.0f;
    Engine::Vector2 _tempVector;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};
