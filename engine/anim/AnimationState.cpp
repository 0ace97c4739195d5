/*
 * Plays skeleton animations on tracks in two separate steps: Update moves time and decides what
 * plays, and Apply turns the result into a pose without moving time. entries_ owns the entries,
 * while tracks_ and the links between entries are raw pointers, forming a queue through next_ and
 * a mixing chain through mixingFrom_. State changes only queue notifications; Deliver calls the
 * listeners once the change is finished. Ended entries stay in memory until a later Update retires
 * them, so listeners can still read them. Apply gathers weighted sums per track in a Mixer, then
 * writes them to the skeleton before the next track is mixed.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// One shared instance for the whole program. Entries keep its address and IsEmptyAnimation
// compares by it, so it must never be copied into an entry.
const BoneAnimation& EmptyAnimation() {
    static const BoneAnimation empty = [] {
        BoneAnimation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

// Used for time scales as well as seconds. The finite check comes first because NaN would pass the
// comparison with 0.
void CheckSeconds(float value, const char* name) {
    if (!std::isfinite(value) || value < 0.0f) throw std::invalid_argument(std::string(name) + ": must be finite and >= 0");
}

// `angle` moved by whole turns to lie within half a turn of `reference`, so that mixing
// 350 and 10 degrees passes through 0 rather than 180.
float Near(float angle, float reference) { return angle + 360.0f * std::round((reference - angle) / 360.0f); }

// Most loops one Update raises events for: a tiny looping animation under a long frame.
constexpr long kMaxPassesPerUpdate = 1000;

}  // namespace

// ---------------------------------------------------------------------------------------
// TrackEntry

TrackEntry::TrackEntry(const BoneAnimation& animation, int track, bool loop)
    : Object(animation.name), animation_(&animation), track_(track), loop_(loop) {}

// Compared by address, so an animation in the data that happens to be named "<empty>" does not
// count.
bool TrackEntry::IsEmptyAnimation() const { return animation_ == &EmptyAnimation(); }

void TrackEntry::SetTrackTime(float seconds) {
    CheckSeconds(seconds, "seconds");
    trackTime_ = seconds;
}

float TrackEntry::GetAnimationTime() const {
    const float duration = animation_->duration;
    // Keeps fmod away from a zero divisor. With duration 1 and track time 2.5, a loop gives 0.5
    // and a single run gives 1.
    if (duration <= 0.0f) return 0.0f;
    return loop_ ? std::fmod(trackTime_, duration) : std::min(trackTime_, duration);
}

void TrackEntry::SetTimeScale(float scale) {
    CheckSeconds(scale, "scale");
    timeScale_ = scale;
}

void TrackEntry::SetMixDuration(float seconds) {
    CheckSeconds(seconds, "seconds");
    mixDuration_ = seconds;
    // Only a queued entry still has previous_, so changing the mix of an entry that has started
    // leaves its delay alone. With an end at 2 s and no offset, raising the mix from 0 to 0.5
    // moves the start from 2 to 1.5.
    if (autoDelay_ && previous_ && state_) delay_ = state_->AutoDelay(*previous_, *this);
}

void TrackEntry::SetDelay(float seconds) {
    if (!std::isfinite(seconds)) throw std::invalid_argument("seconds: must be finite");
    delay_ = seconds;
    // An explicit delay is final: later changes to the mix duration no longer move the start.
    autoDelay_ = false;
}

// ---------------------------------------------------------------------------------------
// Mixing

struct AnimationState::Mixer {
    // Weights add up to at most 1; a property an animation keys at no weight (one fully mixed
    // out) is still written, from the pose below.
    struct BoneMix {
        // Values are stored already multiplied by their weights. rotationReference is the first
        // angle gathered for the bone, and later angles are turned to lie near it, since a
        // weighted sum of angles from different turns would be meaningless.
        float rotation = 0, rotationWeight = 0, rotationReference = 0;
        float x = 0, y = 0, translateWeight = 0;
        float scaleX = 0, scaleY = 0, scaleWeight = 0;
        bool rotated = false, translated = false, scaled = false;
    };
    struct SlotMix {
        Color color{0, 0, 0, 0};
        float colorWeight = 0;
        bool colored = false;
        // Null means no animation of any weight has chosen an attachment; an empty string is a
        // real choice that clears the slot.
        const std::string* attachment = nullptr;
        float attachmentWeight = 0;
    };
    std::vector<BoneMix> bones;
    std::vector<SlotMix> slots;
    const std::vector<int>* order = nullptr;
    float orderWeight = 0;
    bool orderSet = false;

    // Runs once per track, because weights are only comparable within one track's mixing chain.
    void Begin(size_t boneCount, size_t slotCount) {
        bones.assign(boneCount, {});
        slots.assign(slotCount, {});
        order = nullptr;
        orderWeight = 0;
        orderSet = false;
    }

    // sum + what is missing to a full weight taken from the base.
    static float Blend(float sum, float weight, float base) {
        // With value 40 at weight 0.25 over base 20, the sum is 10 and the result 10 + 0.75 x 20 =
        // 25. Dividing at 1 or above removes rounding excess from the added weights.
        return weight >= 1.0f ? sum / weight : sum + (1.0f - weight) * base;
    }

    // With overSetup the missing weight comes from the setup pose; otherwise it comes from the
    // skeleton as the lower tracks left it. Only properties flagged during gathering are written.
    void Finish(Skeleton& skeleton, bool overSetup) {
        for (size_t i = 0; i < bones.size(); ++i) {
            const BoneMix& m = bones[i];
            Bone& bone = skeleton.Bones()[i];
            const BoneData& setup = *bone.data;
            if (m.rotated) {
                // The base must join the same turn as the gathered angles. For reference 350 and
                // base 10 it becomes 370, so an even mix gives 360 rather than 180.
                const float base = Near(overSetup ? setup.rotation : bone.rotation, m.rotationReference);
                bone.rotation = Blend(m.rotation, m.rotationWeight, base);
            }
            if (m.translated) {
                bone.x = Blend(m.x, m.translateWeight, overSetup ? setup.x : bone.x);
                bone.y = Blend(m.y, m.translateWeight, overSetup ? setup.y : bone.y);
            }
            if (m.scaled) {
                bone.scaleX = Blend(m.scaleX, m.scaleWeight, overSetup ? setup.scaleX : bone.scaleX);
                bone.scaleY = Blend(m.scaleY, m.scaleWeight, overSetup ? setup.scaleY : bone.scaleY);
            }
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            const SlotMix& m = slots[i];
            Slot& slot = skeleton.Slots()[i];
            if (m.colored) {
                const Color base = overSetup ? slot.data->color : slot.color;
                slot.color = Color(Blend(m.color.r, m.colorWeight, base.r), Blend(m.color.g, m.colorWeight, base.g),
                                   Blend(m.color.b, m.colorWeight, base.b), Blend(m.color.a, m.colorWeight, base.a));
            }
            if (m.attachment) {
                // An empty name hides the slot. Otherwise the lookup is made only when the slot
                // does not already show an attachment of that name.
                if (m.attachment->empty()) {
                    slot.attachment = nullptr;
                } else if (!slot.attachment || slot.attachment->name != *m.attachment) {
                    slot.attachment = skeleton.GetAttachment(static_cast<int>(i), *m.attachment);
                }
            }
        }
        // orderSet with no order, or with an empty one, restores the default in which slot i is
        // drawn at position i. Without orderSet the current draw order stays.
        if (orderSet) {
            auto& drawOrder = skeleton.DrawOrder();
            if (!order || order->empty())
                for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = static_cast<int>(i);
            else
                drawOrder = *order;
        }
    }
};

void AnimationState::ApplyEntry(TrackEntry& entry, float weight, Mixer& mixer) {
    if (entry.mixingFrom_) {
        // A mix duration of 0 counts as fully mixed in, which also avoids dividing by zero.
        const float mix = entry.mixDuration_ > 0.0f ? std::min(1.0f, entry.mixTime_ / entry.mixDuration_) : 1.0f;
        ApplyEntry(*entry.mixingFrom_, weight * (1.0f - mix), mixer);
        weight *= mix;
    }
    const float time = entry.GetAnimationTime();
    const BoneAnimation& animation = *entry.animation_;
    for (const auto& timeline : animation.bones) {
        Mixer::BoneMix& m = mixer.bones[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = data_->Bones()[static_cast<size_t>(timeline.bone)];
        // Starts from the neutral key value: a factor of 1 for scale, an offset of 0 for rotation
        // and translation.
        float x = timeline.property == BoneProperty::Scale ? 1.0f : 0.0f, y = x;
        timeline.Sample(time, x, y);
        switch (timeline.property) {
            case BoneProperty::Rotate: {
                // Rotation and translation keys are offsets added to the setup pose, while scale
                // keys multiply it. The sums therefore hold absolute values that Finish can blend
                // with a base.
                float angle = setup.rotation + x;
                if (!m.rotated) m.rotationReference = angle;
                else angle = Near(angle, m.rotationReference);
                m.rotation += angle * weight;
                m.rotationWeight += weight;
                m.rotated = true;
                break;
            }
            case BoneProperty::Translate:
                m.x += (setup.x + x) * weight;
                m.y += (setup.y + y) * weight;
                m.translateWeight += weight;
                m.translated = true;
                break;
            case BoneProperty::Scale:
                m.scaleX += setup.scaleX * x * weight;
                m.scaleY += setup.scaleY * y * weight;
                m.scaleWeight += weight;
                m.scaled = true;
                break;
        }
    }
    for (const auto& timeline : animation.colors) {
        Mixer::SlotMix& m = mixer.slots[static_cast<size_t>(timeline.slot)];
        // Colour keys are absolute and replace the setup colour instead of tinting it.
        m.color = m.color + timeline.Sample(time) * weight;
        m.colorWeight += weight;
        m.colored = true;
    }
    // Switches cannot be mixed: the animation that weighs most (the later on a tie) decides.
    for (const auto& timeline : animation.attachments) {
        Mixer::SlotMix& m = mixer.slots[static_cast<size_t>(timeline.slot)];
        // A fully mixed-out entry has weight 0 and must not decide a switch. At exactly half a mix
        // both entries weigh 0.5, and the newer one, applied second, takes over.
        if (weight > 0.0f && weight >= m.attachmentWeight) {
            m.attachment = &timeline.Sample(time);
            m.attachmentWeight = weight;
        }
    }
    // The same rule as for attachments, with one decision for the whole skeleton. When no key is
    // in force the entry still claims the order, and Finish then restores the default.
    if (!animation.drawOrder.empty() && weight > 0.0f && weight >= mixer.orderWeight) {
        const DrawOrderKey* key = animation.DrawOrderAt(time);
        mixer.order = key ? &key->order : nullptr;
        mixer.orderWeight = weight;
        mixer.orderSet = true;
    }
}

// ---------------------------------------------------------------------------------------
// AnimationState

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), mixer_(std::make_unique<Mixer>()) {
    // Tests the member, since the parameter has already been moved from.
    if (!data_) throw std::invalid_argument("data: an animation state needs skeleton data");
}

// Defined here because destroying the unique_ptr needs the complete Mixer type, which the header
// only declares.
AnimationState::~AnimationState() = default;

void AnimationState::CheckTrack(int track) const {
    if (track < 0 || track >= kMaxTracks)
        throw std::out_of_range("track: " + std::to_string(track) + " is outside 0.." + std::to_string(kMaxTracks - 1));
}

// The entry points that take a name call this before changing anything, so an unknown name leaves
// the track and its queue as they were.
const BoneAnimation* AnimationState::Find(std::string_view animation) const {
    const BoneAnimation* found = data_->FindAnimation(animation);
    if (!found)
        Log::Warning("AnimationState: " + data_->GetName() + " has no animation \"" + std::string(animation) + "\"");
    return found;
}

void AnimationState::SetTimeScale(float scale) {
    CheckSeconds(scale, "scale");
    timeScale_ = scale;
}

void AnimationState::SetDefaultMix(float seconds) {
    CheckSeconds(seconds, "seconds");
    defaultMix_ = seconds;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    CheckTrack(track);
    // tracks_ grows on demand, so a valid index past its end simply means an empty track.
    return static_cast<size_t>(track) < tracks_.size() ? tracks_[static_cast<size_t>(track)] : nullptr;
}

// Makes an entry that is owned but not yet linked to a track. It also grows tracks_, so callers
// may index the track only after this call.
TrackEntry* AnimationState::NewEntry(int track, const BoneAnimation& animation, bool loop) {
    // TrackEntry's constructor is private to its friend, which rules out make_unique.
    auto entry = std::unique_ptr<TrackEntry>(new TrackEntry(animation, track, loop));
    entry->state_ = this;
    TrackEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1, nullptr);
    return raw;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    CheckTrack(track);
    const BoneAnimation* found = Find(animation);
    if (!found) return nullptr;
    // The mix of -1 asks Set to choose: the default mix if something is playing, otherwise none.
    // The infinite end keeps the track from emptying by itself.
    return Set(track, *found, loop, -1.0f, std::numeric_limits<float>::infinity());
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    CheckTrack(track);
    CheckSeconds(mixDuration, "mixDuration");
    // The track end equals the mix duration, so the track can empty once the old animation has
    // been mixed out.
    return Set(track, EmptyAnimation(), false, mixDuration, mixDuration);
}

TrackEntry* AnimationState::Set(int track, const BoneAnimation& animation, bool loop, float mixDuration, float trackEnd) {
    TrackEntry* entry = NewEntry(track, animation, loop);
    TrackEntry* current = tracks_[static_cast<size_t>(track)];
    // Must come before MakeCurrent, which cuts the old entry's next_ link; the queued entries
    // would then be lost without their End notification.
    if (current) DiscardQueue(*current);
    entry->mixDuration_ = mixDuration >= 0.0f ? mixDuration : (current ? defaultMix_ : 0.0f);
    entry->trackEnd_ = trackEnd;
    MakeCurrent(track, entry);
    // When a listener makes this call, Deliver returns at once and the delivery already running
    // picks up the new notifications.
    if (!updating_) Deliver();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    CheckTrack(track);
    if (!std::isfinite(delay)) throw std::invalid_argument("delay: must be finite");
    const BoneAnimation* found = Find(animation);
    if (!found) return nullptr;
    TrackEntry* entry = Add(track, *found, loop, delay);
    if (!updating_) Deliver();
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    CheckTrack(track);
    CheckSeconds(mixDuration, "mixDuration");
    if (!std::isfinite(delay)) throw std::invalid_argument("delay: must be finite");
    TrackEntry* entry = Add(track, EmptyAnimation(), false, delay);
    // Goes through the setter so that an automatic delay is worked out again with this mix instead
    // of the default one.
    entry->SetMixDuration(mixDuration);
    entry->trackEnd_ = mixDuration;
    if (!updating_) Deliver();
    return entry;
}

TrackEntry* AnimationState::Add(int track, const BoneAnimation& animation, bool loop, float delay) {
    TrackEntry* entry = NewEntry(track, animation, loop);
    TrackEntry* last = tracks_[static_cast<size_t>(track)];
    if (!last) {
        MakeCurrent(track, entry);
        // Set after MakeCurrent. On an empty track there is no end to count back from, so a
        // negative delay becomes 0; a positive one makes Update hold the entry and Apply skip it.
        entry->delay_ = std::max(delay, 0.0f);
        return entry;
    }
    while (last->next_) last = last->next_;
    last->next_ = entry;
    // The back link lets SetMixDuration work out the delay again; MakeCurrent and DiscardQueue
    // clear it before the earlier entry can be destroyed.
    entry->previous_ = last;
    entry->mixDuration_ = defaultMix_;
    if (delay <= 0.0f) {
        entry->autoDelay_ = true;
        // Kept apart from delay_ so that a later change of mix can repeat the whole calculation.
        entry->delayOffset_ = delay;
        entry->delay_ = AutoDelay(*last, *entry);
    } else {
        entry->delay_ = delay;
    }
    return entry;
}

// Gives the start in the previous entry's track time. For a loop of 2 s at track time 5, the
// current pass ends at 2 x (1 + 2) = 6, so a mix of 0.5 and no offset give 5.5. A single run
// already past its end counts from its present time, and a previous entry that has not started
// counts from 0.
float AnimationState::AutoDelay(const TrackEntry& previous, const TrackEntry& entry) const {
    const float duration = previous.animation_->duration;
    float end;
    if (duration <= 0.0f) end = previous.trackTime_;
    else if (previous.loop_) end = duration * (1.0f + std::floor(previous.trackTime_ / duration));
    else end = std::max(duration, previous.trackTime_);
    return end - entry.mixDuration_ + entry.delayOffset_;
}

// Tracks without a current entry are left empty, as there is nothing to mix out.
void AnimationState::SetEmptyAnimations(float mixDuration) {
    CheckSeconds(mixDuration, "mixDuration");
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) Set(static_cast<int>(i), EmptyAnimation(), false, mixDuration, mixDuration);
}

void AnimationState::ClearTrack(int track) {
    CheckTrack(track);
    if (static_cast<size_t>(track) >= tracks_.size()) return;
    TrackEntry* current = tracks_[static_cast<size_t>(track)];
    if (!current) return;
    DiscardQueue(*current);
    // Ends the current entry and everything it is still mixing from, with no Interrupt since
    // nothing replaces it.
    EndChain(current);
    tracks_[static_cast<size_t>(track)] = nullptr;
    if (!updating_) Deliver();
}

void AnimationState::ClearTracks() {
    const bool wasUpdating = updating_;
    updating_ = true;  // one delivery for everything
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    // Emptied before the delivery below, so an animation started by a listener is not wiped out.
    tracks_.clear();
    updating_ = wasUpdating;
    if (!updating_) Deliver();
}

// Links between the old and new entries change here, and notifications are queued as Interrupt,
// then End if the old entry is dropped at once, then Start.
void AnimationState::MakeCurrent(int track, TrackEntry* entry) {
    TrackEntry* old = tracks_[static_cast<size_t>(track)];
    tracks_[static_cast<size_t>(track)] = entry;
    entry->previous_ = nullptr;
    // A started entry no longer depends on the one before it, so its delay must not be worked out
    // again.
    entry->autoDelay_ = false;
    if (old) {
        Queue(Kind::Interrupt, *old);
        old->next_ = nullptr;
        if (!old->updated_) {
            // Never shown: it goes without a mix, and the new entry mixes from what it mixed from.
            entry->mixingFrom_ = old->mixingFrom_;
            // Cut before EndChain, which would otherwise also end the entries the new one has just
            // taken over.
            old->mixingFrom_ = nullptr;
            EndChain(old);
        } else if (entry->mixDuration_ > 0.0f) {
            // The old entry keeps its own mixingFrom_, so interrupting an unfinished mix makes a
            // longer chain rather than a jump in the pose.
            entry->mixingFrom_ = old;
            entry->mixTime_ = 0.0f;
        } else {
            EndChain(old);
        }
    }
    Queue(Kind::Start, *entry);
}

// Unlinks each entry while walking, so no pointer to an entry survives its retirement. The ended_
// check keeps End from being raised twice.
void AnimationState::EndChain(TrackEntry* from) {
    while (from) {
        TrackEntry* next = from->mixingFrom_;
        from->mixingFrom_ = nullptr;
        from->next_ = nullptr;
        if (!from->ended_) {
            from->ended_ = true;
            Queue(Kind::End, *from);
        }
        from = next;
    }
}

// The given entry itself stays. Those behind it get End without ever having had Start, and lose
// their links so that a caller still holding one cannot reach a retired neighbour.
void AnimationState::DiscardQueue(TrackEntry& entry) {
    TrackEntry* queued = entry.next_;
    entry.next_ = nullptr;
    while (queued) {
        TrackEntry* next = queued->next_;
        queued->next_ = nullptr;
        queued->previous_ = nullptr;
        queued->ended_ = true;
        Queue(Kind::End, *queued);
        queued = next;
    }
}

void AnimationState::Update(float delta) {
    if (!std::isfinite(delta) || delta < 0.0f) throw std::invalid_argument("delta: must be finite and >= 0");
    if (!delivering_) Retire();  // not under a listener still holding entries
    updating_ = true;
    delta *= timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current) continue;
        // Track time uses the entry's own scale, but mixing below gets delta with only the state's
        // scale, so slowing an entry does not lengthen its mix.
        float step = delta * current->timeScale_;
        if (current->delay_ > 0.0f) {
            current->delay_ -= step;
            if (current->delay_ > 0.0f) continue;
            // Time left after the wait is played at once: a delay of 0.1 and a step of 0.25 leave
            // a step of 0.15.
            step = -current->delay_;
            current->delay_ = 0.0f;
        }
        // Tells MakeCurrent that this entry may have been shown and therefore deserves a mix.
        current->updated_ = true;
        const float before = current->trackTime_;
        const float after = before + step;
        TrackEntry* next = current->next_;
        if (next && after >= next->delay_) {
            // The delay may already lie behind the current time, and the passes must not run
            // backwards. Events after the switch are not raised, although the old entry's time
            // still moves the full step while it mixes out.
            const float switchAt = std::max(next->delay_, before);
            RaisePasses(*current, before, switchAt);
            current->trackTime_ = after;
            AdvanceMixing(*current, delta);
            // Converts the surplus back to seconds before the entry's own scale. At scale 2,
            // passing the switch by 0.2 of track time leaves 0.1 s for the next entry.
            const float overflow = current->timeScale_ > 0.0f ? (after - switchAt) / current->timeScale_ : 0.0f;
            // For a current entry a positive delay means waiting, so the queue delay must not
            // carry over.
            next->delay_ = 0.0f;
            MakeCurrent(static_cast<int>(i), next);
            next->updated_ = true;
            const float nextTime = overflow * next->timeScale_;
            RaisePasses(*next, 0.0f, nextTime);
            next->trackTime_ = nextTime;
            // Follows MakeCurrent, which resets the mix time to 0. Mixing counts unscaled
            // overflow, while the track time above uses the entry's scale.
            next->mixTime_ = overflow;
            next->mixDone_ = next->mixingFrom_ && next->mixTime_ >= next->mixDuration_;
            // At most one queued entry starts per track in one Update; a further one waits for the
            // next call even if its delay has passed.
            continue;
        }
        RaisePasses(*current, before, after);
        current->trackTime_ = after;
        AdvanceMixing(*current, delta);
        // Waits until the mixing source is released. With a 0.2 s mix and steps of 0.1, the second
        // Update completes the mix, and the third releases the source and empties the track.
        if (!current->mixingFrom_ && !current->next_ && current->trackTime_ >= current->trackEnd_) {
            tracks_[i] = nullptr;
            current->ended_ = true;
            Queue(Kind::End, *current);
        }
    }
    updating_ = false;
    Deliver();
}

void AnimationState::AdvanceMixing(TrackEntry& to, float delta) {
    TrackEntry* from = to.mixingFrom_;
    if (!from) return;
    // The mix was completed by an earlier Update, so Apply has had its chance to write the source
    // at weight 0. Only now is the chain released.
    if (to.mixDone_) {
        to.mixDone_ = false;
        to.mixingFrom_ = nullptr;
        EndChain(from);
        return;
    }
    // Deeper links advance first, so animations further down the chain keep moving. Their times
    // are changed directly, without RaisePasses, which keeps their events silent.
    AdvanceMixing(*from, delta);
    from->trackTime_ += delta * from->timeScale_;
    to.mixTime_ += delta;
    to.mixDone_ = to.mixTime_ >= to.mixDuration_;
}

void AnimationState::RaisePasses(TrackEntry& entry, float from, float to) {
    // A step of zero raises nothing, so events at time 0 wait for the first step that really
    // moves.
    if (!(to > from)) return;
    const BoneAnimation& animation = *entry.animation_;
    const double duration = animation.duration;
    // Events inside (lo, hi] of one pass; at a pass's very start (lo == 0) also those at 0.
    auto raise = [&](double lo, double hi) {
        for (const auto& event : animation.events) {
            // Relies on the events being sorted by time.
            if (event.time > hi) break;
            if (event.time > lo || (lo <= 0.0 && event.time >= 0.0f)) Queue(Kind::Event, entry, &event);
        }
    };
    if (duration <= 0.0) {
        // Without a length there are no passes to count, so Complete is raised once per entry,
        // even when looping.
        if (!entry.completedZero_) {
            entry.completedZero_ = true;
            Queue(Kind::Complete, entry);
        }
        return;
    }
    if (!entry.loop_) {
        // Clamped to the end: a step from 0.8 to 1.3 over duration 1 covers events up to 1 and
        // completes. Later steps start past the end and raise nothing.
        const double lo = std::min<double>(from, duration), hi = std::min<double>(to, duration);
        if (hi > lo) raise(lo, hi);
        if (from < duration && to >= duration) Queue(Kind::Complete, entry);
        return;
    }
    const long first = static_cast<long>(std::floor(from / duration));
    // A step ending exactly on a loop boundary belongs to the pass it finishes. From 0.5 to 2.0
    // with duration 1, passes 0 and 1 run and complete; events at the start of pass 2 are left to
    // the next step.
    const long last = std::min(static_cast<long>(std::ceil(to / duration)) - 1, first + kMaxPassesPerUpdate);
    for (long pass = first; pass <= last; ++pass) {
        const double start = static_cast<double>(pass) * duration;
        const double lo = std::max(from - start, 0.0), hi = std::min(to - start, duration);
        raise(lo, hi);
        if (to >= start + duration) Queue(Kind::Complete, entry);
    }
}

void AnimationState::Queue(Kind kind, TrackEntry& entry, const SkeletonEvent* event) {
    // Holds a Ref, so Deliver can skip an entry destroyed in the meantime.
    pending_.push_back({kind, Ref<TrackEntry>(&entry), event});
}

void AnimationState::Deliver() {
    // A nested call must not start a second loop, which would deliver the same notifications again
    // and out of order.
    if (delivering_) return;
    delivering_ = true;
    // Goes by index because a listener's call may append to pending_ and move its storage.
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending pending = pending_[i];  // listeners may queue more
        TrackEntry* entry = pending.entry.Get();
        if (!entry) continue;
        switch (pending.kind) {
            case Kind::Start:
                entry->onStart_.Invoke(*entry);
                onStart_.Invoke(*entry);
                break;
            case Kind::Interrupt:
                entry->onInterrupt_.Invoke(*entry);
                onInterrupt_.Invoke(*entry);
                break;
            case Kind::End:
                entry->onEnd_.Invoke(*entry);
                onEnd_.Invoke(*entry);
                break;
            case Kind::Complete:
                entry->onComplete_.Invoke(*entry);
                onComplete_.Invoke(*entry);
                break;
            case Kind::Event:
                entry->onEvent_.Invoke(*entry, *pending.event);
                onEvent_.Invoke(*entry, *pending.event);
                break;
        }
    }
    pending_.clear();
    delivering_ = false;
}

void AnimationState::Retire() {
    // Relies on ended entries having been unlinked from tracks, queues and chains, since those raw
    // pointers would dangle here.
    std::erase_if(entries_, [](const std::unique_ptr<TrackEntry>& e) { return e->ended_; });
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Timelines index bones and slots without checks, so a skeleton of another size must be
    // refused before mixing.
    if (skeleton.Bones().size() != data_->Bones().size() || skeleton.Slots().size() != data_->Slots().size()) {
        Log::Error("AnimationState: the skeleton is not made from " + data_->GetName());
        return;
    }
    Mixer& mixer = *mixer_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* current = tracks_[i];
        if (!current || current->delay_ > 0.0f) continue;
        mixer.Begin(skeleton.Bones().size(), skeleton.Slots().size());
        ApplyEntry(*current, 1.0f, mixer);
        // Written before the next track is gathered, because higher tracks read these results as
        // their base.
        mixer.Finish(skeleton, i == 0);
    }
}

}  // namespace Engine
