#pragma once
// The clocks of the game as code reads them. Scaled time drives game flow; unscaled time
// ignores the time scale; the fixed step (0.02 s) runs on scaled time, so at time scale 0
// no fixed steps run. Inside a fixed step DeltaTime() and GameTime() answer the fixed ones.
namespace Engine {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // caps a frame's delta, and so the fixed steps it runs
    double time = 0.0;                     // scaled game time at the start of the frame
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double sceneLoadTime = 0.0;  // game time when the last scene was loaded
    long long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // throws std::invalid_argument unless > 0
    static float TimeScale();
    static void SetTimeScale(float scale);  // throws std::invalid_argument when negative
    static double GameTime();
    static double UnscaledTime();
    static double FixedTime();
    static double RealtimeSinceStartup();
    static double TimeSinceSceneLoad();
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static float MaximumDeltaTime();
    static bool InFixedTimeStep();

    static TimeState& State();  // of the current runtime
};

}  // namespace Engine
