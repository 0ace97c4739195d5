/*
 * Turns a sound request into engine calls on one source and follows it to its end. Play copies the
 * request's settings to the source, then starts a single clip or hands a clip list to
 * SequenceRoutine. The routines keep only a weak reference across their waits and lock it again
 * afterwards, so a waiting routine does not keep a stream alive. A natural end goes through
 * CompleteStream, which takes the completion callbacks out and then calls Stop; a direct Stop
 * discards them. Volume and pitch are stored unscaled, and group volume or time scale is
 * multiplied in only when the source is written.
 */
#include "framework/media/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "framework/core/CatchedException.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/Utils.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/media/AudioHandler.h"
#include "framework/media/AudioStreamContainer.h"

namespace Vorn::Audio {

namespace {
using Utility::VornDebug;
using Utility::VornDebugExtensions;

// A pitch of 0 holds a clip still; lengths divide by at least this much so they stay finite.
constexpr float kSmallestPitch = 0.01f;
// Negative pitch counts by its size: a 3 s clip at pitch -1.5 lasts 2 s, and at pitch 0 it is
// reported as 300 s.
float PitchDivisor(float pitch) { return std::max(std::fabs(pitch), kSmallestPitch); }
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
// A start time and its later reading must come from the same clock, so both pass the sequence's
// realtime flag.
double Now(bool realtime) { return realtime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime(); }
}  // namespace

// State of one sequence run, shared by the stream and its routine. The pointer also marks the run:
// once the stream's sequence_ no longer equals it, the routine quits. The routine's own reference
// keeps the data valid after Stop has reset the stream's.
struct AudioStream::Sequence {
    std::vector<AudioClipPtr> clips;
    // intervals[i] is waited before clips[i]. One entry more than there are clips gives a pause
    // after the last clip; a shorter list leaves the later clips without a pause.
    std::vector<float> intervals;
    float length = 0.1f;
    // Passes still to play, counting the current one: 0 and 1 both mean this is the last, a
    // negative value means no end.
    int repeats = 0;
    int index = 0;
    // True while the pause for the current index is still due, so an index with an interval is
    // visited twice: first for the pause, then for the clip.
    bool delayNow = true;
    bool realtime = false;
    double passStart = 0.0;
};

// Keeps a routine waiting until the stream's clip has played to its end. The source's ended
// callback decides, so a paused source keeps it waiting; a destroyed source ends the wait.
class AudioStream::EndWait final : public Engine::CustomWait {
public:
    explicit EndWait(std::weak_ptr<AudioStream> stream) : stream_(std::move(stream)) {}
    // Each check also refreshes the pitch, which is how a watched clip follows a time scale that
    // changes while it plays. The strong reference lives only for the duration of the check.
    bool KeepWaiting() override {
        auto stream = stream_.lock();
        if (!stream || !stream->Source()) return false;
        stream->ApplyTimeScale();
        return !*stream->ended_;
    }

private:
    std::weak_ptr<AudioStream> stream_;
};

// A source on the group's holder makes the stream pooled, and that decides later whether Stop
// leaves it in the group. The group must not be null when a source is given.
AudioStream::AudioStream(Engine::AudioSource* source, AudioStreamContainer* group) : src_(source), group_(group) {
    pooled_ = source && &source->GetEntity() == &group->Holder();
    if (source) source->SetPlayOnAwake(false);
}

AudioStream::~AudioStream() {
    CoroutineHandler::Stop(monitor_);
    CoroutineHandler::Stop(sequenceRoutine_);
    CoroutineHandler::Stop(fade_);
}

Engine::AudioSource* AudioStream::Source() const { return src_.Get(); }

// A source that ignores the listener pause keeps its own pitch. True also implies that the source
// exists, which ApplyTimeScale relies on.
bool AudioStream::FollowsTimeScale() const {
    auto* src = Source();
    return group_->HandleTimeScale() && src && !src->IgnoreListenerPause();
}

// Expects an idle stream owned by a shared_ptr: it does not end a running sequence or monitor
// itself, and shared_from_this needs the owner.
PlayingSound AudioStream::Play(const AudioHandler& request, bool firstOnly) {
    auto* src = Source();
    if (!src) {
        VornDebugExtensions::Error(VornDebug::Audio, "Play is called on null AudioSource");
        return PlayingSound::Empty;
    }
    auto self = shared_from_this();
    complete_ = request.complete_action;
    // Only reported, and only in the editor: an endless sequence never reaches CompleteStream, but
    // the listeners stay subscribed.
    if (Engine::Platform::IsEditor() && request.repeats < 0 && !complete_.empty())
        VornDebugExtensions::Error(VornDebug::Audio, wrongOnCompleteSubscribe);
    onStop_.Clear();
    for (const auto& callback : request.stop_action) onStop_ += callback;

    // Must come before SetPitch, because FollowsTimeScale reads this flag to decide whether the
    // time scale is multiplied in.
    src->SetIgnoreListenerPause(request.ignore_pause);
    SetOutputMixerGroup(request.mixer_group);
    SetPitch(request.pitch);
    src->SetMute(group_->IsMuted());
    playing_ = true;
    paused_ = false;
    muteSelf_ = false;
    SetVolume(request.volume);

    if (firstOnly) {
        src->SetLoop(request.loop);
        // The single-clip path needs at least one entry in audio_clips; the entry itself may be
        // null.
        const AudioClipPtr& clip = request.audio_clips.front();
        float start = 0.0f;
        // Wraps a start past the end: 7.5 s into a 3 s clip starts at 1.5 s. Zero or negative
        // starts at the beginning.
        if (request.start_time > 0.0f && clip && clip->Length() > 0.0f) start = std::fmod(request.start_time, clip->Length());
        PlayClip(clip, start);
        // Without the monitor nothing here notices the clip's end, and playing_ stays true until
        // Stop or CompleteStream is called.
        if (!request.loop && request.managed_call_stop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        // The routine counts the passes itself and needs each clip to end, so the source must not
        // loop.
        src->SetLoop(false);
        auto sequence = std::make_shared<Sequence>();
        sequence->clips = request.audio_clips;
        sequence->intervals = request.intervals;
        sequence->repeats = request.repeats;
        sequence->length = request.CalculateFullLength();
        sequence->realtime = request.ignore_pause;
        sequence->passStart = Now(sequence->realtime);
        // Set before the routine starts, since the routine leaves as soon as it finds a different
        // sequence here.
        sequence_ = sequence;
        if (VornDebugExtensions::IsEnabled(VornDebug::Audio)) {
            std::vector<std::string> names;
            for (const auto& clip : sequence->clips) names.push_back(clip ? clip->Name() : "null");
            VornDebugExtensions::Log(VornDebug::Audio, "Playing sequence " + Utils::ConvertToString(names));
        }
        sequenceRoutine_ = CoroutineHandler::Start(SequenceRoutine(self, sequence));
    }
    return PlayingSound::For(self);
}

void AudioStream::PlayClip(const AudioClipPtr& clip, float start) {
    auto* src = Source();
    if (!src) return;
    src->SetClip(clip);
    // A fresh flag per clip: a late callback of the clip before cannot end this one.
    ended_ = std::make_shared<bool>(false);
    // Captures the flag and not the stream, so a callback that comes after the stream is gone
    // still writes to valid memory. It is armed before Play so that the end of a very short clip
    // is not missed.
    src->Voice().SetEndedCallback([flag = ended_] { *flag = true; });
    if (start > 0.0f) src->SetTime(start);
    src->Play();
}

// Keeps the stream's own share apart from the group's: 0.5 in a group with multiplier 0.8 plays at
// 0.4, and volumeSelf_ stays 0.5. NaN or infinity becomes 1.
void AudioStream::SetVolume(float volume) {
    volumeSelf_ = Finite(volume, 1.0f);
    if (auto* src = Source()) src->SetVolume(group_->VolumeMultiplierForStreams() * volumeSelf_);
}

void AudioStream::OnGroupVolume(float groupMultiplier) {
    if (auto* src = Source()) src->SetVolume(Finite(volumeSelf_ * groupMultiplier, 1.0f));
}

void AudioStream::SetPitch(float pitch) {
    pitchSelf_ = Finite(pitch, 1.0f);
    auto* src = Source();
    if (!src) return;
    src->SetPitch(FollowsTimeScale() ? Engine::Time::TimeScale() * pitchSelf_ : pitchSelf_);
}

void AudioStream::ApplyTimeScale() {
    if (FollowsTimeScale()) Source()->SetPitch(pitchSelf_ * Engine::Time::TimeScale());
}

void AudioStream::SetMute(bool mute) {
    muteSelf_ = mute;
    if (auto* src = Source()) src->SetMute(mute || group_->IsMuted());
}

// A stream muted on its own stays silent when the group is unmuted.
void AudioStream::OnGroupMute(bool mute) {
    if (muteSelf_) return;
    if (auto* src = Source()) src->SetMute(mute);
}

void AudioStream::SetOutputMixerGroup(int group) {
    if (auto* src = Source()) src->SetOutputGroup(group);
}

int AudioStream::Repeats() const {
    if (sequence_) return sequence_->repeats;
    auto* src = Source();
    return src && src->Loop() ? -1 : 0;
}

// A sequence reads the new count at the end of its current pass. A single clip can only loop
// endlessly or play out; a count of 2 or more turns looping off and logs an error.
void AudioStream::SetLoops(int repetitions) {
    auto* src = Source();
    if (!playing_ || !src) return;
    if (sequence_) {
        src->SetLoop(false);
        sequence_->repeats = repetitions;
    } else if (repetitions < 0) {
        src->SetLoop(true);
        // A looping clip has no natural end to watch for.
        KillSoundStopMonitor();
    } else if (repetitions <= 1) {
        src->SetLoop(false);
        // A clip started as a loop has no monitor yet, so its last run needs one to reach
        // CompleteStream.
        StartSoundStopMonitor();
    } else {
        src->SetLoop(false);
        LogClip("Set repetitions not supported for started single play. Try set number of repetitions before Start playback.", true);
    }
}

void AudioStream::StartSoundStopMonitor() {
    // One watch at a time, so a clip's end completes the stream once.
    if (monitor_.IsRunning()) return;
    monitor_ = CoroutineHandler::Start(MonitorRoutine(shared_from_this()));
}

void AudioStream::KillSoundStopMonitor() { StopRoutine(monitor_); }

void AudioStream::StopRoutine(Engine::RoutineHandle& handle) {
    CoroutineHandler::Stop(handle);
    handle = {};
}

Engine::Routine AudioStream::MonitorRoutine(std::shared_ptr<AudioStream> self) {
    std::weak_ptr<AudioStream> weak = self;
    self.reset();  // the group owns the stream; the watch only looks at it
    co_await std::make_shared<EndWait>(weak);
    auto stream = weak.lock();
    if (!stream) co_return;
    // Forgets its own handle first; otherwise the Stop inside CompleteStream would ask to stop the
    // routine that is running it.
    stream->monitor_ = {};
    // The wait also ends when the source is destroyed, and that counts as a stop, not a
    // completion.
    if (!stream->Source()) {
        stream->OnSourceLost();
    } else {
        stream->CompleteStream();
    }
}

// Walks the list pause by pause and clip by clip. With clips A and B, intervals 0.5, 1 and 2, and
// repeats 2, it waits 0.5 s, plays A, waits 1 s, plays B, waits 2 s, then does it all once more
// and completes.
Engine::Routine AudioStream::SequenceRoutine(std::shared_ptr<AudioStream> self, std::shared_ptr<Sequence> seq) {
    std::weak_ptr<AudioStream> weak = self;
    self.reset();
    while (true) {
        const size_t index = static_cast<size_t>(seq->index);
        if (seq->delayNow && index < seq->intervals.size()) {
            const float wait = std::max(0.0f, seq->intervals[index]);
            if (seq->realtime) {
                co_await Engine::WaitForSecondsRealtime{wait};
            } else {
                co_await Engine::WaitForSeconds{wait};
            }
            seq->delayNow = false;
            continue;
        }
        if (index < seq->clips.size()) {
            if (const AudioClipPtr clip = seq->clips[index]) {
                {
                    auto stream = weak.lock();
                    // Stop may have run during the pause, or a later Play may have put another
                    // sequence here; the source is then no longer this routine's to touch.
                    if (!stream || stream->sequence_ != seq) co_return;
                    stream->PlayClip(clip, 0.0f);
                }
                co_await std::make_shared<EndWait>(weak);
                auto stream = weak.lock();
                if (!stream || stream->sequence_ != seq) co_return;
                if (!stream->Source()) {
                    stream->OnSourceLost();
                    co_return;
                }
            } else {
                // A null clip takes one frame and the list moves on.
                co_await Engine::NextFrame{};
            }
            seq->delayNow = true;
            ++seq->index;
            continue;
        }
        if (seq->repeats == 0 || seq->repeats == 1) {
            if (auto stream = weak.lock(); stream && stream->sequence_ == seq) {
                stream->sequenceRoutine_ = {};
                stream->CompleteStream();
            }
            co_return;
        }
        // Starting from 3, the count goes to 2 and then 1, which ends the loop above after three
        // passes. Negative counts are left alone and repeat forever.
        if (seq->repeats > 0) --seq->repeats;
        seq->index = 0;
        seq->delayNow = true;
        // GetTimeLeft measures from here, so it covers the current pass only.
        seq->passStart = Now(seq->realtime);
        // Gives the frame back once per pass; an endless list without clips or intervals would
        // otherwise spin here forever.
        co_await Engine::NextFrame{};
    }
}

// Replaces a running fade, whose callback is then not called. With no positive duration the volume
// is set at once and the callback runs before this returns.
void AudioStream::SetSmoothVolume(float duration, float target, std::function<void()> callback) {
    StopRoutine(fade_);
    if (duration > 0.0f) {
        // FadeRoutine ends on an exact match with the goal, which NaN could never give.
        const float goal = std::clamp(Finite(target, 1.0f), 0.0f, 1.0f);
        // Volume per second: from 1 to 0.25 over 3 s gives 0.25.
        const float rate = std::fabs(volumeSelf_ - goal) / duration;
        fade_ = CoroutineHandler::Start(FadeRoutine(shared_from_this(), goal, rate, std::move(callback)));
        return;
    }
    SetVolume(target);
    if (callback) callback();
}

Engine::Routine AudioStream::FadeRoutine(std::shared_ptr<AudioStream> self, float target, float rate,
                                         std::function<void()> callback) {
    std::weak_ptr<AudioStream> weak = self;
    self.reset();
    while (true) {
        auto stream = weak.lock();
        if (!stream) co_return;
        if (stream->volumeSelf_ == target) {
            // Cleared before the callback, which may call Stop or begin a new fade whose handle
            // must survive.
            stream->fade_ = {};
            if (callback) callback();
            co_return;
        }
        auto* src = stream->Source();
        // A source that ignores the listener pause also fades in unscaled time, so a time scale of
        // 0 does not hold its fade.
        const bool realtime = src && src->IgnoreListenerPause();
        const float dt = realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        const float delta = target - stream->volumeSelf_;
        const float step = rate * dt;
        // Lands on the target itself when a step would pass it: at 0.05 heading for 0 with a step
        // of 0.08, the result is exactly 0.
        stream->SetVolume(std::fabs(delta) <= step ? target : stream->volumeSelf_ + std::copysign(step, delta));
        // A strong reference held across the wait would keep the stream alive.
        stream.reset();
        co_await Engine::NextFrame{};
    }
}

void AudioStream::Stop(float fade_duration) {
    if (!Source()) {
        Stop();
        return;
    }
    // The fade must fit in what is left: 5 s asked with 2 s remaining takes 2 s. For a sequence,
    // that is the rest of the current pass.
    if (!Source()->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    std::weak_ptr<AudioStream> weak = weak_from_this();
    SetSmoothVolume(fade_duration, 0.0f, [weak] {
        if (auto stream = weak.lock()) stream->Stop();
    });
}

// The common end of both paths. The playing_ check makes a second call, even one from a stop
// listener, do nothing.
void AudioStream::Stop() {
    if (!playing_) return;
    // Unbinding may release the group's reference, which can be the last one.
    auto keep = shared_from_this();
    StopRoutine(fade_);
    StopRoutine(sequenceRoutine_);
    sequence_.reset();
    if (!pooled_) group_->UnbindStream(this);
    KillSoundStopMonitor();
    playing_ = false;
    paused_ = false;
    if (auto* src = Source()) {
        // Logged before the clip is removed, while its name can still be read.
        LogClip("Stopped");
        src->Voice().SetEndedCallback({});
        src->Stop();
        src->SetClip(nullptr);
    } else {
        VornDebugExtensions::Log(VornDebug::Audio, "Stop is called on null AudioSource");
    }
    complete_.clear();
    // Runs last, so listeners find the stream already stopped and free to be used again.
    onStop_.InvokeAndClear();
}

void AudioStream::OnSourceLost() {
    auto keep = shared_from_this();
    Stop();
    // Stop leaves a pooled stream in the group for reuse, but without a source it is useless
    // there.
    group_->UnbindStream(this);
}

void AudioStream::CompleteStream() {
    if (!playing_) return;
    auto keep = shared_from_this();
    // Taken out before Stop, which clears complete_. Stop listeners therefore run before
    // completion callbacks.
    auto callbacks = std::move(complete_);
    complete_.clear();
    LogClip("Completed");
    Stop();
    // Each on its own: one failing listener must not silence the others.
    for (auto& callback : callbacks) {
        if (!callback.IsAlive()) continue;
        try {
            callback();
        } catch (...) {
            CatchedException::LogCurrent("Audio On Complete");
        }
    }
}

void AudioStream::Pause(bool pause) {
    auto* src = Source();
    if (!src) {
        VornDebugExtensions::Error(VornDebug::Audio, "Pause is called on null AudioSource");
        return;
    }
    if (!playing_) {
        VornDebugExtensions::Error(VornDebug::Audio, "Pause is called on non-playing AudioStream");
        return;
    }
    if (paused_ == pause) return;
    paused_ = pause;
    if (pause) {
        src->Pause();
    } else {
        src->UnPause();
    }
}

// Never negative. A 10 s clip at 4 s with pitch 2 has 3 s left; the time scale is not counted. A
// stream that is not playing answers 0.1.
float AudioStream::GetTimeLeft() const {
    if (!playing_) return 0.1f;
    if (sequence_) {
        const double elapsed = Now(sequence_->realtime) - sequence_->passStart;
        return std::max(0.0f, sequence_->length - static_cast<float>(elapsed));
    }
    auto* src = Source();
    if (!src || !src->Clip()) return 0.0f;
    return std::max(0.0f, (src->Clip()->Length() - src->Time()) / PitchDivisor(pitchSelf_));
}

float AudioStream::GetLength() const {
    if (sequence_) return sequence_->length;
    auto* src = Source();
    if (!src || !src->Clip()) return 0.0f;
    return src->Clip()->Length() / PitchDivisor(pitchSelf_);
}

// The whole-sequence search also matches clips already played or still to come; otherwise only the
// clip now on the source counts. An empty name matches nothing.
bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
    if (!playing_ || name.empty()) return false;
    if (searchInWholeSequence && sequence_) {
        for (const auto& clip : sequence_->clips)
            if (clip && SameSoundName(clip->Name(), name)) return true;
        return false;
    }
    return SameSoundName(GetClipName(), name);
}

AudioClipPtr AudioStream::CurrentClip() const {
    auto* src = Source();
    return src ? src->Clip() : nullptr;
}

std::string AudioStream::GetClipName() const {
    auto clip = CurrentClip();
    return clip ? clip->Name() : std::string();
}

bool AudioStream::IsAttachedTo(const Engine::Entity& entity) const {
    auto* src = Source();
    return src && &src->GetEntity() == &entity;
}

void AudioStream::LogClip(std::string_view message, bool error) const {
    if (!error && !VornSettings::settings().audio_controller_debug) return;
    auto* src = Source();
    std::string line = "Audio: " + (src ? src->GetEntity().GetName() : std::string("source is missing")) + " [" +
                       GetClipName() + "] " + std::string(message);
    if (error) {
        Engine::Log::Error(line);
    } else {
        Engine::Log::Info(line);
    }
}

}  // namespace Vorn::Audio
