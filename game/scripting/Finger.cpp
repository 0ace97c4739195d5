/*
 * Maps gesture and direction values to skeleton animation names, and switches the finger's
 * visibility, playback speed and availability.
 */
#include "game/scripting/Finger.h"

#include "engine/core/Entity.h"
#include "game/scripting/FingerUtils.h"

namespace Vorn_Tutorials {

const char* FingerAnimationName(FingerAnimations animation) {
    // The enum value is the index, so the order must match: Swipe_Up is 13 and reads names[13].
    // Values outside 0 to 26 give "None".
    static const char* const names[] = {
        "Tap_Down", "Tap", "Tap_Up", "Tap_Down_Idle", "Idle", "Zoom_In", "Zoom_Out", "Double_Tap", "Tap_Scaling",
        "Point_Up", "Point_Down", "Point_Left", "Point_Right", "Swipe_Up", "Swipe_Down", "Swipe_Left", "Swipe_Right",
        "Swipe_Up_Stationary", "Swipe_Down_Stationary", "Swipe_Left_Stationary", "Swipe_Right_Stationary",
        "Twist_ClockWise", "Twist_AntiClockWise", "Shake", "Clean", "Wipe", "None"};
    const int index = static_cast<int>(animation);
    return index >= 0 && index <= static_cast<int>(FingerAnimations::None) ? names[index] : "None";
}

const char* DirectionName(Directions direction) {
    switch (direction) {
        case Directions::Up: return "Up";
        case Directions::Down: return "Down";
        case Directions::Left: return "Left";
        case Directions::Right: return "Right";
    }
    return "Up";
}

void Finger::Show() { GetEntity().SetActive(true); }
void Finger::Hide() { GetEntity().SetActive(false); }

void Finger::Pause() {
    // Scale 0 holds the current pose. Resume sets 1, not whatever scale was there before.
    if (skeleton) skeleton->SetTimeScale(0.0f);
}

void Finger::Resume() {
    if (skeleton) skeleton->SetTimeScale(1.0f);
}

void Finger::Release() {
    // Ocupy clears this flag; releasing sets it again and hides the finger in one step.
    avaliable = true;
    Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    // None as the second animation is passed on as an empty name.
    SetAnimation(FingerAnimationName(anim), anim2 == FingerAnimations::None ? "" : FingerAnimationName(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton.Get(), anim, anim2, false, 0.0f, 0.0f, loop);
}

}  // namespace Vorn_Tutorials
