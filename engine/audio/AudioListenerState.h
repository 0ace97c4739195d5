#pragma once
// What the one listener of the game decides for every voice: the master volume and the
// application pause. Process-wide; main thread.
namespace Engine {

class AudioListenerState {
public:
    // Clamped to 0..1; NaN throws std::invalid_argument.
    static void SetVolume(float volume);
    static float Volume();

    // While paused, every voice not marked to ignore the pause holds its clock and goes
    // quiet; it goes on from the same point when unpaused. IsPlaying() stays true meanwhile.
    static void SetPaused(bool paused);
    static bool IsPaused();
};

}  // namespace Engine
