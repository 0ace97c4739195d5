#pragma once
// What a timeline clip does while a director plays it, and the registry of track kinds that
// make one for each clip. A director makes one behaviour per clip when it gets its asset.
//
// Playback, per clip: OnEnter when the time enters it, ProcessFrame every frame inside,
// OnExit when the time leaves it or the director stops, OnPause / OnResume when the
// director pauses and resumes inside it. A clip passed over within one frame gets OnEnter
// and OnExit in that frame. Scrubbing (PlayableDirector::Evaluate) calls only Evaluate: the
// state at a time, with no enter, exit or signals.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/TimelineAsset.h"

namespace Engine {

class Entity;
class PlayableDirector;

struct ClipFrame {
    PlayableDirector* director = nullptr;
    const TimelineTrack* track = nullptr;
    const TimelineClip* clip = nullptr;
    Entity* binding = nullptr;  // the track's entity; null when unbound
    double time = 0;            // director time
    float localTime = 0;        // the clip's own time (clip-in and speed applied)
    float weight = 1;           // ease-in / ease-out
    float deltaTime = 0;        // local seconds since the last frame
    bool scrubbing = false;
};

class TimelineClipBehaviour {
public:
    virtual ~TimelineClipBehaviour() = default;
    virtual void OnEnter(const ClipFrame& /*frame*/) {}
    virtual void ProcessFrame(const ClipFrame& /*frame*/) {}
    virtual void OnExit(const ClipFrame& /*frame*/) {}
    virtual void OnPause(const ClipFrame& /*frame*/) {}
    virtual void OnResume(const ClipFrame& /*frame*/) {}
    // Scrubbing: called for every clip of the track, those the time is outside of first.
    // By default a clip the time is inside of gets a ProcessFrame.
    virtual void Evaluate(const ClipFrame& frame, bool inside) {
        if (inside) ProcessFrame(frame);
    }
};

using ClipBehaviourFactory =
    std::function<std::unique_ptr<TimelineClipBehaviour>(const TimelineTrack& track, const TimelineClip& clip)>;

// Track kinds by name. The built-in ones are there from the start:
//   activation  the bound entity is active while the time is inside one of the track's clips
//   animation   clip fields "state" (the bound Animator's state), "clip" (a ClipPlayer clip)
//               or "animation" (track 0 of a SkeletonAnimation, with "loop")
//   audio       clip fields "clip" (sound path) and "volume", handed to TimelineAudio
//   signal      markers only; its clips do nothing
// Register the game's own kinds before timelines load.
class TimelineTrackKinds {
public:
    // Replaces a kind of the same name.
    static void Register(std::string kind, ClipBehaviourFactory factory);
    static bool Has(std::string_view kind);
    // Null for an unknown kind or a factory that fails (logged).
    static std::unique_ptr<TimelineClipBehaviour> Create(const TimelineTrack& track, const TimelineClip& clip);
};

// Where audio tracks send their clips; the audio layer plugs an implementation in. Handles
// are the implementation's own; 0 means nothing plays.
class ITimelineAudio {
public:
    virtual ~ITimelineAudio() = default;
    virtual int Play(const std::string& clip, Entity* binding, float offsetSeconds, float volume) = 0;
    virtual void Stop(int handle) = 0;
    virtual void Pause(int handle) = 0;
    virtual void Resume(int handle) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
};

class TimelineAudio {
public:
    static void SetOutput(std::shared_ptr<ITimelineAudio> output);
    static ITimelineAudio* Output();
};

// Components on a signal track's bound entity that implement this hear its markers.
class ITimelineSignalReceiver {
public:
    virtual ~ITimelineSignalReceiver() = default;
    virtual void OnSignal(PlayableDirector& director, const TimelineMarker& marker) = 0;
};

}  // namespace Engine
