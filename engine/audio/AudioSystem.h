#pragma once
// The set of live voices and their per-frame clock. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class AudioVoice;

class AudioSystem {
public:
    // Once per frame from the frame loop, with the unscaled delta in seconds: advances every
    // running voice's clock, ends clips, keeps the sources in line, then calls the ended
    // callbacks. A negative or non-finite delta is logged and ignored.
    static void Update(float unscaledDelta);

    static std::size_t LiveVoiceCount();
    // In creation order; the pointers stay valid until a voice is destroyed.
    static std::vector<AudioVoice*> LiveVoices();
    static void StopAll();

private:
    friend class AudioVoice;
    friend class AudioListenerState;
    static std::uint64_t Register(AudioVoice* voice);
    static void Unregister(AudioVoice* voice);
    static void ApplyListenerPause();
};

}  // namespace Engine
