#pragma once
// Plays a TimelineAsset on the entities its tracks are bound to: cut scenes, the host's
// lines, scripted hints. It advances in the Animation phase, before animators and skeletons,
// so that what its clips start shows in the same frame.
//
// Playback walks each frame's span of time: clips left get OnExit, clips entered get
// OnEnter, clips inside get ProcessFrame, then markers in the span fire (in time order;
// a marker at a span's very start fires only when playback starts or loops there). At the
// end: None stops (time back to 0), Hold stays on the last frame, Loop starts over.
// Calls into the director from inside a clip's callback take effect once the frame's walk
// is over.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationHook.h"
#include "engine/anim/TimelineClipBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {

enum class DirectorWrapMode { None, Hold, Loop };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
enum class DirectorState { Stopped, Playing, Paused };

class PlayableDirector : public Behaviour {
public:
    ~PlayableDirector() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- asset ----
    // By file or content path; false (logged) when it cannot be loaded.
    bool SetAssetPath(const std::string& path);
    const std::string& GetAssetPath() const { return assetPath_; }
    // Stops what plays and makes the clip behaviours of the new asset.
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    const TimelineAsset* GetAsset() const { return asset_.get(); }

    // ---- playback ----
    // From the current time; resumes when paused; nothing while playing. Logged without an asset.
    void Play();
    void Pause();
    void Resume();
    // Exits every clip and goes back to time 0.
    void Stop();
    DirectorState GetState() const { return state_; }
    bool IsPlaying() const { return state_ == DirectorState::Playing; }
    double GetTime() const { return time_; }
    // Jumps: nothing between the old and the new time fires; playing on from there enters and
    // exits clips as needed. Throws std::invalid_argument unless finite and >= 0.
    void SetTime(double seconds);
    double GetDuration() const;
    // Applies the state at the current time (scrubbing): clips get Evaluate only.
    void Evaluate();

    DirectorWrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    // Plays on the first enable (data: "playOnAwake").
    bool GetPlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // ---- bindings ----
    // Set from code, this wins over the track's authored path.
    void SetBinding(const std::string& trackName, Entity* entity);
    void ClearBinding(const std::string& trackName);
    // The entity a track acts on: set from code, else its authored path below the director's
    // entity, else that path in the scene (active entities only). Null when none is found.
    Entity* GetBinding(const std::string& trackName);

    // ---- events ----
    Event<PlayableDirector&>& Played() { return played_; }
    Event<PlayableDirector&>& Paused() { return paused_; }
    Event<PlayableDirector&>& Stopped() { return stopped_; }
    // Every marker passed, with the signal receivers of its track's entity told first.
    Event<PlayableDirector&, const TimelineMarker&>& SignalRaised() { return signalRaised_; }

    // Advances playback; the frame loop calls it in the Animation phase.
    void Tick(double seconds);

private:
    struct ClipInstance {
        size_t track;
        size_t clip;
        std::unique_ptr<TimelineClipBehaviour> behaviour;
        bool active = false;
    };
    enum class Call { Enter, Process, Exit, Pause, Resume };

    void Walk(double from, double to, bool fromInclusive, bool heldAtEnd, double delta);
    void Raise(ClipInstance& instance, Call call, double time, double delta);
    void ExitAll(double time);
    ClipFrame FrameFor(const ClipInstance& instance, double time, double delta, bool scrubbing);
    void FireMarkers(double from, double to, bool fromInclusive);
    bool Defer(std::function<void()> call);
    void RunDeferred();
    void StopNow();

    std::string assetPath_;
    std::shared_ptr<const TimelineAsset> asset_;
    std::vector<ClipInstance> instances_;
    std::map<std::string, Ref<Entity>, std::less<>> bindings_;
    std::map<std::string, Ref<Entity>, std::less<>> resolved_;
    DirectorState state_ = DirectorState::Stopped;
    double time_ = 0;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playOnAwake_ = false;
    bool enabledOnce_ = false;
    bool pausedByDisable_ = false;
    bool walking_ = false;
    std::vector<std::function<void()>> deferred_;

    Event<PlayableDirector&> played_, paused_, stopped_;
    Event<PlayableDirector&, const TimelineMarker&> signalRaised_;
    AnimationHook hook_;
};

}  // namespace Engine
