/*
 * Puts StreamGroup in front of the integer group indices of the base class and adds one-call forms
 * for playing, stopping, muting and setting volumes. Small calls are inline and act directly on
 * the group's container, while the PlaySound forms build a request and are defined in the .cpp.
 * The deprecated classes at the end keep no state of their own: they read and change the same
 * groups, so old and new callers see the same volumes and mutes.
 */
#pragma once
// The game's way to play sounds: one call builds, configures and starts a play request in a
// group named by StreamGroup. Sound names resolve through SoundLookup (one name can stand for
// a clip per language). Duplicates stay allowed. Groups outside the table throw.
//
//   Vorn::AudioController::PlaySound("Button - Click");                       // FX, once
//   auto music = Vorn::AudioController::PlaySound("music", StreamGroup::MUSIC, 1.0f, true);
//   float wait = Vorn::AudioController::PlaySound("Hello", source, StreamGroup::VOICE);  // seconds
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/media/AudioControllerBase.h"
#include "framework/media/AudioTypes.h"

namespace Engine {
// A forward declaration is enough, since sources are only passed on by pointer here.
class AudioSource;
}

namespace Vorn {

// A function declared here hides all base functions of the same name, whatever their parameters.
// The using lines bring back the base forms of StopSound, Release and IsSoundPlaying; a new
// overload of another base name needs one too if the base form is to stay callable through this
// class.
class AudioController : public Audio::AudioControllerBase {
public:
    using PlayingSound = Audio::PlayingSound;
    using AudioClipPtr = Audio::AudioClipPtr;

    // The enum value is the index into the group table, so the order of StreamGroup must match the
    // rows of the audio settings. The base call is qualified because this function hides it;
    // unqualified, the int would not convert back to StreamGroup.
    static Audio::AudioStreamContainer& GetGroup(StreamGroup group) { return AudioControllerBase::GetGroup(static_cast<int>(group)); }
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).Volume(volume); }
    // Same effect as the form above with the arguments swapped; the enum type keeps the two apart.
    static void SetStreamsVolume(float volume, StreamGroup group) { GetGroup(group).Volume(volume); }
    // Here the second argument picks a family of groups by their music-like flag, not a single
    // group.
    static void SetStreamsVolume(float volume, bool is_music);
    // The mute lasts only for the session unless save_settings is passed as true.
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) { GetGroup(group).Mute(param, save_settings); }
    // Saves the choice, and concerns the MUSIC group alone; other groups marked music-like keep
    // their state.
    static void EnableMusic(bool param) { GetGroup(StreamGroup::MUSIC).Mute(!param, true); }
    // Stops at once, with no fade, and returns the number the group reports as stopped. The base
    // form searches all groups and takes a fade time.
    static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name, 0.0f); }
    using AudioControllerBase::StopSound;
    // Empties one group, music included if that is the one named; the base form goes through all
    // groups and can spare the music-like ones.
    static void Release(StreamGroup group) { GetGroup(group).StopSounds(0.0f); }
    using AudioControllerBase::Release;
    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    // Gives the same value as GetGroupVolume.
    static float GetStreamVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    // Only the group's current clips count, not the other clips of a sequence.
    static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) { return GetGroup(group).IsCurrentClip(snd_name); }
    using AudioControllerBase::IsSoundPlaying;

    static PlayingSound PlaySound(AudioClipPtr clip, StreamGroup group = StreamGroup::FX, float volume_override = 1.0f,
                                  bool loop = false);
    static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX, float volume_override = 1.0f,
                                  bool loop = false);
    // `intervals` comes before the volume, so a bare number cannot stand in third place as it can
    // for a single clip.
    static PlayingSound PlaySound(std::vector<AudioClipPtr> clips, StreamGroup group = StreamGroup::FX,
                                  std::vector<float> intervals = {}, float volume_override = 1.0f, bool loop = false);
    // The third argument is the interval in seconds, not the volume as in the single-name form:
    // 0.5f after the group means pauses of 0.5 here and half volume there.
    static PlayingSound PlaySound(const std::vector<std::string>& names, StreamGroup group = StreamGroup::FX, float interval = 0.0f,
                                  float volume_override = 1.0f, bool loop = false);

    // On the caller's source (a pooled one when null); the seconds the sound lasts, 0.1 when nothing plays.
    static float PlaySound(AudioClipPtr clip, Engine::AudioSource* custom_src, StreamGroup group, float volume_override = 1.0f,
                           bool loop = false, float pitch = 1.0f, std::function<void()> on_complete = {});
    // Passing a source, even a null one, selects the forms that return a duration instead of a
    // PlayingSound; a caller that wants to stop the sound later through its handle needs the other
    // forms.
    static float PlaySound(std::string_view snd_name, Engine::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
                           float volume_override = 1.0f, bool loop = false, float pitch = 1.0f,
                           std::function<void()> on_complete = {});
    static float PlaySound(std::vector<AudioClipPtr> clips, Engine::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
                           std::vector<float> intervals = {}, float volume_override = 1.0f, bool loop = false, float pitch = 1.0f,
                           std::function<void()> on_complete = {});
    static float PlaySound(const std::vector<std::string>& names, Engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0.0f, float volume_override = 1.0f,
                           bool loop = false, float pitch = 1.0f, std::function<void()> on_complete = {});

private:
    // These helpers work on the caller's request in place, so a request can be configured in
    // several steps before StartOn.
    static Audio::AudioHandler& Configure(Audio::AudioHandler& request, StreamGroup group, float volume, bool loop);
    static float StartOn(Audio::AudioHandler& request, Engine::AudioSource* custom_src);
    static void AddEvenIntervals(Audio::AudioHandler& request, size_t count, float interval);
};

namespace Audio {

// Groups by StreamGroup on requests.
namespace AudioHandlerExtensions {
// Lets code holding a request name the group by enum; the cast follows the same index rule as
// AudioController::GetGroup.
inline AudioHandler& Group(AudioHandler& request, StreamGroup group) { return request.Group(static_cast<int>(group)); }
inline AudioHandler& SetGroup(AudioHandler& request, StreamGroup group) { return request.Group(static_cast<int>(group)); }
inline AudioStreamContainer& Container(StreamGroup group) { return AudioControllerBase::GetGroup(static_cast<int>(group)); }
}  // namespace AudioHandlerExtensions

// Older group queries, kept for code written against them.
class [[deprecated]] Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group) { return AudioHandlerExtensions::Container(group).IsMusicLike(); }
    static float GetGroupVolume(StreamGroup group) { return AudioHandlerExtensions::Container(group).Volume(); }
    static bool IsSoloGroup(StreamGroup group) { return AudioHandlerExtensions::Container(group).Solo(); }
    // Answers for the family, not for the group itself: a music-like group reports the mute of
    // MUSIC, any other that of FX, even if its own mute differs.
    static bool IsGroupSettingsMuted(StreamGroup group) {
        return AudioHandlerExtensions::Container(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
    }
};

}  // namespace Audio

// Older switches over the groups and vibration, kept for code written against them.
class [[deprecated]] GameSettings {
public:
    // Defined in the .cpp, which keeps Vibration.h out of this header.
    static bool IsVibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    // The FX group alone stands for all sounds in this answer.
    static bool SoundEnabled() { return !AudioController::GetGroup(StreamGroup::FX).IsMuted(); }
    static void SoundEnabled(bool enabled) { SetAllMuted(!enabled); }
    static bool MusicEnabled() { return !AudioController::GetGroup(StreamGroup::FX).IsMuted(); }
    static void MusicEnabled(bool enabled) { SetAllMuted(!enabled); }
    static float SoundVolume() { return AudioController::GetGroup(StreamGroup::FX).Volume(); }
    // Changes the FX group only and saves the value, unlike SetSoundsVolume, which covers every
    // group that is not music-like and leaves saving to its caller.
    static void SoundVolume(float volume) { AudioController::GetGroup(StreamGroup::FX).SetVolume(volume, true); }
    static float MusicVolume() { return AudioController::GetGroup(StreamGroup::MUSIC).Volume(); }
    static void MusicVolume(float volume) { AudioController::GetGroup(StreamGroup::MUSIC).SetVolume(volume, true); }

private:
    static void SetAllMuted(bool muted) {
        for (auto* group : AudioController::GetGroups()) group->Mute(muted, true);
    }
};

}  // namespace Vorn
