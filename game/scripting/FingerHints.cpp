/*
 * Gives each kind of finger hint its animation and its timing. DefineAnimation picks the skeleton
 * animation, and CreateTweens places the finger and builds the tween that sets how long the hint
 * lasts. Hints that stay in place use a timer, while drags and interval swipes move the finger's
 * transform. Hints share the finger, the tween and the callback lists, and a new tween is
 * installed after Kill has ended the old one.
 */
#include "game/scripting/FingerHints.h"

#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Vorn_Tutorials {

namespace {

// Null transforms are skipped and the order is kept, so the result can be shorter than the input:
// three transforms with one null give two points. Positions are read once, so later movement of
// the transforms does not change the path.
std::vector<Engine::Vector3> Positions(const std::vector<const Engine::Transform*>& transforms) {
    std::vector<Engine::Vector3> points;
    points.reserve(transforms.size());
    for (const Engine::Transform* t : transforms)
        if (t) points.push_back(t->Position());
    return points;
}

}  // namespace

Engine::PathOptions PathSettings(Engine::PathType type, PathMode mode) {
    Engine::PathOptions options;
    options.type = type;
    options.resolution = 10;
    // The mode decides only how the finger turns along the path: Ignore keeps it from turning, and
    // the other modes each choose a way to face along it.
    switch (mode) {
        case PathMode::Ignore: options.orientation = Engine::PathOrientation::None; break;
        case PathMode::Full3D: options.orientation = Engine::PathOrientation::ToPath; break;
        case PathMode::TopDown2D: options.orientation = Engine::PathOrientation::TopDown2D; break;
        case PathMode::Sidescroller2D: options.orientation = Engine::PathOrientation::ToPath2D; break;
    }
    return options;
}

// ---- Tap, DoubleTap, Point, Shake, Wipe: follow their parent ----

Tap::Tap(Engine::Vector3 point, bool scale) : scaleWhileTap(scale) { position = point; }

Tap& Tap::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

void Tap::DefineAnimation() {
    SetAnimation(scaleWhileTap ? FingerAnimations::Tap_Scaling : FingerAnimations::Tap, FingerAnimations::None, true);
}

DoubleTap& DoubleTap::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

void DoubleTap::DefineAnimation() { SetAnimation(FingerAnimations::Double_Tap, FingerAnimations::None, true); }

Point& Point::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

// The name is put together from the direction, so Left gives "Point_Left". DirectionName's
// spelling must therefore match the skeleton's animation names.
void Point::DefineAnimation() { TutorialPrimitiveBase::SetAnimation(std::string("Point_") + DirectionName(direction), true); }

Shake& Shake::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

void Shake::DefineAnimation() { SetAnimation(FingerAnimations::Shake, FingerAnimations::None, true); }

Wipe& Wipe::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

void Wipe::DefineAnimation() { SetAnimation(FingerAnimations::Wipe, FingerAnimations::None, true); }

// ---- Twist, Zoom: re-parent ----

Twist& Twist::SetParent(Engine::Transform* value) {
    // Twist both re-parents and follows, while Zoom below only re-parents.
    Reparent(value);
    FollowParent(parent, value);
    return *this;
}

void Twist::DefineAnimation() {
    TutorialPrimitiveBase::SetAnimation(
        rotationType == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_CounterClockWise", true);
}

Zoom& Zoom::SetParent(Engine::Transform* value) {
    Reparent(value);
    return *this;
}

void Zoom::DefineAnimation() {
    TutorialPrimitiveBase::SetAnimation(type == ZoomType::In ? "Zoom_In" : "Zoom_Out", true);
}

void Zoom::CreateTweens() {
    onStepCompleteCallbacks.push_back([] { Engine::Log::Info("Step Complete"); });
    InPlaceHint<Zoom>::CreateTweens();
}

// ---- TapNHold ----

TapNHold::TapNHold(Engine::Vector3 point, float holdDuration) {
    position = point;
    // The callback added below captures this, so the hint has to stay at one address for as long
    // as its callbacks can run.
    duration = holdDuration;
    // Every repetition starts with a fresh press.
    onStepCompleteCallbacks.push_back([this] { SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true); });
}

TapNHold& TapNHold::SetParent(Engine::Transform* value) {
    FollowParent(parent, value);
    return *this;
}

void TapNHold::DefineAnimation() {
    SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, true);
    // SetParent for this hint does not re-parent by itself; that happens here, and only while the
    // parent is alive.
    if (parent) Reparent(parent.Get());
}

void TapNHold::CreateTweens() {
    PlaceFinger(position);
    Kill();
    // A negative duration such as -1 asks for an endless hold and is replaced by INFINITY_LENGTH.
    // The field keeps the replacement, and a duration of 0 stays 0.
    if (duration < 0.0f) duration = FingerUtils::INFINITY_LENGTH;
    Engine::Log::Info(std::to_string(duration));
    // The finger does not move during a hold, so a timer gives the hint its length.
    tween = VirtualTimer(duration);
}

// ---- Swipe ----

Swipe::Swipe(Engine::Vector3 point, Directions swipeDirection)
    : position(point), direction(swipeDirection), swipeType(SwipeType::Position) {}

Swipe::Swipe(Engine::Vector3 start, Engine::Vector3 end)
    : startPosition(start), endPosition(end), swipeType(SwipeType::Interval) {}

// The longer axis picks the animation, and a tie goes to the horizontal one. From (0,0) to (3,1),
// dy is -1 and dx is -3, so the result is Swipe_Right_Stationary. Equal points also give the right
// swipe.
FingerAnimations Swipe::IntervalAnimation(Engine::Vector3 start, Engine::Vector3 end) {
    const float dy = start.y - end.y;
    const float dx = start.x - end.x;
    if (std::abs(dy) > std::abs(dx))
        return end.y >= start.y ? FingerAnimations::Swipe_Up_Stationary : FingerAnimations::Swipe_Down_Stationary;
    return end.x >= start.x ? FingerAnimations::Swipe_Right_Stationary : FingerAnimations::Swipe_Left_Stationary;
}

void Swipe::DefineAnimation() {
    if (swipeType == SwipeType::Interval) {
        // An interval swipe only records its animation here; CreateTweens is what plays it.
        swipeAnimation = IntervalAnimation(startPosition, endPosition);
        return;
    }
    TutorialPrimitiveBase::SetAnimation(std::string("Swipe_") + DirectionName(direction), true);
}

void Swipe::CreateTweens() {
    Kill();
    if (swipeType == SwipeType::Position) {
        // The finger's transform stays at one point for this type, so only the skeleton animation
        // shows the gesture and the timer covers its length.
        PlaceFinger(position);
        tween = VirtualTimer(FingerUtils::SWIPE_ANIM_LEENGTH);
        return;
    }
    // Working the animation out again means this method does not depend on DefineAnimation having
    // run first.
    swipeAnimation = IntervalAnimation(startPosition, endPosition);
    SetAnimation(swipeAnimation, FingerAnimations::None, true);
    PlaceFinger(startPosition);
    if (!finger) return;
    // The stationary animation does not carry the finger across, so the transform is moved from
    // start to end over the swipe length.
    tween = tParams(Engine::Tweens::Move(finger->GetEntity().GetTransform(), endPosition, FingerUtils::SWIPE_ANIM_LEENGTH));
}

void Swipe::Pause() {
    tween.Pause();
    // The tween and the skeleton run separately, so both have to be paused.
    if (finger) finger->Pause();
}

void Swipe::Complete() {
    // Killing first means a callback that starts the hint again keeps its new tween. Drag and
    // DragNDrop complete in the same order.
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

// ---- Drag ----

Drag::Drag(std::vector<Engine::Vector3> points, float dragDuration, Engine::PathType pathType, PathMode pathMode)
    : dragPositions(std::move(points)), type(pathType), mode(pathMode) {
    duration = dragDuration;
}

Drag::Drag(const std::vector<const Engine::Transform*>& points, float dragDuration, Engine::PathType pathType,
           PathMode pathMode)
    : Drag(Positions(points), dragDuration, pathType, pathMode) {}

Drag& Drag::SetParent(Engine::Transform* value) {
    Reparent(value);
    return *this;
}

// The pressed pose is looped for the whole drag, with no press or release phase as in DragNDrop.
void Drag::DefineAnimation() { SetAnimation(FingerAnimations::Tap_Down_Idle, FingerAnimations::None, true); }

void Drag::CreateTweens() {
    // This test has to come before front(), which is undefined on an empty vector.
    if (dragPositions.empty()) {
        Engine::Log::Error("A drag hint needs at least one point");
        return;
    }
    PlaceFinger(dragPositions.front());
    Kill();
    // A single point places the finger there but makes no tween, since there is no path to follow.
    if (!finger || dragPositions.size() < 2) return;
    tween = tParams(Engine::Tweens::Path(finger->GetEntity().GetTransform(), dragPositions, duration,
                                         PathSettings(type, mode)));
}

void Drag::Pause() {
    if (finger) finger->Pause();
}

void Drag::Complete() {
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

// ---- DragNDrop ----

DragNDrop::DragNDrop(std::vector<Engine::Vector3> points, float dragDuration, Engine::PathType pathType,
                     PathMode pathMode)
    : wayPoints(std::move(points)), type(pathType), mode(pathMode) {
    duration = dragDuration;
    // Each pass of the sequence starts with a press, so the press animation is set again whenever
    // a pass ends.
    onStepCompleteCallbacks.push_back([this] { SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false); });
}

DragNDrop::DragNDrop(const std::vector<const Engine::Transform*>& points, float dragDuration,
                     Engine::PathType pathType, PathMode pathMode)
    : DragNDrop(Positions(points), dragDuration, pathType, pathMode) {}

void DragNDrop::DefineAnimation() { SetAnimation(FingerAnimations::Tap_Down, FingerAnimations::Tap_Down_Idle, false); }

void DragNDrop::CreateTweens() {
    // Unlike Drag, a single point is refused here, because the middle part of the sequence needs a
    // path.
    if (wayPoints.size() < 2) {
        Engine::Log::Error("A drag-and-drop hint needs at least two points");
        return;
    }
    PlaceFinger(wayPoints.front());
    Kill();
    if (!finger) return;
    Engine::Object* owner = finger.Get();
    // This tween changes nothing and only takes up time, holding the drag back while the press
    // animation plays.
    auto press = Engine::Tweens::Virtual(0.0f, 1.0f, FingerUtils::TAP_DOWN_ANIM_LENGTH, [](float) {})
                     .SetTarget(owner)
                     .OnStart([this] { StartCallbacks(onStartCallbacks); })
                     .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); });
    // Speed, ease and time settings go on this part alone. Its completion switches the skeleton to
    // the release animation, which then plays during the last part.
    auto drag = Engine::Tweens::Path(finger->GetEntity().GetTransform(), wayPoints, duration, PathSettings(type, mode))
                    .OnStart([this] { StartCallbacks(onStartCallbacks); })
                    .OnPause([this] { StartCallbacks(onPauseCallbacks); })
                    .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); })
                    .OnWaypointChange([this](int) { StartCallbacks(onWaypointChangeCallbacks); })
                    .OnComplete([this] { SetAnimation(FingerAnimations::Tap_Up, FingerAnimations::Idle, false); })
                    .SetSpeedBased(speedBased)
                    .SetEase(ease)
                    .SetUpdate(unscaledTime);
    // Another empty wait gives the release time to show before the pass ends; it uses the same
    // length as the press.
    auto release = Engine::Tweens::Virtual(0.0f, 1.0f, FingerUtils::TAP_DOWN_ANIM_LENGTH, [](float) {})
                       .SetTarget(owner)
                       .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); });
    // Loops and completion belong to the whole sequence, so a repeat runs press, drag and release
    // again. With a duration of 2 and speedBased off, one pass lasts 2 plus twice
    // TAP_DOWN_ANIM_LENGTH.
    tween = Engine::Tweens::NewSequence()
                .Append(press)
                .Append(drag)
                .Append(release)
                .SetTarget(owner)
                .OnStepComplete([this] { StartCallbacks(onStepCompleteCallbacks); })
                .SetLoops(loops, loopType)
                .OnComplete([this] { StartCallbacks(onCompleteCallbacks); });
}

void DragNDrop::Pause() {
    // Pausing the sequence stops whichever part is running; the skeleton's animation needs its own
    // pause.
    tween.Pause();
    if (finger) finger->Pause();
}

void DragNDrop::Complete() {
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

}  // namespace Vorn_Tutorials
