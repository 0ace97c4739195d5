/*
 * Turns touch or mouse input into lane changes, moves the floor and wall pieces, and recycles the
 * layers of a parallax backdrop. InputController either publishes a swipe in the static SwipeState
 * for others to poll, or in tap mode calls the corridor's LineControll itself. ScrollingElement
 * moves only when its Moving is called, while its own routine keeps telling the corridor which
 * doors are in range. ScrollAndParalax works alone from the camera's x, so it needs its layers and
 * indices set up by Start before Update can shift anything.
 */
#include "game/hub/corridor/CorridorScrolling.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "framework/core/Extensions.h"
#include "game/hub/corridor/Corridor.h"
#include "game/hub/corridor/CorridorHero.h"

namespace {

// At most one press per frame, in screen pixels. With all three flags false nothing is pressed and
// Update returns early.
struct Pointer {
    bool down = false, held = false, up = false;
    Engine::Vector2 position;
};

// The first touch, or else the mouse.
Pointer ReadPointer() {
    // A touch hides the mouse completely, so the two never mix within one frame. The phases that
    // are neither a start nor an end, a moving or a resting finger, count as held.
    Pointer p;
    if (Engine::Input::TouchCount() > 0) {
        const Engine::Touch& touch = Engine::Input::GetTouch(0);
        p.position = touch.position;
        p.down = touch.phase == Engine::TouchPhase::Began;
        // A canceled touch counts as a release, otherwise an interrupted swipe would stay armed.
        p.up = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
        p.held = !p.down && !p.up;
        return p;
    }
    p.position = Engine::Input::MousePosition();
    p.down = Engine::Input::GetMouseButtonDown(0);
    p.up = Engine::Input::GetMouseButtonUp(0);
    // The press frame reports down but not held, so Update handles the press before it measures
    // any drag.
    p.held = !p.down && Engine::Input::GetMouseButton(0);
    return p;
}

// In pixels, with 720 as the fallback while there is no main camera.
float ScreenHeight() {
    if (Engine::Camera* camera = Engine::Camera::Main()) return static_cast<float>(camera->PixelHeight());
    return 720.0f;
}

}  // namespace

// ---------------------------------------------------------------- input

void InputController::Awake() { Instance = this; }

// Clears the pointer only while it is still this object's: a newer controller may have taken it
// over in its Awake.
void InputController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A swipe must cover 15% of the screen height: 108 pixels at a height of 720. It is worked out
// once, so a later change of resolution does not alter it.
void InputController::Start() {
    dragDistance = ScreenHeight() * 0.15f;
    SwipeState = SwipeStates::None;
}

// In swipe mode a press only sets the drag's origin and arms it. In tap mode it is turned into a
// lane change at once, and dragging has no effect.
void InputController::Pressed(Engine::Vector2 screen) {
    if (IsSwipe) {
        firstTouchPositionY = screen.y;
        lastTouchPositionY = screen.y;
        canModifyState = true;
        return;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    MimsysControllerCorridor* hero = MimsysControllerCorridor::Instance;
    Corridor* corridor = Corridor::Instance;
    if (camera == nullptr || hero == nullptr || corridor == nullptr) return;
    const float y = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).y;
    // The hero's PositionController marks the height to compare with; the hero's own transform
    // stands in when none is set.
    Engine::Transform* marker = hero->PositionController ? hero->PositionController.Get() : &hero->GetTransform();
    const float heroY = marker->Position().y;
    // World units. With the hero at y 0, a tap at 2 asks for the lane above and one at -2 for the
    // lane below; 0.8 is too close to him to count, and 3.5 lies above the tappable area.
    if (y < 3.0f && std::fabs(y - heroY) > 1.0f) corridor->LineControll(y > heroY);
}

// Runs press, release and drag in that order, one of them per frame. A swipe stays in SwipeState
// from the update that detects it until the next one with the pointer held or released, so a
// reader has to poll it every frame.
void InputController::Update() {
    const Pointer pointer = ReadPointer();
    if (!pointer.down && !pointer.held && !pointer.up) return;
    if (pointer.down) {
        const Engine::EventSystem* events = Engine::EventSystem::Current();
        const int id = Engine::Input::TouchCount() > 0 ? Engine::Input::GetTouch(0).fingerId : -1;
        // Returning before Pressed leaves canModifyState false from the last release, so a drag
        // that starts on a button gives no swipe.
        if (events && events->IsPointerOverUI(id)) return;  // a button takes it
        Pressed(pointer.position);
        return;
    }
    if (pointer.up) {
        SwipeState = SwipeStates::None;
        firstTouchPositionY = lastTouchPositionY = 0.0f;
        canModifyState = false;
        return;
    }
    if (!IsSwipe) return;
    lastTouchPositionY = pointer.position.y;
    if (canModifyState) {
        // Measured from where the press began, not from the last frame. At a threshold of 108, a
        // move from 300 to 410 is 110 and gives Up; one to 405 gives nothing yet.
        const float moved = lastTouchPositionY - firstTouchPositionY;
        if (std::fabs(moved) > dragDistance) {
            SwipeState = moved > 0.0f ? SwipeStates::Up : SwipeStates::Down;
            // Disarmed until the next press: one press gives at most one swipe, however far the
            // finger goes on.
            canModifyState = false;
        }
    } else {
        SwipeState = SwipeStates::None;
    }
}

// ---------------------------------------------------------------- scrolling piece

void ScrollingElement::Awake() {
    cashedRigidbody = GetEntity().GetComponent<Engine::Rigidbody2D>();
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        const float h = static_cast<float>(camera->PixelHeight());
        // Half the width of the view in world units: an orthographic size of 5 at 1280 by 720
        // gives about 8.9. Without a camera it stays 0, and then no door passes the range test.
        spawningBorder = h > 0.0f ? camera->OrthographicSize() * static_cast<float>(camera->PixelWidth()) / h : 0.0f;
    }
    if (Engine::Entity* main = GetEntity().FindChild("BG_Main")) spRenderer = main->GetComponent<Engine::SpriteRenderer>();
    const Engine::Vector3 at = GetTransform().Position();
    startPosition = {at.x, at.y};
}

void ScrollingElement::Start() {
    // A corridor assigned beforehand wins. The shared one is looked up here rather than in Awake,
    // when it may not have been set yet.
    if (corridorController == nullptr) corridorController = Corridor::Instance;
    StartRoutine(Checking());
}

// The doors are checked about three times a second instead of every frame. The loop has no end of
// its own.
Engine::Routine ScrollingElement::Checking() {
    for (;;) {
        CheckingAvailablePoints();
        co_await Engine::WaitForSeconds{0.3f};
    }
}

void ScrollingElement::CheckingAvailablePoints() {
    Corridor* corridor = corridorController ? corridorController : Corridor::Instance;
    if (corridor == nullptr) return;
    for (auto& point : SpawningPoints) {
        Engine::Transform* door = point.Get();
        if (door == nullptr) continue;
        const float x = door->Position().x;
        // Doors count from x 4 to twice the half width, about 17.8 for a half width of 8.9, so
        // also those still beyond the right edge. A door in range is handed over again on every
        // check, and one out of range is removed even if it was never added.
        if (x > 4.0f && x < 2.0f * spawningBorder) corridor->AddSpawningPoint(door);
        else corridor->RemoveSpawningPoint(door);
    }
}

// A positive speed moves the piece left; at 3 it covers 3 units a second whatever the frame rate.
void ScrollingElement::Moving(float speed) {
    Engine::Vector3 at = GetTransform().Position();
    at.x -= speed * Engine::Time::DeltaTime();
    GetTransform().SetPosition(at);
}

// Back to the x and y noted in Awake; the current depth is kept.
void ScrollingElement::Reset() {
    const Engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({startPosition.x, startPosition.y, at.z});
}

// One visible direct child is enough; a piece without children is never visible.
bool ScrollingElement::IsVisible() const {
    for (Engine::Entity* child : GetEntity().Children())
        if (Extensions::IsVisible(child->GetTransform())) return true;
    return false;
}

// ---------------------------------------------------------------- parallax

void ScrollAndParalax::Start() {
    if (_cameraTransform == nullptr)
        if (Engine::Camera* camera = Engine::Camera::Main()) _cameraTransform = &camera->GetTransform();
    _rigidbody = GetEntity().GetComponent<Engine::Rigidbody2D>();
    _layers.clear();
    // Child order must run from left to right, since the first and last children become the two
    // ends. The list is built only here, so the set of children has to stay the same afterwards.
    for (Engine::Entity* child : GetEntity().Children()) _layers.push_back(&child->GetTransform());
    if (_layers.empty()) {
        Engine::Log::Warning("ScrollAndParalax '" + GetEntity().GetName() + "' has no layers");
        _scrolling = false;
        return;
    }
    _leftIndex = 0;
    _rightIndex = static_cast<int>(_layers.size()) - 1;
    if (_cameraTransform) _lastCameraX = _cameraTransform->Position().x;
    // A full round to the right and one back spaces the layers evenly and leaves the last one at
    // its own x. Three layers, size 10, the last at 20: the first round gives 30, 40, 50, the
    // second 0, 10, 20, with both indices back where they began.
    if (_placeAtStart) {
        for (size_t i = 0; i < _layers.size(); ++i) ScrollRight();
        for (size_t i = 0; i < _layers.size(); ++i) ScrollLeft();
    }
}

// Moves the leftmost layer to the right of the rightmost one, taking over its y and z. The ends
// then rotate: with three layers, left 0 and right 2 become left 1 and right 0.
void ScrollAndParalax::ScrollRight() {
    if (_layers.empty()) return;
    Engine::Transform* left = _layers[static_cast<size_t>(_leftIndex)];
    const Engine::Vector3 right = _layers[static_cast<size_t>(_rightIndex)]->Position();
    left->SetPosition({right.x + _spriteSize, right.y, right.z});
    _rightIndex = _leftIndex;
    _leftIndex = (_leftIndex + 1) % static_cast<int>(_layers.size());
}

// The mirror of ScrollRight, except that the moved layer keeps its own y and z. Left 0 and right 2
// become left 2 and right 1.
void ScrollAndParalax::ScrollLeft() {
    if (_layers.empty()) return;
    Engine::Transform* right = _layers[static_cast<size_t>(_rightIndex)];
    const Engine::Vector3 own = right->Position();
    right->SetPosition({_layers[static_cast<size_t>(_leftIndex)]->Position().x - _spriteSize, own.y, own.z});
    _leftIndex = _rightIndex;
    _rightIndex = _rightIndex - 1 < 0 ? static_cast<int>(_layers.size()) - 1 : _rightIndex - 1;
}

void ScrollAndParalax::Update() {
    Engine::Transform& self = GetTransform();
    if (_canMove) {
        Engine::Vector3 at = self.Position();
        at.x -= _speedTemp * Engine::Time::DeltaTime();
        self.SetPosition(at);
    }
    if (_cameraTransform == nullptr || _layers.empty()) return;
    const float cameraX = _cameraTransform->Position().x;
    if (_paralax) {
        Engine::Vector3 at = self.Position();
        // The backdrop follows the camera by a fraction: at 0.25 a camera step of 4 moves it by 1,
        // so it seems farther away than the foreground.
        at.x += (cameraX - _lastCameraX) * _paralaxSpeed;
        self.SetPosition(at);
        _lastCameraX = cameraX;
    }
    if (_scrolling) {
        // Recycles once the camera comes within _viewZone of an end layer's centre or passes it.
        // With layers at 0, 10 and 20 and a zone of 0.5, a camera at 0.4 sends the layer at 20 to
        // -10. Each side shifts at most one layer per frame, so a long camera jump takes several
        // frames to catch up.
        if (cameraX < _layers[static_cast<size_t>(_leftIndex)]->Position().x + _viewZone) ScrollLeft();
        if (cameraX > _layers[static_cast<size_t>(_rightIndex)]->Position().x - _viewZone) ScrollRight();
    }
}
