#pragma once
// A scripted sequence (.timeline.json, docs/content.md "Timelines"): tracks of clips laid
// out in time, and markers. Each track has a kind that decides what its clips do (the kinds
// are in TimelineTrackKinds: activation, animation, audio, signal and any the game adds) and
// the name a PlayableDirector binds to an entity.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Serialization.h"

namespace Engine {

struct TimelineClip {
    std::string displayName;
    double start = 0;
    double duration = 0;
    double clipIn = 0;  // local time at the clip's start
    double speed = 1;   // local seconds per timeline second
    double easeIn = 0;  // seconds over which the weight rises from 0 to 1
    double easeOut = 0; // seconds over which it falls back to 0 before the end
    Json data;          // the whole clip object, for what the track's kind reads

    double End() const { return start + duration; }
    // clipIn + (time - start) x speed.
    double LocalTime(double time) const { return clipIn + (time - start) * speed; }
    // 0..1: the ease-in ramp times the ease-out ramp, 1 between them.
    float Weight(double time) const;
};

struct TimelineMarker {
    double time = 0;
    std::string name;
    Json data;
};

struct TimelineTrack {
    std::string name;
    std::string kind;
    std::string bindingPath;  // entity below the director ("Host/Body"), else a scene path
    bool muted = false;
    std::vector<TimelineClip> clips;      // by start
    std::vector<TimelineMarker> markers;  // by time
    Json data;                            // the whole track object, for what the track's kind reads
};

class TimelineAsset : public Asset {
public:
    // By file path, or by content path through Resources; shared per file; null, with the
    // problems logged, when missing or broken (an unknown track kind is a problem).
    static std::shared_ptr<const TimelineAsset> Load(const std::string& path);
    static std::shared_ptr<TimelineAsset> FromJson(const Json& json, std::string name, ReadContext& context);
    // As authored, else the end of the last clip or marker.
    double Duration() const { return duration_; }
    const std::vector<TimelineTrack>& Tracks() const { return tracks_; }
    const TimelineTrack* FindTrack(std::string_view name) const;

private:
    double duration_ = 0;
    std::vector<TimelineTrack> tracks_;
};

}  // namespace Engine
