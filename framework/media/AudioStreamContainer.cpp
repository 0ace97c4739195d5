/*
 * Keeps a group's streams in one list, both pooled ones on the holder and those bound from
 * callers' sources, and passes volume, mute and time-scale changes on to them. GetEmpty reuses an
 * idle pooled stream or adds one, and OnPrepareNewSound clears the way for a solo group. Stopping
 * can remove streams from the list, so the stopping methods walk a copy. Stop and playing queries
 * also go through counter callbacks, which let outside players add their own sounds to the result.
 */
#include "framework/media/AudioStreamContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "framework/core/CatchedException.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/media/AudioStream.h"

namespace Vorn::Audio {

namespace {
using Utility::VornDebug;
using Utility::VornDebugExtensions;
}  // namespace

AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings) {
    // Saved values are keyed by group name, so two groups with the same name would share them.
    // With nothing saved, the group starts at full volume and unmuted.
    volume = ClampVolume(Engine::Prefs::GetFloat(settings_volume_pref + stream_type_name, 1.0f));
    mute = Engine::Prefs::GetInt(settings_muted_pref + stream_type_name, 0) == 1;
    solo_playing = group_settings.isSoloGroup;
    Holder();
}

// The fade routine holds a plain pointer to this group and must not outlive it.
AudioStreamContainer::~AudioStreamContainer() { CoroutineHandler::Stop(fadeVolumeAction); }

// Streams on callers' sources that still exist stay in the list when the holder is made again. The
// returned reference should be fetched anew for each use, since the holder can be destroyed.
Engine::Entity& AudioStreamContainer::Holder() {
    if (Engine::Entity* existing = src_parent.Get()) return *existing;
    // A new holder means the old sources are gone with their runtime: drop their streams.
    std::erase_if(elements, [](const std::shared_ptr<AudioStream>& s) { return !s->Source(); });
    Engine::Entity& holder = Engine::Entity::Create("[" + stream_type_name + "] AudioSources");
    Engine::KeepAcrossSceneLoads(holder);
    src_parent = &holder;
    return holder;
}

// The clamped group volume is saved without the settings' multiplier, which is applied only on the
// way to the streams.
void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    value = ClampVolume(value);
    if (save_prefs) {
        Engine::Prefs::SetFloat(settings_volume_pref + stream_type_name, value);
        NextFrameCall::SavePrefs();
    }
    volume = value;
    ApplyVolume();
    RaiseVolumeChanged();
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(duration > 0.0f)) {
        SetVolume(value, save_prefs);
        return;
    }
    const float target = ClampVolume(value);
    if (save_prefs) {
        // Saves the target and not the moving volume, so a fade cut short still leaves the
        // requested value stored.
        Engine::Prefs::SetFloat(settings_volume_pref + stream_type_name, target);
        NextFrameCall::SavePrefs();
    }
    // Two fades would pull the volume in different directions; the new one goes on from wherever
    // the old one left it.
    CoroutineHandler::Stop(fadeVolumeAction);
    // Change per 0.2 s tick: from 1 to 0.5 over 2 s gives 0.05, about ten steps. A duration below
    // 0.2 s makes the step larger than the distance, so the first step lands on the target.
    const float step = (1.0f / duration) * std::fabs(volume - target) * 0.2f;
    fadeVolumeAction = CoroutineHandler::Start(FadeRoutine(this, target, step));
}

Engine::Routine AudioStreamContainer::FadeRoutine(AudioStreamContainer* self, float target, float step) {
    while (true) {
        const float delta = target - self->volume;
        // A hair of tolerance, so float dust does not leave a last tiny step.
        self->volume = std::fabs(delta) <= step * 1.0001f ? target : self->volume + std::copysign(step, delta);
        self->ApplyVolume();
        self->RaiseVolumeChanged();
        // The exact comparison works because the last step assigns the target itself. When the
        // volume is already there, listeners still hear of it once.
        if (self->volume == target) break;
        // Real time, so the fade goes on while the time scale is 0.
        co_await Engine::WaitForSecondsRealtime{0.2f};
    }
    self->fadeVolumeAction = {};
}

// Sends the combined factor, for example 0.5 volume times a 0.8 multiplier is 0.4, and each stream
// multiplies in its own volume.
void AudioStreamContainer::ApplyVolume() {
    const float multiplier = VolumeMultiplierForStreams();
    for (auto& stream : elements) stream->OnGroupVolume(multiplier);
}

// Reports the value after the multiplier, not Volume(). A throwing handler is logged so that it
// cannot end the fade or the setter that called it.
void AudioStreamContainer::RaiseVolumeChanged() {
    if (!OnGroupVolumeChanged) return;
    try {
        OnGroupVolumeChanged(VolumeMultiplierForStreams());
    } catch (...) {
        CatchedException::LogCurrent("Audio group " + stream_type_name);
    }
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        Engine::Prefs::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    for (auto& stream : elements) stream->OnGroupMute(param);
    groupMuted.Invoke(param);
}

// Setting the same pitch again makes each playing stream recompute what its source gets. This
// matters when following is switched off, because ApplyTimeScale then no longer writes the pitch
// and the last scaled value would remain.
void AudioStreamContainer::HandleTimeScale(bool follow) {
    handle_time_scale = follow;
    for (auto& stream : elements)
        if (stream->IsPlaying()) stream->SetPitch(stream->PitchSelf());
}

// The callback changes count through its reference; a null name means any sound. If it throws,
// whatever it had counted up to then is still returned.
int AudioStreamContainer::RaiseCounter(const CounterCallback& callback, const std::string* name, int count) const {
    if (!callback) return count;
    try {
        callback(name, count);
    } catch (...) {
        CatchedException::LogCurrent("Audio group " + stream_type_name);
    }
    return count;
}

// Matches any clip of a sequence, not just the one now sounding. The result is the number of
// streams told to stop plus what outside players add; with a fade they are still playing when this
// returns.
int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    VornDebugExtensions::Log(VornDebug::Audio, "StopSound " + std::string(snd_name) + " with fade " + std::to_string(fade_duration));
    int count = 0;
    // Stopping unbinds streams on callers' sources, so walk a copy.
    for (auto stream : std::vector(elements)) {
        if (!stream->IsPlayingClip(snd_name, true)) continue;
        stream->Stop(fade_duration);
        ++count;
    }
    const std::string name(snd_name);
    return RaiseCounter(OnStopSound, &name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    // A copy, because Stop unbinds streams on callers' sources while this loop runs.
    const auto streams = elements;
    for (auto& stream : streams) stream->Stop(fade_duration);
    RaiseCounter(OnStopSound, nullptr, static_cast<int>(streams.size()));
}

// Outside players are asked only when none of the group's own streams match.
bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    for (auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    const std::string name(snd_name);
    return RaiseCounter(OnSoundPlayingRequest, &name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    for (auto& stream : elements)
        if (stream->IsPlaying()) return true;
    return RaiseCounter(OnSoundPlayingRequest, nullptr, 0) > 0;
}

bool AudioStreamContainer::IsCurrentClip(std::string_view snd_name) const {
    if (snd_name.empty()) return false;
    for (auto& stream : elements)
        if (stream->IsPlaying() && SameSoundName(stream->GetClipName(), snd_name)) return true;
    return false;
}

// With several matches, the stream bound earliest wins; with none, the handle is empty.
PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    if (snd_name.empty()) return {};
    for (auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound::For(stream);
    return {};
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> out;
    for (auto& stream : elements)
        if (stream->IsPlaying()) out.push_back(PlayingSound::For(stream));
    return out;
}

// The stream is not reserved: until Play marks it as playing, another call can return the same
// one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    // Fetched before the walk, since making a new holder erases entries from elements.
    Engine::Entity& holder = Holder();
    int pooled = 0;
    for (auto& stream : elements) {
        // Streams on callers' sources are neither handed out nor counted towards the limit.
        if (!stream->Source() || !stream->IsAttachedTo(holder)) continue;
        ++pooled;
        if (!stream->IsPlaying()) return stream;
    }
    // Reached only when all pooled streams are playing: with 64 of them busy the request gets
    // null.
    if (pooled >= kMaxStreams) {
        LogTooMany();
        return nullptr;
    }
    VornDebugExtensions::Log(VornDebug::Audio, "Creating new stream on group " + stream_type_name);
    // The source has to sit on the holder, as the stream's constructor compares the two to mark
    // itself pooled.
    auto& source = holder.AddComponent<Engine::AudioSource>();
    auto stream = std::make_shared<AudioStream>(&source, this);
    BindStream(stream);
    return stream;
}

// The bracketed total includes streams on callers' sources, while the list shows only playing
// pooled ones. The numbers are positions in elements, so they can have gaps.
void AudioStreamContainer::LogTooMany() const {
    std::string report = "Too many [" + std::to_string(elements.size()) + "] sound streams are created for " +
                         stream_type_name + " group.\nIt is recommended to take measures to reduce their number.\n" +
                         "List active streams now:\n";
    const Engine::Entity* holder = src_parent.Get();
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& stream = elements[i];
        if (holder && stream->IsAttachedTo(*holder) && stream->IsPlaying())
            report += std::to_string(i) + ". " + stream->GetClipName() + "\n";
    }
    VornDebugExtensions::Error(VornDebug::Audio, report);
}

// Has to run before the new sound starts, or it would stop that one too. A playing sound with
// completion listeners is spared, because Stop would drop them uncalled; such sounds are left out
// of the reported count.
void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    int kept = 0;
    const auto streams = elements;
    for (auto& stream : streams) {
        if (stream->IsPlaying() && stream->HasCompletion()) {
            ++kept;
            VornDebugExtensions::Error(VornDebug::Audio, "[" + stream_type_name + "] Sound " + stream->GetClipName() +
                                                             " cannot be stopped due to SOLO playback, as it has listeners for OnComplete.");
            continue;
        }
        stream->Stop();
    }
    RaiseCounter(OnStopSound, nullptr, static_cast<int>(streams.size()) - kept);
}

// A stream is listed once at most, so binding it again is harmless.
void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
    if (std::find(elements.begin(), elements.end(), stream) == elements.end()) elements.push_back(std::move(stream));
}

// May release the last reference to the stream; callers inside the stream hold their own while
// they finish.
void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
    std::erase_if(elements, [stream](const std::shared_ptr<AudioStream>& s) { return s.get() == stream; });
}

}  // namespace Vorn::Audio
