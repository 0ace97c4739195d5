#pragma once
// The finger hint steps: where the finger stands, which animation it plays and how long one
// repetition lasts. Build them fluently and hand them to a FingerTutorial, which gives them
// their finger:
//
//   auto tap = std::make_shared<Tap>(tooth.Position(), false);
//   tap->SetLoops(3).OnComplete(done);
//   tutorial = std::make_unique<FingerTutorial>(tap);
//   tutorial->Play();
//
// A creation form that takes a transform reads its world position once; only SetParent makes a
// hint follow a moving object.
#include <vector>

#include "engine/tween/Path.h"
#include "game/scripting/FingerUtils.h"
#include "game/scripting/TutorialPrimitiveBase.h"

namespace Vorn_Tutorials {

enum class RotationType { ClockWise = 0, CounterClockWise = 1 };
enum class ZoomType { In = 0, Out = 1 };

// A path's orientation as the hints name it.
enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };
Engine::PathOptions PathSettings(Engine::PathType type, PathMode mode);

// The common in-place hint: a gesture animation looping at a point, timed by its length.
template <class Hint>
class InPlaceHint : public HintBase<Hint> {
public:
    void Kill() override { FingerUtils::KillAndClear(this->tween); }
    void Pause() override {
        if (this->finger) this->finger->Pause();
    }
    void Complete() override {
        Kill();
        TutorialPrimitiveBase::StartCallbacks(this->onCompleteCallbacks);
    }
    void CreateTweens() override {
        Kill();
        this->PlaceFinger(position);
        this->tween = this->VirtualTimer(Length());
    }

    Engine::Vector3 position;

protected:
    virtual float Length() const = 0;
};

class Tap : public InPlaceHint<Tap> {
public:
    Tap(Engine::Vector3 point, bool scaleWhileTap);
    Tap(const Engine::Transform& transform, bool scaleWhileTap) : Tap(transform.Position(), scaleWhileTap) {}
    Tap& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;
    bool scaleWhileTap = false;

protected:
    float Length() const override { return FingerUtils::TAP_ANIM_LENGTH; }
};

class DoubleTap : public InPlaceHint<DoubleTap> {
public:
    // The flag is accepted and ignored: a double tap never scales.
    DoubleTap(Engine::Vector3 point, bool = false) { position = point; }
    DoubleTap(const Engine::Transform& transform, bool = false) : DoubleTap(transform.Position()) {}
    DoubleTap& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;

protected:
    float Length() const override { return FingerUtils::DOUBLE_TAP_ANIM_LENGTH; }
};

class TapNHold : public InPlaceHint<TapNHold> {
public:
    // A negative duration holds practically for ever (FingerUtils::INFINITY_LENGTH).
    TapNHold(Engine::Vector3 point, float holdDuration);
    TapNHold(const Engine::Transform& transform, float holdDuration) : TapNHold(transform.Position(), holdDuration) {}
    TapNHold& SetParent(Engine::Transform* value);
    void DefineAnimation() override;
    void CreateTweens() override;

    Engine::Ref<Engine::Transform> parent;

protected:
    float Length() const override { return duration; }
};

class Swipe : public HintBase<Swipe> {
public:
    enum class SwipeType { Position = 0, Interval = 1 };

    Swipe(Engine::Vector3 point, Directions direction);
    Swipe(const Engine::Transform& transform, Directions direction) : Swipe(transform.Position(), direction) {}
    Swipe(Engine::Vector3 start, Engine::Vector3 end);
    Swipe(const Engine::Transform& start, const Engine::Transform& end) : Swipe(start.Position(), end.Position()) {}

    void Kill() override { FingerUtils::KillAndClear(tween); }
    void Pause() override;
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;

    // The stationary animation of an interval swipe: vertical when it moves more up or down
    // than sideways, else sideways (a diagonal counts as sideways).
    static FingerAnimations IntervalAnimation(Engine::Vector3 start, Engine::Vector3 end);

    Engine::Vector3 position, startPosition, endPosition;
    Directions direction = Directions::Up;
    SwipeType swipeType = SwipeType::Position;
    FingerAnimations swipeAnimation = FingerAnimations::None;
};

class Drag : public HintBase<Drag> {
public:
    Drag(std::vector<Engine::Vector3> points, float dragDuration, Engine::PathType pathType, PathMode pathMode);
    Drag(const std::vector<const Engine::Transform*>& points, float dragDuration, Engine::PathType pathType,
         PathMode pathMode);
    Drag(Engine::Vector3 start, Engine::Vector3 end, float dragDuration, Engine::PathType pathType, PathMode pathMode)
        : Drag(std::vector<Engine::Vector3>{start, end}, dragDuration, pathType, pathMode) {}

    Drag& SetParent(Engine::Transform* value);
    void Kill() override { FingerUtils::KillAndClear(tween); }
    void Pause() override;
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;

    std::vector<Engine::Vector3> dragPositions;
    Engine::PathType type = Engine::PathType::Linear;
    PathMode mode = PathMode::Full3D;
};

// Press, drag along the way points, release: one sequence per play.
class DragNDrop : public HintBase<DragNDrop> {
public:
    DragNDrop(std::vector<Engine::Vector3> points, float dragDuration, Engine::PathType pathType, PathMode pathMode);
    DragNDrop(const std::vector<const Engine::Transform*>& points, float dragDuration, Engine::PathType pathType,
              PathMode pathMode);
    // Two points: a smooth path with full orientation.
    DragNDrop(Engine::Vector3 start, Engine::Vector3 end, float dragDuration)
        : DragNDrop(std::vector<Engine::Vector3>{start, end}, dragDuration, Engine::PathType::CatmullRom,
                    PathMode::Full3D) {}

    DragNDrop& SetPathMode(PathMode value) {
        mode = value;
        return *this;
    }
    DragNDrop& SetPathType(Engine::PathType value) {
        type = value;
        return *this;
    }
    DragNDrop& SetEase(Engine::Ease value) override {
        ease = value;
        return *this;
    }
    void Kill() override { FingerUtils::KillAndClear(tween); }
    void Pause() override;
    void Complete() override;
    void DefineAnimation() override;
    void CreateTweens() override;

    std::vector<Engine::Vector3> wayPoints;
    Engine::PathType type = Engine::PathType::Linear;
    PathMode mode = PathMode::Full3D;
};

class Point : public InPlaceHint<Point> {
public:
    Point(Engine::Vector3 point, Directions pointDirection) : direction(pointDirection) { position = point; }
    Point(const Engine::Transform& transform, Directions pointDirection) : Point(transform.Position(), pointDirection) {}
    Point& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;
    Directions direction;

protected:
    float Length() const override { return FingerUtils::POINT_ANIM_LENGTH; }
};

class Shake : public InPlaceHint<Shake> {
public:
    explicit Shake(Engine::Vector3 point) { position = point; }
    explicit Shake(const Engine::Transform& transform) : Shake(transform.Position()) {}
    Shake& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;

protected:
    float Length() const override { return FingerUtils::SHAKE_ANIM_LENGTH; }
};

class Twist : public InPlaceHint<Twist> {
public:
    Twist(Engine::Vector3 point, RotationType rotation) : rotationType(rotation) { position = point; }
    Twist(const Engine::Transform& transform, RotationType rotation) : Twist(transform.Position(), rotation) {}
    // Re-parents the finger at once and follows the parent too.
    Twist& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;
    RotationType rotationType;

protected:
    float Length() const override { return FingerUtils::TWIST_ANIM_LENGTH; }
};

class Wipe : public InPlaceHint<Wipe> {
public:
    explicit Wipe(Engine::Vector3 point) { position = point; }
    explicit Wipe(const Engine::Transform& transform) : Wipe(transform.Position()) {}
    Wipe& SetParent(Engine::Transform* value);
    void DefineAnimation() override;

    Engine::Ref<Engine::Transform> parent;

protected:
    float Length() const override { return FingerUtils::WIPE_ANIM_LENGTH; }
};

class Zoom : public InPlaceHint<Zoom> {
public:
    Zoom(Engine::Vector3 point, ZoomType zoom) : type(zoom) { position = point; }
    Zoom(const Engine::Transform& transform, ZoomType zoom) : Zoom(transform.Position(), zoom) {}
    // Re-parents the finger at once.
    Zoom& SetParent(Engine::Transform* value);
    void DefineAnimation() override;
    void CreateTweens() override;

    ZoomType type;

protected:
    float Length() const override { return FingerUtils::ZOOM_ANIM_LENGTH; }
};

}  // namespace Vorn_Tutorials
