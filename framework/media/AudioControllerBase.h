#pragma once
// The heart of the audio module: the fixed table of audio groups (FX, VOICE, MUSIC by
// default, from the settings' `audio_groups`), the main volume and pause, and the two hooks by
// which scene transitions silence and refuse sounds: once a transition's fade has covered the
// screen every group that is not music-like stops, and new sounds are refused until the next
// scene's load progress is above one half (or the loading has ended).
//
// There is nothing to create: the first call of any member initialises it. Group indices
// outside the table throw std::out_of_range. Main thread only.
//
//   AudioControllerBase::Play({"Button - Click"}).IgnorePause().Start();
//   AudioControllerBase::PlayMusic("music");               // kept if it already plays
//   AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC).SetVolume(0.f, 1.f, true);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/media/AudioHandler.h"
#include "framework/media/AudioStreamContainer.h"
#include "framework/media/AudioTypes.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::Audio {

class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "VornMainVolume";
    static constexpr const char* PAUSE = "||";

    // Main volume (the listener's), clamped to 0..1. Saving stores it, requests the deferred
    // save and tells the adverts to mute below 0.01.
    static void SetVolume(float volume, bool save_prefs);
    static float GetVolume();
    static void Mute(bool main_mute, bool save_prefs);
    static bool IsMuted();
    static void Pause(bool pause);
    static bool IsPaused();
    static void SetSoundsVolume(float volume, bool save_prefs);
    static void SetMusicVolume(float volume, bool save_prefs);
    [[deprecated]] static void MuteAllStreams(bool mute, bool save_prefs);
    [[deprecated]] static void EnableSounds(bool enable, bool save_prefs);
    static bool IsEnabledSounds();
    static int StopSound(std::string_view snd_name, float fade_duration = 0.0f);
    static void Release(bool leave_music);
    static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = true);
    static AudioStreamContainer& GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
    static AudioClipPtr GetSound(std::string_view snd_name) { return SoundLookup::GetSound(snd_name); }
    // Whether sounds may start now (the transition gate).
    static bool IsValidPlay();
    // Switches the stop at transitions off or back on.
    static void ReleaseOnChangeScene(bool enabled);
    // The developer menu's "Enable Music" toggle.
    static void AddMuteMusicToHiddenMenu(Engine::RectTransform& parent);
    // Every group's sources follow the time scale in their pitch (the developer overlay's switch).
    static void ChangeHandleTimeScaleForAudio(bool handle);

    // Requests. A clip list of none, or a first clip that is missing, logs and plays nothing.
    static AudioHandler Play(std::vector<AudioClipPtr> clips);
    static AudioHandler Play(AudioClipPtr clip) { return Play(std::vector<AudioClipPtr>{std::move(clip)}); }
    // Names with pause entries: "||0.5" waits half a second before the next clip.
    static AudioHandler Play(const std::vector<std::string>& names);
    static AudioHandler Play(std::string_view name) { return Play(std::vector<std::string>{std::string(name)}); }
    // One entry drawn at random; an empty list throws std::invalid_argument.
    static AudioHandler PlayRandom(const std::vector<std::string>& names);
    static AudioHandler PlayRandom(const std::vector<AudioClipPtr>& clips);
    // MUSIC, duplicates refused, started.
    static PlayingSound PlayMusic(std::string_view name, float volume = 1.0f, bool loop = true);
    static PlayingSound PlayMusic(AudioClipPtr clip, float volume = 1.0f, bool loop = true);
    // VOICE, duplicates refused, started.
    static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1.0f, bool loop = false);

    // Drops the groups and the hooks; the next call initialises again (tests, new runtimes).
    static void ResetState();

private:
    static void Initialize();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float progress);

    static inline bool initialized = false;
    static inline bool valid_play = true;
    static inline bool release_on_change_scene = true;
    static inline std::vector<std::unique_ptr<AudioStreamContainer>> groups;
};

}  // namespace Vorn::Audio
