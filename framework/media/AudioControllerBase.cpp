/*
 * Holds the shared state of sound playback: the group table built from the settings, the main
 * volume on the listener, and a flag that holds back plays during a scene change. Calls on groups
 * or the main volume run Initialize first, so the first use sets everything up and hooks the scene
 * loader's events. The Play forms turn clips or names into a request that the caller configures
 * and starts; names go through SoundLookup. ResetState undoes the setup, after which the next use
 * builds it anew.
 */
#include "framework/media/AudioControllerBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/Utils.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::Audio {

namespace {
using Utility::VornDebug;
using Utility::VornDebugExtensions;
using SceneManagement::SceneLoaderBase;

// The number after the two bars of a pause entry; nothing when it does not parse.
float ParsePause(std::string_view entry) {
    // substr throws on an entry shorter than two characters, so the caller tests for the PAUSE
    // prefix first.
    std::string_view number = entry.substr(2);
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    float value = 0.0f;
    // from_chars skips no blanks, hence the trimming before it, and always expects a point as the
    // decimal mark. It stops at the first character that does not fit: "0.5s" gives 0.5, while
    // "abc" is an error and gives 0.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars also accepts "inf" and "nan"; either would spoil the running sum of pauses.
    if (error != std::errc() || !std::isfinite(value)) return 0.0f;
    return value;
}
}  // namespace

void AudioControllerBase::Initialize() {
    if (initialized) return;
    // Set before the work below, so a call that comes back into this class meanwhile returns at
    // once instead of starting a second setup.
    initialized = true;
    valid_play = true;
    const float volume = ClampVolume(Engine::Prefs::GetFloat(main_volume_settings_pref, 1.0f));
    Engine::AudioListenerState::SetVolume(volume);
    Engine::AudioListenerState::SetPaused(false);
    // Ads are told to be silent below 0.01, a little before the volume is exactly zero.
    ADS::Core::AdsInterop::muteSounds(volume < 0.01f);
    const auto& rows = VornSettings::settings().audio_groups;
    groups.clear();
    // A group's index is its row in the settings. Containers are held by unique_ptr, so their
    // addresses stay put while the vector grows.
    for (size_t i = 0; i < rows.size(); ++i)
        groups.push_back(std::make_unique<AudioStreamContainer>(rows[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
    if (release_on_change_scene) SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>::Static(&OnSceneTransitionStart);
    // Hooked whatever release_on_change_scene says, so load progress moves the play flag even when
    // sounds are kept across scenes.
    SceneLoaderBase::OnLoadProgressChange() += Engine::Delegate<void(float)>::Static(&OnSceneLoadProgressChange);
}

// Unhooks the scene events first, then stops the sounds while their containers still exist.
// Pointers and references obtained from GetGroup or GetGroups dangle afterwards.
void AudioControllerBase::ResetState() {
    if (initialized) {
        SceneLoaderBase::OnScreenObscured() -= Engine::Delegate<void()>::Static(&OnSceneTransitionStart);
        SceneLoaderBase::OnLoadProgressChange() -= Engine::Delegate<void(float)>::Static(&OnSceneLoadProgressChange);
    }
    for (auto& group : groups) group->StopSounds(0.0f);
    groups.clear();
    initialized = false;
    valid_play = true;
    release_on_change_scene = true;
}

// Music-like groups play on through the change; the others stop without a fade, and new plays are
// held back until loading is past half.
void AudioControllerBase::OnSceneTransitionStart() {
    Initialize();
    for (auto& group : groups)
        if (!group->IsMusicLike()) group->StopSounds(0.0f);
    valid_play = false;
}

// Exactly 0.5 still counts as held back; 0.51 opens the flag.
void AudioControllerBase::OnSceneLoadProgressChange(float progress) { valid_play = progress > 0.5f; }

bool AudioControllerBase::IsValidPlay() {
    Initialize();
    // If no level is loading, a flag left false is put right here, so a load that never reported
    // progress past half cannot silence the game for good.
    if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
    return valid_play;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    Initialize();
    release_on_change_scene = enabled;
    // Removed before it is added, so that enabling twice does not make the handler run twice per
    // scene change.
    SceneLoaderBase::OnScreenObscured() -= Engine::Delegate<void()>::Static(&OnSceneTransitionStart);
    if (enabled) SceneLoaderBase::OnScreenObscured() += Engine::Delegate<void()>::Static(&OnSceneTransitionStart);
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    Initialize();
    // Clamped before use, so listener, stored value and ads all get a number from 0 to 1.
    volume = ClampVolume(volume);
    Engine::AudioListenerState::SetVolume(volume);
    if (save_prefs) {
        Engine::Prefs::SetFloat(main_volume_settings_pref, volume);
        // A stored value is only as safe as its save; the group settings ask for one too.
        NextFrameCall::SavePrefs();
        ADS::Core::AdsInterop::muteSounds(volume < 0.01f);
    }
}

float AudioControllerBase::GetVolume() {
    Initialize();
    return Engine::AudioListenerState::Volume();
}

// Unmuting sets full volume; the level before the mute is not remembered, so 0.4 comes back as 1.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0.0f : 1.0f, save_prefs); }
// Tests for exactly zero: a volume of 0.005 is not muted here, though it is below the limit for
// silencing ads.
bool AudioControllerBase::IsMuted() { return GetVolume() == 0.0f; }

void AudioControllerBase::Pause(bool pause) {
    Initialize();
    Engine::AudioListenerState::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
    Initialize();
    return Engine::AudioListenerState::IsPaused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (auto* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (auto* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (auto* group : GetGroups()) group->Mute(mute, save_prefs);
}

// Covers all groups, music included, and equals MuteAllStreams with the flag reversed.
void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) {
    for (auto* group : GetGroups()) group->Mute(!enable, save_prefs);
}

// False when the main volume is zero, whatever the groups say; otherwise one unmuted group is
// enough.
bool AudioControllerBase::IsEnabledSounds() {
    if (GetVolume() == 0.0f) return false;
    for (auto* group : GetGroups())
        if (!group->IsMuted()) return true;
    return false;
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
    int count = 0;
    for (auto* group : GetGroups()) count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    for (auto* group : GetGroups())
        if (!leave_music || !group->IsMusicLike()) group->StopSounds(0.0f);
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
    for (auto* group : GetGroups())
        if (group->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
    return false;
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
    Initialize();
    // The sign is tested before the cast, since -1 as size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= groups.size())
        throw std::out_of_range("index: no audio group " + std::to_string(index));
    return *groups[static_cast<size_t>(index)];
}

// Builds a new list on each call. The pointers do not own the groups and hold until ResetState.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    Initialize();
    std::vector<AudioStreamContainer*> out;
    for (auto& group : groups) out.push_back(group.get());
    return out;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    std::vector<AudioStreamContainer*> out;
    for (auto* group : GetGroups())
        if (group->IsMusicLike() == music_like) out.push_back(group);
    return out;
}

void AudioControllerBase::ChangeHandleTimeScaleForAudio(bool handle) {
    for (auto* group : GetGroups()) group->HandleTimeScale(handle);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Engine::RectTransform& parent) {
    // The box shows the opposite of the mute flag. Its handler captures nothing and looks the
    // group up on each change, so it still works after ResetState; the change is not saved.
    CanvasConstructor::AddToggle(parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
                                 [](CanvasConstructor::ChangeToggle&, bool on) {
                                     GetGroup(AudioGroupSettings::MUSIC).Mute(!on, false);
                                 });
}

// Bad input is logged and answered with a default-built request instead of an exception, so a
// caller's chain of setters still has an object to work on.
AudioHandler AudioControllerBase::Play(std::vector<AudioClipPtr> clips) {
    if (clips.empty()) {
        Engine::Log::Error("ArgumentNull - AudioClips can not be empty!");
        return AudioHandler();
    }
    if (!clips.front()) {
        Engine::Log::Error("You're trying to play a NULL AudioClip! Check it.");
        return AudioHandler();
    }
    return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names) {
    if (names.empty()) {
        Engine::Log::Error("ArgumentNull - Audio clip names can not be empty!");
        return AudioHandler();
    }
    // A single entry goes straight to the lookup and is not examined as a pause.
    if (names.size() == 1) {
        AudioClipPtr clip = GetSound(names.front());
        return clip ? AudioHandler({clip}) : AudioHandler();
    }
    std::vector<AudioClipPtr> clips;
    std::vector<float> intervals;
    float pending = 0.0f;
    for (const auto& name : names) {
        if (name.starts_with(PAUSE)) {
            // Pauses add up until the next clip that is found: 0.5 and 0.25 in a row make 0.75
            // before it.
            pending += ParsePause(name);
            continue;
        }
        AudioClipPtr clip = GetSound(name);
        // An unknown name is left out, but `pending` is kept, so the pause before it moves on to
        // the next clip.
        if (!clip) continue;
        // One interval is stored per clip, the wait before it: "a", a pause of 0.5, "b" gives
        // intervals {0, 0.5}. Both lists must grow together or the waits shift to the wrong clips.
        intervals.push_back(pending);
        clips.push_back(std::move(clip));
        pending = 0.0f;
    }
    // A pause at the end has no clip after it, so the intervals become one longer than the clips.
    if (pending > 0.0f) intervals.push_back(pending);
    if (clips.empty()) {
        Engine::Log::Error("No sound was found for a queue! Sound Names: " + Utils::ConvertToString(names));
        return AudioHandler();
    }
    AudioHandler request(std::move(clips));
    request.Intervals(std::move(intervals));
    return request;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names) {
    // Unlike Play, an empty list throws here, as there is no index to draw.
    if (names.empty()) throw std::invalid_argument("names: cannot be empty");
    return Play(std::string_view(names[Engine::Random::Index(names.size())]));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) throw std::invalid_argument("clips: cannot be empty");
    return Play(clips[Engine::Random::Index(clips.size())]);
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
    // LikeMusic and AllowDuplicate(false) set this apart from a plain play request; all settings
    // must come before Start.
    return Play(name).LikeMusic().AllowDuplicate(false).Volume(volume).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayMusic(AudioClipPtr clip, float volume, bool loop) {
    return Play(std::move(clip)).LikeMusic().AllowDuplicate(false).Volume(volume).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
    return Play(snd_name).LikeVoice().AllowDuplicate(false).Volume(volume_override).Loop(loop).Start();
}

bool SameSoundName(std::string_view a, std::string_view b) {
    // Sizes are compared first because this form of std::equal reads as many characters from `b`
    // as `a` has. The casts matter too: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

// ---- the name lookup seam ----

AudioClipPtr SoundLookup::GetSound(std::string_view name) {
    // An empty name gives null without an error in the log, unlike a name that is not found.
    if (name.empty()) return nullptr;
    // A resolver replaces the resource folder entirely: when it returns null, FromResources is not
    // tried.
    if (resolver_) return resolver_(name);
    return FromResources(name);
}

AudioClipPtr SoundLookup::FromResources(std::string_view name) {
    auto asset = Engine::Resources::Load<Engine::AudioClipAsset>(std::string(kResourceFolder) + std::string(name));
    // An asset that loads but holds no clip is reported as not found as well, so callers have just
    // one null to test.
    if (!asset || !asset->Clip()) {
        VornDebugExtensions::Error(VornDebug::Audio, "Sound " + std::string(name) + " not found");
        return nullptr;
    }
    return asset->Clip();
}

}  // namespace Vorn::Audio
