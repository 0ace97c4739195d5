#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry, a queue
// of entries that follow it, and, while a change of animation is being mixed, the entries it
// mixes out of. Higher tracks are applied over lower ones: a blink on track 1 over a walk on
// track 0.
//
// Time: Update(delta) advances every track by delta x the state's time scale x the entry's
// time scale. A queued entry starts once the current entry's track time reaches the queued
// entry's delay; the current entry is then mixed out over the new entry's mix duration
// (linearly: at half the mix each weighs one half). The mixed-out entry is applied once more
// at no weight, so that what only it keyed returns to the pose below, and ends on the next
// Update; an empty animation's track empties then too.
//
// Events, per entry and state-wide (entry listeners first): start when an entry becomes
// current; interrupt when another replaces it; end when it will never be applied again
// (also for queued entries that are thrown away); complete each time its animation reaches
// the end (once per loop); event for each user event whose time the track time passes (once
// per loop). Events of entries being mixed out are not raised. Events are delivered at the
// end of Update, or at the end of the call that caused them; listeners may call back into
// the state. An entry reads as destroyed (Ref) from the Update after it ended.
//
// Names that no animation has log a warning and return null; bad numbers throw.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BoneAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class Skeleton;
class AnimationState;

class TrackEntry final : public Object {
public:
    const BoneAnimation& GetAnimation() const { return *animation_; }
    const std::string& GetAnimationName() const { return animation_->name; }
    bool IsEmptyAnimation() const;
    int GetTrackIndex() const { return track_; }
    // The animation's duration in seconds.
    float GetDuration() const { return animation_->duration; }

    // Seconds this entry has played (times its time scale), from 0 when it started.
    float GetTrackTime() const { return trackTime_; }
    // Jumps; events between the old and the new time are not raised.
    void SetTrackTime(float seconds);
    // The time within the animation: wrapped for loops, held at the end otherwise.
    float GetAnimationTime() const;
    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);  // throws std::invalid_argument unless finite and >= 0
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // The mix from the entry before it. Set it right after adding: a queued entry whose
    // delay was worked out from the end of the one before moves its start with it.
    float GetMixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds);  // throws std::invalid_argument unless finite and >= 0
    float GetMixTime() const { return mixTime_; }
    // Queued entries: the track time of the entry before at which this one starts. A current
    // entry with a delay waits that long before it plays.
    float GetDelay() const { return delay_; }
    void SetDelay(float seconds);
    // The track time at which the track empties (empty animations: their mix duration).
    float GetTrackEnd() const { return trackEnd_; }
    void SetTrackEnd(float seconds) { trackEnd_ = seconds; }
    // The track time has reached the animation's duration (a loop has run once).
    bool IsComplete() const { return trackTime_ >= animation_->duration; }

    TrackEntry* GetNext() const { return next_; }
    TrackEntry* GetMixingFrom() const { return mixingFrom_; }

    Event<TrackEntry&>& Started() { return onStart_; }
    Event<TrackEntry&>& Interrupted() { return onInterrupt_; }
    Event<TrackEntry&>& Ended() { return onEnd_; }
    Event<TrackEntry&>& Completed() { return onComplete_; }
    Event<TrackEntry&, const SkeletonEvent&>& EventRaised() { return onEvent_; }

private:
    friend class AnimationState;
    TrackEntry(const BoneAnimation& animation, int track, bool loop);

    const BoneAnimation* animation_;
    int track_;
    bool loop_;
    float trackTime_ = 0;
    float timeScale_ = 1;
    float delay_ = 0;
    float trackEnd_ = std::numeric_limits<float>::infinity();
    float mixDuration_ = 0;
    float mixTime_ = 0;
    TrackEntry* next_ = nullptr;
    TrackEntry* mixingFrom_ = nullptr;
    TrackEntry* previous_ = nullptr;  // queued entries: the entry before, while it has not started
    bool autoDelay_ = false;          // delay worked out from the end of `previous_`
    float delayOffset_ = 0;
    bool updated_ = false;  // has been through an Update as the current entry
    bool mixDone_ = false;  // the mix has reached its end; what it mixed from goes next Update
    bool ended_ = false;
    bool completedZero_ = false;
    AnimationState* state_ = nullptr;

    Event<TrackEntry&> onStart_, onInterrupt_, onEnd_, onComplete_;
    Event<TrackEntry&, const SkeletonEvent&> onEvent_;
};

class AnimationState {
public:
    // Throws std::invalid_argument for null data.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Track indices run from 0 to kMaxTracks - 1; others throw std::out_of_range.
    static constexpr int kMaxTracks = 32;

    void Update(float delta);
    // Poses the skeleton from every track; the skeleton then needs UpdateWorldTransform.
    // Track 0 mixes over the setup pose, higher tracks over what the tracks below made;
    // what no animation keys is left alone.
    void Apply(Skeleton& skeleton);

    // Replaces the track's current entry (mixing from it over the default mix) and throws
    // away its queue.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry. A delay above 0 is seconds after that entry
    // starts; 0 or below starts the new entry at the end of that entry's animation (the end
    // of the loop it is in) minus the mix duration, plus the delay. On an empty track it
    // starts now, or after a delay above 0.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // Mixes the track out to the setup pose (track 0) or to the tracks below, then empties it.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    // Empties tracks at once; the skeleton keeps its pose.
    void ClearTracks();
    void ClearTrack(int track);
    TrackEntry* GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);  // throws std::invalid_argument unless finite and >= 0
    // The mix duration new entries start with when they follow another entry.
    float GetDefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds);

    const SkeletonData& GetData() const { return *data_; }

    Event<TrackEntry&>& Started() { return onStart_; }
    Event<TrackEntry&>& Interrupted() { return onInterrupt_; }
    Event<TrackEntry&>& Ended() { return onEnd_; }
    Event<TrackEntry&>& Completed() { return onComplete_; }
    Event<TrackEntry&, const SkeletonEvent&>& EventRaised() { return onEvent_; }

private:
    friend class TrackEntry;
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Kind kind;
        Ref<TrackEntry> entry;
        const SkeletonEvent* event;
    };
    struct Mixer;

    TrackEntry* NewEntry(int track, const BoneAnimation& animation, bool loop);
    TrackEntry* Set(int track, const BoneAnimation& animation, bool loop, float mixDuration, float trackEnd);
    TrackEntry* Add(int track, const BoneAnimation& animation, bool loop, float delay);
    void MakeCurrent(int track, TrackEntry* entry);
    void AdvanceMixing(TrackEntry& to, float delta);
    void EndChain(TrackEntry* from);
    void DiscardQueue(TrackEntry& entry);
    void RaisePasses(TrackEntry& entry, float from, float to);
    float AutoDelay(const TrackEntry& previous, const TrackEntry& entry) const;
    void Queue(Kind kind, TrackEntry& entry, const SkeletonEvent* event = nullptr);
    void Deliver();
    void Retire();
    const BoneAnimation* Find(std::string_view animation) const;
    void CheckTrack(int track) const;
    void ApplyEntry(TrackEntry& entry, float weight, Mixer& mixer);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> entries_;
    std::vector<Pending> pending_;
    float timeScale_ = 1;
    float defaultMix_ = 0;
    bool updating_ = false;
    bool delivering_ = false;
    std::unique_ptr<Mixer> mixer_;

    Event<TrackEntry&> onStart_, onInterrupt_, onEnd_, onComplete_;
    Event<TrackEntry&, const SkeletonEvent&> onEvent_;
};

}  // namespace Engine
