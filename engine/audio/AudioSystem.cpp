/*
 * Keeps one process-wide list of live voices and steps their clocks once per frame. Voices add
 * themselves when constructed and leave when destroyed. Update first advances the running voices
 * and collects those whose clip ended, then calls their callbacks. The list has no lock, so it
 * belongs to the main thread.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

struct Registry {
    std::vector<AudioVoice*> voices;
    std::uint64_t nextSerial = 1;
    bool badDeltaLogged = false;
};

Registry& Voices() {
    static Registry* registry = new Registry();  // never destroyed: voices may be static
    return *registry;
}

}  // namespace

std::uint64_t AudioSystem::Register(AudioVoice* voice) {
    auto& registry = Voices();
    registry.voices.push_back(voice);
    // Serials count up and are not reused, so a new voice at a freed voice's address can be told
    // from the old one.
    return registry.nextSerial++;
}

void AudioSystem::Unregister(AudioVoice* voice) {
    auto& voices = Voices().voices;
    voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
}

std::size_t AudioSystem::LiveVoiceCount() { return Voices().voices.size(); }

std::vector<AudioVoice*> AudioSystem::LiveVoices() { return Voices().voices; }

void AudioSystem::StopAll() {
    for (AudioVoice* voice : Voices().voices) voice->Stop();
}

void AudioSystem::ApplyListenerPause() {
    // Each voice works out its own state, so one that ignores the listener's pause plays on.
    for (AudioVoice* voice : Voices().voices) voice->ApplyRunningState();
}

void AudioSystem::Update(float unscaledDelta) {
    auto& registry = Voices();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) {
        if (!registry.badDeltaLogged) {
            registry.badDeltaLogged = true;
            Log::Warning("AudioSystem.Update: ignored a frame delta of " + std::to_string(unscaledDelta) +
                         " s (reported once)");
        }
        return;
    }
    struct Ended {
        AudioVoice* voice;
        std::uint64_t serial;
    };
    std::vector<Ended> ended;
    // No caller code runs in this loop, so the registry cannot change under it.
    for (AudioVoice* voice : registry.voices) {
        if (!voice->IsRunning()) continue;
        if (voice->Advance(unscaledDelta)) {
            ended.push_back({voice, voice->serial_});
            continue;
        }
        // SyncDevice resets this countdown to 0.25 s: with 0.1 s frames, the source is compared on
        // every third one.
        voice->untilSyncCheck_ -= unscaledDelta;
        if (voice->untilSyncCheck_ <= 0.0) voice->SyncDevice(false);
    }
    // Callbacks may create or destroy voices, including ones still waiting in this list.
    for (const Ended& entry : ended) {
        const auto& voices = registry.voices;
        auto it = std::find(voices.begin(), voices.end(), entry.voice);
        // Skips a voice that is gone, one whose address now holds a newer voice, and one without a
        // callback.
        if (it == voices.end() || (*it)->serial_ != entry.serial || !(*it)->ended_) continue;
        // Called through a copy, because the callback may destroy its voice or replace ended_
        // while it runs.
        auto callback = (*it)->ended_;
        try {
            callback();
        } catch (...) {
            LogCurrentException("AudioVoice ended callback");
        }
    }
}

}  // namespace Engine
