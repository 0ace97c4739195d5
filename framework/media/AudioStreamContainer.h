#pragma once
// One audio group: a named pool of sound sources with its own saved volume and mute, an
// optional solo rule (a new sound first stops the others) and a fade of the group volume.
// The pool lives on a holder object "[NAME] AudioSources" kept across scene loads; it grows
// up to kMaxStreams streams and is never shrunk. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/SettingsTypes.h"
#include "framework/media/PlayingSound.h"

namespace Engine {
class Entity;
}

namespace Vorn::Audio {

class AudioStream;

class AudioStreamContainer {
public:
    // Outside code that plays sounds itself may report them (name possibly empty) by raising the count.
    using CounterCallback = std::function<void(const std::string* name, int& counter)>;

    static constexpr const char* settings_volume_pref = "vorngroupvolume";
    static constexpr const char* settings_muted_pref = "vorngroupmuted";
    // Streams a group may hold; a request past it plays nothing and the report is logged.
    static constexpr int kMaxStreams = 64;

    AudioStreamContainer(AudioGroupSettings settings, std::string name);
    ~AudioStreamContainer();
    AudioStreamContainer(const AudioStreamContainer&) = delete;
    AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

    const std::string& Name() const { return stream_type_name; }
    const AudioGroupSettings& Settings() const { return group_settings; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }

    float Volume() const { return volume; }
    void Volume(float value) { SetVolume(value, false); }
    // Clamped to 0..1.
    void SetVolume(float value, bool save_prefs);
    // In steps every 0.2 s of real time; saved at once when asked.
    void SetVolume(float value, float duration, bool save_prefs);
    void Mute(bool param, bool save_prefs);
    bool IsMuted() const { return mute; }
    bool Solo() const { return solo_playing; }
    void Solo(bool on) { solo_playing = on; }
    bool HandleTimeScale() const { return handle_time_scale; }
    void HandleTimeScale(bool follow);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }

    int StopSound(std::string_view snd_name, float fade_duration);
    void StopSounds(float fade_duration);
    void Release() { StopSounds(0.0f); }
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const;
    bool IsSoundPlayingAny() const;
    // Whether the group's current clip (not other clips of a sequence) has the name.
    bool IsCurrentClip(std::string_view snd_name) const;
    PlayingSound GetPlaying(std::string_view snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;
    // An idle pooled stream, made when none is idle; null when the group is full (logged).
    std::shared_ptr<AudioStream> GetEmpty();
    void OnPrepareNewSound();
    void BindStream(std::shared_ptr<AudioStream> stream);
    void UnbindStream(const AudioStream* stream);
    const std::vector<std::shared_ptr<AudioStream>>& Elements() const { return elements; }
    // The holder of the pooled sources, made again if it was destroyed.
    Engine::Entity& Holder();

    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    std::function<void(float)> OnGroupVolumeChanged;
    SafeEventAccess<void(bool)> OnGroupMuted() { return {groupMuted}; }

private:
    void ApplyVolume();
    void RaiseVolumeChanged();
    int RaiseCounter(const CounterCallback& callback, const std::string* name, int count) const;
    static Engine::Routine FadeRoutine(AudioStreamContainer* self, float target, float step);
    void LogTooMany() const;

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    Engine::Ref<Engine::Entity> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume = 1.0f;
    bool handle_time_scale = false;
    bool mute = false;
    bool solo_playing = false;
    Engine::RoutineHandle fadeVolumeAction;
    SafeEvent<void(bool)> groupMuted;
};

}  // namespace Vorn::Audio
