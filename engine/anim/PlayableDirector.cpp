/*
 * Plays a timeline by moving a clock and telling clip behaviours what the move means for them.
 * SetAsset builds one instance per usable clip; Tick turns frame time and wrap mode into one or
 * more Walk calls, and Walk raises exits, entries, processing and markers in that order. While
 * walking_ is set, calls that would change playback or the instance list are queued by Defer and
 * run afterwards. Evaluate is the separate path for showing a moment without playing it.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// The end is exclusive, so of two clips at 0 to 2 and 2 to 4 only the second is inside at time 2.
// heldAtEnd includes the end, which keeps a last clip showing when the timeline rests there.
bool Inside(const TimelineClip& clip, double time, bool heldAtEnd) {
    return time >= clip.start && (time < clip.End() || (heldAtEnd && time <= clip.End()));
}

// Loops one Tick walks at most: a very short looping timeline under a long frame.
constexpr int kMaxLoopsPerTick = 1000;

}  // namespace

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::Awake() {
    if (!asset_ && !assetPath_.empty()) SetAssetPath(assetPath_);
}

void PlayableDirector::OnEnable() {
    hook_.Install(
        [this] {
            Tick(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        },
        -10);
    // state_ stayed Playing while disabled, so only the clips are told to resume and played_ isn't
    // raised again. If the director was stopped or paused in the meantime, nothing resumes.
    if (pausedByDisable_) {
        pausedByDisable_ = false;
        if (state_ == DirectorState::Playing)
            for (auto& instance : instances_)
                if (instance.active) Raise(instance, Call::Resume, time_, 0.0);
    }
    if (!enabledOnce_ && playOnAwake_) Play();
    enabledOnce_ = true;
}

void PlayableDirector::OnDisable() {
    hook_.Remove();
    // Clips hold still while the director cannot run (sounds pause with it).
    if (state_ == DirectorState::Playing) {
        pausedByDisable_ = true;
        for (auto& instance : instances_)
            if (instance.active) Raise(instance, Call::Pause, time_, 0.0);
    }
}

void PlayableDirector::OnDestroy() {
    // Queued calls are dropped first, because StopNow would otherwise run them during destruction.
    deferred_.clear();
    if (state_ != DirectorState::Stopped) StopNow();
}

// ---------------------------------------------------------------------------------------
// Asset

bool PlayableDirector::SetAssetPath(const std::string& path) {
    assetPath_ = path;
    if (path.empty()) {
        SetAsset(nullptr);
        return true;
    }
    auto asset = TimelineAsset::Load(path);
    // Also runs when loading failed, so a bad path leaves the director without a timeline instead
    // of keeping the old one.
    SetAsset(asset);
    return asset != nullptr;
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (Defer([this, asset] { SetAsset(asset); })) return;
    // Active clips must get their exit while the old asset is still here, since their instances
    // hold indices into its tracks.
    if (state_ != DirectorState::Stopped) StopNow();
    asset_ = std::move(asset);
    instances_.clear();
    // Found entities belong to the old asset's binding paths. Explicit bindings_ are kept and
    // apply to the new asset by track name.
    resolved_.clear();
    time_ = 0.0;
    if (!asset_) return;
    const auto& tracks = asset_->Tracks();
    for (size_t t = 0; t < tracks.size(); ++t) {
        // A muted track gets no instances, so its clips are never entered or evaluated.
        if (tracks[t].muted) continue;
        for (size_t c = 0; c < tracks[t].clips.size(); ++c)
            if (auto behaviour = TimelineTrackKinds::Create(tracks[t], tracks[t].clips[c]))
                instances_.push_back({t, c, std::move(behaviour), false});
    }
}

// ---------------------------------------------------------------------------------------
// Playback

bool PlayableDirector::Defer(std::function<void()> call) {
    // True means the call was queued and the caller must return at once. Running it now could
    // clear instances_ while Walk is looping over it.
    if (!walking_) return false;
    deferred_.push_back(std::move(call));
    return true;
}

void PlayableDirector::RunDeferred() {
    // The batch is moved out before running, since its calls may queue more; the loop then picks
    // those up.
    while (!deferred_.empty() && !walking_ && IsAlive()) {
        auto calls = std::move(deferred_);
        deferred_.clear();
        for (auto& call : calls) call();
    }
}

void PlayableDirector::Play() {
    if (Defer([this] { Play(); })) return;
    if (!asset_) {
        Log::Warning("PlayableDirector: " + GetEntity().GetName() + " has no timeline to play");
        return;
    }
    if (state_ == DirectorState::Playing) return;
    if (state_ == DirectorState::Paused) {
        Resume();
        return;
    }
    state_ = DirectorState::Playing;
    played_.Invoke(*this);
    // A receiver of played_ may have paused, stopped or destroyed the director.
    if (state_ != DirectorState::Playing || !IsAlive()) return;
    // A walk of zero length with an inclusive start: clips and markers exactly at time_ begin
    // here. Later ticks exclude their start time and would miss a marker at 0.
    Walk(time_, time_, true, wrapMode_ == DirectorWrapMode::Hold && time_ >= GetDuration(), 0.0);
}

void PlayableDirector::Pause() {
    if (Defer([this] { Pause(); })) return;
    if (state_ != DirectorState::Playing) return;
    state_ = DirectorState::Paused;
    for (auto& instance : instances_)
        if (instance.active) Raise(instance, Call::Pause, time_, 0.0);
    paused_.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (Defer([this] { Resume(); })) return;
    if (state_ != DirectorState::Paused) return;
    state_ = DirectorState::Playing;
    for (auto& instance : instances_)
        if (instance.active) Raise(instance, Call::Resume, time_, 0.0);
    played_.Invoke(*this);
}

void PlayableDirector::Stop() {
    if (Defer([this] { Stop(); })) return;
    if (state_ == DirectorState::Stopped) return;
    StopNow();
}

void PlayableDirector::StopNow() {
    // Makes requests from OnExit wait until the state is Stopped and the time is 0. A Play called
    // there therefore starts afresh rather than being ignored as already playing.
    walking_ = true;
    ExitAll(time_);
    walking_ = false;
    state_ = DirectorState::Stopped;
    time_ = 0.0;
    stopped_.Invoke(*this);
    RunDeferred();
}

void PlayableDirector::SetTime(double seconds) {
    // Checked before deferring, so the exception reaches the caller rather than surfacing later
    // from the queue.
    if (!std::isfinite(seconds) || seconds < 0.0) throw std::invalid_argument("seconds: must be finite and >= 0");
    if (Defer([this, seconds] { SetTime(seconds); })) return;
    // Only moves the clock. Clips catch up on the next walk, and markers jumped over don't fire;
    // Evaluate shows the new moment at once.
    time_ = seconds;
}

double PlayableDirector::GetDuration() const { return asset_ ? asset_->Duration() : 0.0; }

void PlayableDirector::Tick(double seconds) {
    if (state_ != DirectorState::Playing || !asset_ || !std::isfinite(seconds) || seconds < 0.0) return;
    const double duration = GetDuration();
    double from = time_;
    double to = time_ + seconds;
    if (wrapMode_ == DirectorWrapMode::Loop && duration > 0.0) {
        bool inclusive = false;
        // Splits the frame at each end of the timeline. With duration 2, time 1.5 and a step of 3,
        // it walks 1.5 to 2, then 0 to 2, then 0 to 0.5. Later passes include their start, so
        // things at 0 happen again each loop.
        for (int loops = 0; to >= duration && loops < kMaxLoopsPerTick; ++loops) {
            Walk(from, duration, inclusive, false, duration - from);
            if (state_ != DirectorState::Playing || !IsAlive()) return;
            from = 0.0;
            to -= duration;
            inclusive = true;
        }
        // The minimum matters when the loop limit is reached with time left over.
        Walk(from, std::min(to, duration), inclusive, false, to - from);
        return;
    }
    if (wrapMode_ != DirectorWrapMode::None) {  // Hold, and a Loop with nothing to loop
        // The director stays Playing at the end, and clips that end there remain active and are
        // processed each tick.
        to = std::min(to, duration);
        Walk(from, to, false, to >= duration, to - from);
        return;
    }
    if (to < duration) {
        Walk(from, to, false, false, seconds);
        return;
    }
    // Walks to the exact end before stopping, so markers there still fire and finishing clips
    // exit.
    Walk(from, duration, false, false, duration - from);
    if (state_ == DirectorState::Playing && IsAlive()) StopNow();
}

void PlayableDirector::Walk(double from, double to, bool fromInclusive, bool heldAtEnd, double delta) {
    walking_ = true;
    time_ = to;
    // Exits come first in a loop of their own, so a clip that ends has let go before its successor
    // enters.
    for (auto& instance : instances_) {
        const TimelineClip& clip = asset_->Tracks()[instance.track].clips[instance.clip];
        if (instance.active && !Inside(clip, to, heldAtEnd)) {
            instance.active = false;
            Raise(instance, Call::Exit, to, delta);
        }
        if (!IsAlive()) return;
    }
    for (auto& instance : instances_) {
        if (instance.active) continue;
        const TimelineClip& clip = asset_->Tracks()[instance.track].clips[instance.clip];
        // A clip from 1.0 to 1.1 in a step from 0.95 to 1.15 is never inside at the end of the
        // step. It gets Enter and Exit at its own times, without Process, and active stays false.
        if (Inside(clip, to, heldAtEnd)) {
            instance.active = true;
            Raise(instance, Call::Enter, to, delta);
        } else if ((clip.start > from || (fromInclusive && clip.start == from)) && clip.End() <= to) {
            // Passed over within this frame: it still begins and ends.
            Raise(instance, Call::Enter, clip.start, 0.0);
            Raise(instance, Call::Exit, clip.End(), 0.0);
        }
        if (!IsAlive()) return;
    }
    // Runs after all entries, so clips entered in this step are processed in it too.
    for (auto& instance : instances_) {
        if (instance.active) Raise(instance, Call::Process, to, delta);
        if (!IsAlive()) return;
    }
    FireMarkers(from, to, fromInclusive);
    // Must be cleared before RunDeferred, which does nothing while a walk is on.
    walking_ = false;
    RunDeferred();
}

void PlayableDirector::ExitAll(double time) {
    for (auto& instance : instances_) {
        if (!instance.active) continue;
        instance.active = false;
        Raise(instance, Call::Exit, time, 0.0);
    }
}

ClipFrame PlayableDirector::FrameFor(const ClipInstance& instance, double time, double delta, bool scrubbing) {
    const TimelineTrack& track = asset_->Tracks()[instance.track];
    const TimelineClip& clip = track.clips[instance.clip];
    ClipFrame frame;
    frame.director = this;
    frame.track = &track;
    frame.clip = &clip;
    frame.binding = GetBinding(track.name);
    frame.time = time;
    // Clamped because a step can overshoot: a clip from 1 to 3 that exits at 3.2 reports the local
    // time of 3. The weight uses the unclamped time.
    frame.localTime = static_cast<float>(clip.LocalTime(std::clamp(time, clip.start, clip.End())));
    frame.weight = clip.Weight(time);
    // Scaled to the clip's own pace: 0.1 s at speed 2 gives 0.2.
    frame.deltaTime = static_cast<float>(delta * clip.speed);
    frame.scrubbing = scrubbing;
    return frame;
}

void PlayableDirector::Raise(ClipInstance& instance, Call call, double time, double delta) {
    const ClipFrame frame = FrameFor(instance, time, delta, false);
    // A throwing behaviour is logged and the walk goes on, so the other clips still get their
    // calls and walking_ is still reset.
    try {
        switch (call) {
            case Call::Enter: instance.behaviour->OnEnter(frame); break;
            case Call::Process: instance.behaviour->ProcessFrame(frame); break;
            case Call::Exit: instance.behaviour->OnExit(frame); break;
            case Call::Pause: instance.behaviour->OnPause(frame); break;
            case Call::Resume: instance.behaviour->OnResume(frame); break;
        }
    } catch (...) {
        LogCurrentException("PlayableDirector clip \"" + frame.clip->displayName + "\" on track \"" + frame.track->name + "\"");
    }
}

void PlayableDirector::FireMarkers(double from, double to, bool fromInclusive) {
    struct Due {
        const TimelineTrack* track;
        const TimelineMarker* marker;
    };
    // Collected first because markers must fire in time order across tracks. The range excludes
    // from and includes to, so a marker at 2.0 fires in the step ending there and not again in the
    // next.
    std::vector<Due> due;
    for (const auto& track : asset_->Tracks()) {
        if (track.muted) continue;
        for (const auto& marker : track.markers)
            if ((marker.time > from || (fromInclusive && marker.time == from)) && marker.time <= to)
                due.push_back({&track, &marker});
    }
    // Stable, so markers at the same time keep track order and then their order in the track.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });
    auto keep = asset_;  // a receiver may swap the asset (deferred, but keep it safe)
    for (const Due& d : due) {
        if (Entity* binding = GetBinding(d.track->name)) {
            // References are gathered before any call, since a receiver may add or remove
            // components; those gone by their turn are skipped.
            std::vector<Ref<Component>> receivers;
            for (const auto& c : binding->Components())
                if (c->IsAlive() && dynamic_cast<ITimelineSignalReceiver*>(c.get())) receivers.emplace_back(c.get());
            for (auto& ref : receivers) {
                Component* component = ref.Get();
                if (!component) continue;
                try {
                    dynamic_cast<ITimelineSignalReceiver*>(component)->OnSignal(*this, *d.marker);
                } catch (...) {
                    LogCurrentException("PlayableDirector signal \"" + d.marker->name + "\"");
                }
            }
        }
        if (!IsAlive()) return;
        // Raised after the bound entity's receivers, and also when the track has no binding.
        signalRaised_.Invoke(*this, *d.marker);
        if (!IsAlive()) return;
    }
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (Defer([this] { Evaluate(); })) return;
    walking_ = true;
    const bool held = time_ >= GetDuration();
    // Clips outside the current time go first and those inside second, so where both write the
    // same target the inside clip has the last word. Active flags and markers aren't touched.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& instance : instances_) {
            const TimelineClip& clip = asset_->Tracks()[instance.track].clips[instance.clip];
            const bool inside = Inside(clip, time_, held);
            if (inside != (pass == 1)) continue;
            const ClipFrame frame = FrameFor(instance, time_, 0.0, true);
            try {
                instance.behaviour->Evaluate(frame, inside);
            } catch (...) {
                LogCurrentException("PlayableDirector clip \"" + clip.displayName + "\" (scrubbing)");
            }
            if (!IsAlive()) return;
        }
    }
    walking_ = false;
    RunDeferred();
}

// ---------------------------------------------------------------------------------------
// Bindings

void PlayableDirector::SetBinding(const std::string& trackName, Entity* entity) { bindings_[trackName] = entity; }

// The track falls back to the path authored in the asset.
void PlayableDirector::ClearBinding(const std::string& trackName) { bindings_.erase(trackName); }

Entity* PlayableDirector::GetBinding(const std::string& trackName) {
    // An explicit binding wins even when its entity is gone: the result is then null, without
    // trying the authored path.
    if (auto it = bindings_.find(trackName); it != bindings_.end()) return it->second.Get();
    // Only a reference that is still set counts; an empty one leads to a new search, so an entity
    // that appears later is found.
    if (auto it = resolved_.find(trackName); it != resolved_.end() && it->second) return it->second.Get();
    const TimelineTrack* track = asset_ ? asset_->FindTrack(trackName) : nullptr;
    if (!track || track->bindingPath.empty()) return nullptr;
    // Children of the director's entity take precedence over a search by the same path elsewhere.
    Entity* found = GetEntity().FindChild(track->bindingPath);
    if (!found) found = Entity::Find(track->bindingPath);
    if (!found && resolved_.find(trackName) == resolved_.end())
        Log::Warning("PlayableDirector: " + GetEntity().GetName() + ": track \"" + trackName + "\" binds to \"" +
                     track->bindingPath + "\", which is not there");
    // Null is stored as well: its entry marks the warning as given until SetAsset clears the map.
    resolved_[trackName] = found;
    return found;
}

}  // namespace Engine
