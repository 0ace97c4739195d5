#pragma once
// The hand that shows a gesture: a world object with a skeletal animation, taken from and given
// back to the finger pool (FingerManager).
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace Vorn_Tutorials {

// The animation names of the finger skeleton; a value's name is the animation's.
enum class FingerAnimations {
    Tap_Down = 0, Tap = 1, Tap_Up = 2, Tap_Down_Idle = 3, Idle = 4, Zoom_In = 5, Zoom_Out = 6, Double_Tap = 7,
    Tap_Scaling = 8, Point_Up = 9, Point_Down = 10, Point_Left = 11, Point_Right = 12, Swipe_Up = 13,
    Swipe_Down = 14, Swipe_Left = 15, Swipe_Right = 16, Swipe_Up_Stationary = 17, Swipe_Down_Stationary = 18,
    Swipe_Left_Stationary = 19, Swipe_Right_Stationary = 20, Twist_ClockWise = 21, Twist_AntiClockWise = 22,
    Shake = 23, Clean = 24, Wipe = 25, None = 26,
};
const char* FingerAnimationName(FingerAnimations animation);

enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };
const char* DirectionName(Directions direction);

class Finger : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    bool avaliable = true;

    bool isAvaliable() const { return avaliable; }
    void Show();
    void Hide();
    void Pause();
    void Resume();
    void Release();
    void Ocupy() { avaliable = false; }
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
    void SetAnimation(const std::string& anim, const std::string& anim2, bool loop);
};

}  // namespace Vorn_Tutorials
