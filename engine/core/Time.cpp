/*
 * Answers each clock query from the TimeState of the current Runtime, fetched anew on every call,
 * so no value is kept here and a switch of runtime switches the clocks too. The two setters that
 * check their argument throw before storing, which leaves the old value in place.
 */
#include "engine/core/Time.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {

TimeState& Time::State() { return Runtime::Current().GetTimeState(); }

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Negated so that NaN, for which any ordering comparison is false, is refused along with zero
    // and negatives.
    if (!(seconds > 0.0f)) throw std::invalid_argument("fixedDeltaTime must be above 0");
    State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) throw std::invalid_argument("timeScale must not be negative");
    State().timeScale = scale;
}
double Time::GameTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::FixedTime() { return State().fixedTime; }
double Time::RealtimeSinceStartup() { return State().realtimeSinceStartup; }
// With time 12.5 and sceneLoadTime 10.0 this gives 2.5.
double Time::TimeSinceSceneLoad() { return State().time - State().sceneLoadTime; }
long long Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }

}  // namespace Engine
