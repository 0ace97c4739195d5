/*
 * Implements the handle as a thin layer over a weakly held AudioStream. Copies point to one Link,
 * and For() adds a stop listener to the stream that empties this link, which finishes all copies
 * together. Calls reach the stream through Live(), which is silent, or Access(), which also logs
 * when the handle is finished. Either gives a strong pointer for the length of the call, so the
 * stream cannot vanish in the middle of it.
 */
#include "framework/media/PlayingSound.h"

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Platform.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/media/AudioStream.h"
#include "framework/media/AudioStreamContainer.h"

namespace Vorn::Audio {

// It has no link, so using it logs no finished-handle line, unlike a handle that For() made.
const PlayingSound PlayingSound::Empty{};

namespace {
// Keeps a routine waiting while the sound lives, and while sounds are refused after it, so a
// routine waiting on a refused sound goes on once the gate opens again.
class SoundWait final : public Engine::CustomWait {
public:
    explicit SoundWait(PlayingSound sound) : sound_(std::move(sound)) {}
    bool KeepWaiting() override { return sound_.IsLive() || !AudioControllerBase::IsValidPlay(); }

private:
    // The copy shares its link with the caller's handle, so disposing that handle also ends this
    // part of the wait.
    PlayingSound sound_;
};
}  // namespace

// The link is made even for a missing or silent stream, so that the warning setting has a place to
// live.
PlayingSound PlayingSound::For(const std::shared_ptr<AudioStream>& stream, bool allowWarnings) {
    PlayingSound handle;
    handle.link_ = std::make_shared<Link>();
    handle.link_->allowWarnings = allowWarnings;
    if (!stream || !stream->IsPlaying()) return handle;
    handle.link_->stream = stream;
    // The listener holds the link weakly, so the stream does not keep the state of dropped handles
    // alive. Emptying the link finishes the handle for good, even if the stream object lives on.
    std::weak_ptr<Link> link = handle.link_;
    stream->AddStopListener(Callback::Lambda([link] {
        if (auto alive = link.lock()) alive->stream.reset();
    }));
    return handle;
}

std::shared_ptr<AudioStream> PlayingSound::Live() const {
    if (!link_) return nullptr;
    auto stream = link_->stream.lock();
    return stream && stream->IsPlaying() ? stream : nullptr;
}

bool PlayingSound::IsLive() const { return Live() != nullptr; }

std::shared_ptr<AudioStream> PlayingSound::Access() const {
    auto stream = Live();
    if (!stream && link_ && link_->allowWarnings)
        Utility::VornDebugExtensions::Log(Utility::VornDebug::Audio, "Can not access the stream because it is already completed!");
    return stream;
}

// On a finished handle the callback is queued and so does not run inside this call; an unbound one
// is dropped. Negative repeats mean an endless loop, which has no end by itself: the editor logs
// an error, but the callback is still added.
PlayingSound& PlayingSound::OnComplete(Callback callback) {
    if (auto stream = Access()) {
        if (Engine::Platform::IsEditor() && stream->Repeats() < 0)
            Utility::VornDebugExtensions::Error(Utility::VornDebug::Audio, AudioStream::wrongOnCompleteSubscribe);
        stream->AddCompletion(std::move(callback));
    } else if (callback.IsBound()) {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

PlayingSound& PlayingSound::OnStop(Callback callback) {
    if (auto stream = Access()) {
        stream->AddStopListener(std::move(callback));
    } else if (callback.IsBound()) {
        NextFrameCall::Add(std::move(callback));
    }
    return *this;
}

// A negative volume stands for full: -1 sets 1, while 0.5 is passed on as it is.
PlayingSound& PlayingSound::Volume(float volume) {
    if (auto stream = Access()) stream->SetVolume(volume < 0.0f ? 1.0f : volume);
    return *this;
}
float PlayingSound::Volume() const {
    auto stream = Access();
    return stream ? stream->VolumeSelf() : 1.0f;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
    if (auto stream = Access()) stream->SetPitch(pitch);
    return *this;
}
float PlayingSound::Pitch() const {
    auto stream = Access();
    return stream ? stream->PitchSelf() : 1.0f;
}

PlayingSound& PlayingSound::Mute(bool mute) {
    if (auto stream = Access()) stream->SetMute(mute);
    return *this;
}
bool PlayingSound::Mute() const {
    auto stream = Access();
    return stream ? stream->IsMutedSelf() : false;
}

// Endless looping is stored as -1 repeats and no looping as 0. The getter tests for exactly -1, so
// it gives false after Loops(3).
PlayingSound& PlayingSound::Loop(bool loop) {
    if (auto stream = Access()) stream->SetLoops(loop ? -1 : 0);
    return *this;
}
bool PlayingSound::Loop() const {
    auto stream = Access();
    return stream ? stream->Repeats() == -1 : false;
}

PlayingSound& PlayingSound::Loops(int repetitions) {
    if (auto stream = Access()) stream->SetLoops(repetitions);
    return *this;
}
int PlayingSound::Loops() const {
    auto stream = Access();
    return stream ? stream->Repeats() : 0;
}

PlayingSound& PlayingSound::MixerGroup(int group) {
    if (auto stream = Access()) stream->SetOutputMixerGroup(group);
    return *this;
}
// A finished handle gives 0, which cannot be told from a sound whose output group is 0.
int PlayingSound::MixerGroup() const {
    auto stream = Access();
    return stream && stream->Source() ? stream->Source()->OutputGroup() : 0;
}

// The position is held within the clip: for a clip of 4 seconds, 9 becomes 4 and -1 becomes 0.
// Without a source or a clip the call does nothing.
PlayingSound& PlayingSound::Time(float time) {
    auto stream = Access();
    auto* src = stream ? stream->Source() : nullptr;
    if (src && src->Clip()) src->SetTime(std::clamp(time, 0.0f, src->Clip()->Length()));
    return *this;
}
float PlayingSound::Time() const {
    auto stream = Access();
    return stream && stream->Source() ? stream->Source()->Time() : 0.0f;
}

// The stream takes the duration before the target, the reverse of this method. On a finished
// handle the callback is dropped, not queued as in OnComplete().
PlayingSound& PlayingSound::FadeVolume(float target, float duration, std::function<void()> callback) {
    if (auto stream = Access()) stream->SetSmoothVolume(duration, target, std::move(callback));
    return *this;
}

PlayingSound& PlayingSound::Pause(bool paused) {
    if (auto stream = Access()) stream->Pause(paused);
    return *this;
}
bool PlayingSound::IsPaused() const {
    auto stream = Access();
    return stream ? stream->IsPaused() : false;
}

// It goes through Live(), so stopping a sound that already ended logs nothing.
void PlayingSound::Stop() {
    if (auto stream = Live()) stream->Stop();
}

void PlayingSound::Stop(float fade_duration) {
    if (auto stream = Live()) stream->Stop(fade_duration);
}

// The link is shared, so this detaches every copy while the stream plays on.
void PlayingSound::Dispose() {
    if (link_) link_->stream.reset();
}

bool PlayingSound::IsPlaying() const { return IsLive(); }

bool PlayingSound::IsSequence() const {
    auto stream = Live();
    return stream && stream->IsSequence();
}

AudioClipPtr PlayingSound::Clip() const {
    auto stream = Live();
    return stream ? stream->CurrentClip() : nullptr;
}

bool PlayingSound::IgnoreListenerPause() const {
    auto stream = Access();
    return stream && stream->Source() ? stream->Source()->IgnoreListenerPause() : false;
}

float PlayingSound::TimeLeft() const {
    auto stream = Access();
    return stream ? stream->GetTimeLeft() : 0.1f;
}

float PlayingSound::Length() const {
    auto stream = Live();
    return stream ? stream->GetLength() : 0.1f;
}

// The output is cleared first, so a caller never keeps an old pointer after false. A source that
// is not attached to its group's holder is refused.
bool PlayingSound::TryGetSource(Engine::AudioSource*& source) const {
    source = nullptr;
    auto stream = Access();
    if (!stream || !stream->Source() || !stream->IsAttachedTo(stream->Group()->Holder())) return false;
    source = stream->Source();
    return true;
}

std::shared_ptr<Engine::CustomWait> PlayingSound::Wait() const { return std::make_shared<SoundWait>(*this); }

// Two finished handles are equal whatever they once played, a live and a finished one differ, and
// two live ones are equal when they share a stream.
bool operator==(const PlayingSound& a, const PlayingSound& b) {
    auto sa = a.Live();
    auto sb = b.Live();
    if (!sa || !sb) return !sa && !sb;
    return sa == sb;
}

bool PlayingSound::Equals(const PlayingSound& other) const {
    auto mine = Live();
    return mine && mine == other.Live();
}

// The hash follows the live stream and turns into that of a null pointer when the sound ends, so a
// handle must not stay a key in a hash container past that moment.
size_t PlayingSound::HashCode() const { return std::hash<const AudioStream*>()(Live().get()); }

}  // namespace Vorn::Audio
