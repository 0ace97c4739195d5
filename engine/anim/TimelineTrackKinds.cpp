/*
 * Supplies the built-in track kinds, the registry that makes a behaviour for a clip, and the place
 * where the audio output is plugged in. Create looks up the track's kind and calls its factory;
 * the behaviour then reads its settings from the clip's JSON and acts on the frame's bound entity.
 * Components are looked up on each call and not kept, so one that is missing is just passed over.
 * Registry and output are function-local statics, made on first use, so code that runs during
 * static initialization can already reach them.
 */
#include <map>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TimelineClipBehaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

// Empty for a missing key and for a value that is not a string; the clips below take empty as "not
// set".
std::string Text(const Json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

float Number(const Json& data, const char* key, float fallback) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    return JsonFloat(*it).value_or(fallback);
}

// The bound entity's own component wins over one on its children.
template <class T>
T* Find(Entity* binding) {
    if (!binding) return nullptr;
    if (T* t = binding->GetComponent<T>()) return t;
    return binding->GetComponentInChildren<T>(true);
}

class ActivationClip final : public TimelineClipBehaviour {
public:
    void OnEnter(const ClipFrame& frame) override { Set(frame, true); }
    void OnExit(const ClipFrame& frame) override { Set(frame, false); }
    // Relies on clips the time is outside of being evaluated first: they switch the entity off,
    // then the clip around the time switches it on. In the other order the entity would end up
    // inactive.
    void Evaluate(const ClipFrame& frame, bool inside) override { Set(frame, inside); }

private:
    static void Set(const ClipFrame& frame, bool active) {
        if (frame.binding && frame.binding->IsActiveSelf() != active) frame.binding->SetActive(active);
    }
};

class AnimationTrackClip final : public TimelineClipBehaviour {
public:
    explicit AnimationTrackClip(const TimelineClip& clip)
        : state_(Text(clip.data, "state")), clip_(Text(clip.data, "clip")), animation_(Text(clip.data, "animation")) {
        auto loop = clip.data.find("loop");
        // Anything but a JSON true, such as 1 or "true", means no loop.
        loop_ = loop != clip.data.end() && loop->is_boolean() && loop->get<bool>();
    }

    // Playback of a state or skeleton animation begins at the local time, not at 0, because a clip
    // can have a clip-in or be entered partway through. The three fields are independent, so one
    // clip may drive several components.
    void OnEnter(const ClipFrame& frame) override {
        if (!state_.empty())
            if (auto* animator = Find<Animator>(frame.binding)) animator->Play(state_, Normalized(*animator, frame.localTime));
        if (!clip_.empty())
            if (auto* player = Find<ClipPlayer>(frame.binding)) player->Play(clip_);
        if (!animation_.empty())
            if (auto* skeleton = Find<SkeletonAnimation>(frame.binding))
                if (AnimationState* state = skeleton->GetAnimationState())
                    if (TrackEntry* entry = state->SetAnimation(0, animation_, loop_)) entry->SetTrackTime(frame.localTime);
    }

    void OnExit(const ClipFrame& frame) override {
        // Stops the player just when it still plays this clip; another clip may have taken it over
        // by now. Animator states and skeleton animations are left running.
        if (!clip_.empty())
            if (auto* player = Find<ClipPlayer>(frame.binding); player && player->IsPlaying(clip_)) player->Stop();
    }

    // Stores each speed and sets it to 0; OnResume puts the stored one back. The calls have to
    // alternate: a second OnPause in a row would store the 0, and OnResume would then leave the
    // component standing still.
    void OnPause(const ClipFrame& frame) override {
        if (auto* animator = state_.empty() ? nullptr : Find<Animator>(frame.binding)) {
            animatorSpeed_ = animator->GetSpeed();
            animator->SetSpeed(0.0f);
        }
        if (auto* player = clip_.empty() ? nullptr : Find<ClipPlayer>(frame.binding)) {
            playerSpeed_ = player->GetSpeed();
            player->SetSpeed(0.0f);
        }
        if (auto* skeleton = animation_.empty() ? nullptr : Find<SkeletonAnimation>(frame.binding)) {
            skeletonSpeed_ = skeleton->GetTimeScale();
            skeleton->SetTimeScale(0.0f);
        }
    }

    void OnResume(const ClipFrame& frame) override {
        if (auto* animator = state_.empty() ? nullptr : Find<Animator>(frame.binding)) animator->SetSpeed(animatorSpeed_);
        if (auto* player = clip_.empty() ? nullptr : Find<ClipPlayer>(frame.binding)) player->SetSpeed(playerSpeed_);
        if (auto* skeleton = animation_.empty() ? nullptr : Find<SkeletonAnimation>(frame.binding))
            skeleton->SetTimeScale(skeletonSpeed_);
    }

    // Outside the clip the pose stays as it is, so nothing is reset here.
    void Evaluate(const ClipFrame& frame, bool inside) override {
        if (!inside) return;
        if (auto* animator = state_.empty() ? nullptr : Find<Animator>(frame.binding))
            animator->Sample(state_, Normalized(*animator, frame.localTime));
        if (auto* player = clip_.empty() ? nullptr : Find<ClipPlayer>(frame.binding)) player->Sample(clip_, frame.localTime);
        if (auto* skeleton = animation_.empty() ? nullptr : Find<SkeletonAnimation>(frame.binding)) {
            Skeleton* pose = skeleton->GetSkeleton();
            const BoneAnimation* animation = pose ? pose->FindAnimation(animation_) : nullptr;
            if (animation) {
                // Poses the skeleton directly, past its AnimationState, so the world transforms
                // have to be updated here as well.
                animation->Apply(*pose, frame.localTime, loop_);
                pose->UpdateWorldTransform();
            }
        }
    }

private:
    // Seconds to a fraction of the state: 0.5 in a state of 2 seconds gives 0.25. It is not
    // wrapped, so 3 seconds give 1.5. A length of 0 or less gives 0 instead of a division by zero.
    float Normalized(const Animator& animator, float localTime) const {
        const float length = animator.GetStateLength(state_);
        return length > 0.0f ? localTime / length : 0.0f;
    }

    std::string state_, clip_, animation_;
    bool loop_ = false;
    float animatorSpeed_ = 1.0f, playerSpeed_ = 1.0f, skeletonSpeed_ = 1.0f;
};

class AudioTrackClip final : public TimelineClipBehaviour {
public:
    explicit AudioTrackClip(const TimelineClip& clip) : clip_(Text(clip.data, "clip")), volume_(Number(clip.data, "volume", 1.0f)) {}
    // Covers a behaviour destroyed while its sound plays, with no OnExit before.
    ~AudioTrackClip() override {
        if (handle_ != 0)
            if (ITimelineAudio* out = TimelineAudio::Output()) out->Stop(handle_);
    }

    void OnEnter(const ClipFrame& frame) override {
        ITimelineAudio* out = TimelineAudio::Output();
        if (!out) {
            // Shared by all audio clips, so the warning comes once per run and not once per clip.
            static bool warned = false;
            if (!warned) Log::Warning("Timeline: no audio output is plugged in; audio clips are silent");
            warned = true;
            return;
        }
        // A result of 0 means nothing plays, and the other methods then skip the output.
        handle_ = out->Play(clip_, frame.binding, frame.localTime, volume_ * frame.weight);
    }
    // Repeats the volume every frame because the weight changes along the eases.
    void ProcessFrame(const ClipFrame& frame) override {
        if (handle_ != 0)
            if (ITimelineAudio* out = TimelineAudio::Output()) out->SetVolume(handle_, volume_ * frame.weight);
    }
    void OnExit(const ClipFrame&) override {
        if (handle_ != 0)
            if (ITimelineAudio* out = TimelineAudio::Output()) out->Stop(handle_);
        // Cleared even when no output is left, so the destructor does not stop the same handle
        // again.
        handle_ = 0;
    }
    void OnPause(const ClipFrame&) override {
        if (handle_ != 0)
            if (ITimelineAudio* out = TimelineAudio::Output()) out->Pause(handle_);
    }
    void OnResume(const ClipFrame&) override {
        if (handle_ != 0)
            if (ITimelineAudio* out = TimelineAudio::Output()) out->Resume(handle_);
    }
    // Scrubbing stays silent.
    void Evaluate(const ClipFrame&, bool) override {}

private:
    std::string clip_;
    float volume_;
    int handle_ = 0;
};

// Gives signal tracks a real behaviour for their clips, since null from Create stands for a
// failure.
class SignalClip final : public TimelineClipBehaviour {};

struct Registry {
    // std::less<> lets Has search by string_view without building a string.
    std::map<std::string, ClipBehaviourFactory, std::less<>> kinds;
    // Filled in the constructor, so the built-in kinds are present before Register can add to them
    // or replace one.
    Registry() {
        kinds["activation"] = [](const TimelineTrack&, const TimelineClip&) { return std::make_unique<ActivationClip>(); };
        kinds["animation"] = [](const TimelineTrack&, const TimelineClip& clip) {
            return std::make_unique<AnimationTrackClip>(clip);
        };
        kinds["audio"] = [](const TimelineTrack&, const TimelineClip& clip) { return std::make_unique<AudioTrackClip>(clip); };
        kinds["signal"] = [](const TimelineTrack&, const TimelineClip&) { return std::make_unique<SignalClip>(); };
    }
};

Registry& Kinds() {
    static Registry registry;
    return registry;
}

std::shared_ptr<ITimelineAudio>& AudioOutput() {
    static std::shared_ptr<ITimelineAudio> output;
    return output;
}

}  // namespace

void TimelineTrackKinds::Register(std::string kind, ClipBehaviourFactory factory) {
    // Refused here, where the caller can see the mistake, and not later when a clip is made.
    if (!factory) throw std::invalid_argument("factory: a track kind needs a factory");
    Kinds().kinds[std::move(kind)] = std::move(factory);
}

bool TimelineTrackKinds::Has(std::string_view kind) { return Kinds().kinds.find(kind) != Kinds().kinds.end(); }

std::unique_ptr<TimelineClipBehaviour> TimelineTrackKinds::Create(const TimelineTrack& track, const TimelineClip& clip) {
    auto it = Kinds().kinds.find(track.kind);
    if (it == Kinds().kinds.end()) {
        Log::Error("Timeline: unknown track kind \"" + track.kind + "\"");
        return nullptr;
    }
    // A factory may come from the game and throw anything; the exception is logged here and
    // becomes null, so callers need a null check and no handler.
    try {
        return it->second(track, clip);
    } catch (...) {
        LogCurrentException("Timeline track kind \"" + track.kind + "\"");
        return nullptr;
    }
}

// Null unplugs the output. Replacing it drops this reference to the old one, so a pointer from
// Output should not be kept across the call.
void TimelineAudio::SetOutput(std::shared_ptr<ITimelineAudio> output) { AudioOutput() = std::move(output); }

ITimelineAudio* TimelineAudio::Output() { return AudioOutput().get(); }

}  // namespace Engine
