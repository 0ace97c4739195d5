/*
 * Implements the one-call PlaySound forms on top of the request builder of the base class. Each
 * form lets Play resolve its clips or names, sets group, volume and loop through Configure, adds
 * what is particular to it, and starts the request last. Forms without a source parameter hand
 * back the playing sound; those with one go through StartOn and return seconds.
 */
#include "framework/media/AudioController.h"

#include "framework/media/Vibration.h"

namespace Vorn {

using Audio::AudioHandler;

// Reaches a whole family of groups, the music-like ones or all the others, and passes false so
// that the volume is not saved.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music) {
        SetMusicVolume(volume, false);
    } else {
        SetSoundsVolume(volume, false);
    }
}

// Returns the request it was given, which lets callers chain on. It takes a plain reference, so
// the result of Play has to sit in a local variable first.
AudioHandler& AudioController::Configure(AudioHandler& request, StreamGroup group, float volume, bool loop) {
    return request.Group(static_cast<int>(group)).Volume(volume).Loop(loop);
}

// Gives each of `count` entries the same interval: 3 and 0.5 add {0.5, 0.5, 0.5}. Zero or less
// adds nothing and leaves the request's intervals as they are.
void AudioController::AddEvenIntervals(AudioHandler& request, size_t count, float interval) {
    if (interval > 0.0f) request.AddIntervals(std::vector<float>(count, interval));
}

float AudioController::StartOn(AudioHandler& request, Engine::AudioSource* custom_src) {
    PlayingSound sound = custom_src ? request.Start(custom_src) : request.Start();
    return sound.TimeLeft();
}

Audio::PlayingSound AudioController::PlaySound(AudioClipPtr clip, StreamGroup group, float volume_override, bool loop) {
    auto request = Play(std::move(clip));
    return Configure(request, group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override, bool loop) {
    auto request = Play(snd_name);
    return Configure(request, group, volume_override, loop).Start();
}

Audio::PlayingSound AudioController::PlaySound(std::vector<AudioClipPtr> clips, StreamGroup group, std::vector<float> intervals,
                                               float volume_override, bool loop) {
    auto request = Play(std::move(clips));
    return Configure(request, group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

Audio::PlayingSound AudioController::PlaySound(const std::vector<std::string>& names, StreamGroup group, float interval,
                                               float volume_override, bool loop) {
    auto request = Play(names);
    Configure(request, group, volume_override, loop);
    // Counts the names passed in, pause entries and names without a clip included, not the clips
    // found.
    AddEvenIntervals(request, names.size(), interval);
    return request.Start();
}

float AudioController::PlaySound(AudioClipPtr clip, Engine::AudioSource* custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, std::function<void()> on_complete) {
    auto request = Play(std::move(clip));
    Configure(request, group, volume_override, loop).Pitch(pitch);
    // An empty function is not attached. The handler has to be in place before StartOn, which
    // starts the request.
    if (on_complete) request.OnComplete(std::move(on_complete));
    return StartOn(request, custom_src);
}

float AudioController::PlaySound(std::string_view snd_name, Engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, std::function<void()> on_complete) {
    auto request = Play(snd_name);
    Configure(request, group, volume_override, loop).Pitch(pitch);
    if (on_complete) request.OnComplete(std::move(on_complete));
    return StartOn(request, custom_src);
}

float AudioController::PlaySound(std::vector<AudioClipPtr> clips, Engine::AudioSource* custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 std::function<void()> on_complete) {
    auto request = Play(std::move(clips));
    // The intervals given here are set even when the list is empty, unlike the even intervals of
    // the name forms, which are skipped at zero.
    Configure(request, group, volume_override, loop).Intervals(std::move(intervals)).Pitch(pitch);
    if (on_complete) request.OnComplete(std::move(on_complete));
    return StartOn(request, custom_src);
}

float AudioController::PlaySound(const std::vector<std::string>& names, Engine::AudioSource* custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 std::function<void()> on_complete) {
    auto request = Play(names);
    Configure(request, group, volume_override, loop).Pitch(pitch);
    if (on_complete) request.OnComplete(std::move(on_complete));
    AddEvenIntervals(request, names.size(), interval);
    return StartOn(request, custom_src);
}

bool GameSettings::IsVibrationEnabled() { return Vibration::IsEnabled(); }
void GameSettings::SetVibrationEnabled(bool enabled) { Vibration::SetEnabled(enabled, true); }

}  // namespace Vorn
