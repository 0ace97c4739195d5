/*
 * Turns timeline JSON into an asset whose tracks hold checked clips and markers in time order, and
 * answers how strongly a clip counts at a given time. Load passes the parsed JSON to FromJson,
 * which skips a bad track, clip or marker but reads on, so that one load reports many problems at
 * once. The asset is given out at the end if the context gained no error on the way. Track kinds
 * are checked against TimelineTrackKinds, so a kind has to be registered before a timeline that
 * uses it is loaded.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/AnimData.h"
#include "engine/anim/TimelineClipBehaviour.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

namespace {

// Reports a failed rule under `key`, so the message points at the field and not just at the clip
// or marker around it.
bool Check(bool good, const char* key, const char* message, ReadContext& context) {
    if (good) return true;
    auto scope = context.At(key);
    context.Error(message);
    return false;
}

}  // namespace

// With start 2, duration 4, easeIn 1 and easeOut 2, time 2.5 gives 0.5 x 1 and time 5 gives 1 x
// 0.5. An ease of 0 skips its ramp, which avoids a division by zero; with both at 0 the weight is
// 1 even outside the clip, so callers decide separately whether the time is inside.
float TimelineClip::Weight(double time) const {
    double weight = 1.0;
    if (easeIn > 0.0) weight *= std::clamp((time - start) / easeIn, 0.0, 1.0);
    if (easeOut > 0.0) weight *= std::clamp((End() - time) / easeOut, 0.0, 1.0);
    return static_cast<float>(weight);
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(const std::string& path) {
    return AnimData::Load<TimelineAsset>(
        path, "Timeline", [](const Json& json, std::string name, ReadContext& context, const std::string&) {
            return std::shared_ptr<Object>(FromJson(json, std::move(name), context));
        });
}

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& t : tracks_)
        if (t.name == name) return &t;
    return nullptr;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const Json& json, std::string name, ReadContext& context) {
    // The context may arrive with errors from elsewhere; the count taken here lets the end of the
    // method judge by new ones alone.
    const size_t before = context.ErrorCount();
    if (!AnimData::ExpectObject(json, context)) return nullptr;
    auto asset = std::make_shared<TimelineAsset>();
    asset->SetName(std::move(name));
    double duration = -1.0;
    AnimData::Optional(json, "duration", duration, context);

    auto tracks = json.find("tracks");
    if (tracks == json.end()) {
        context.Error("missing \"tracks\"");
        return nullptr;
    }
    auto tracksScope = context.At("tracks");
    if (!AnimData::ExpectArray(*tracks, context)) return nullptr;
    double end = 0.0;
    for (size_t i = 0; i < tracks->size(); ++i) {
        // Adds the track's index to the path of errors reported until this pass of the loop ends.
        auto at = context.At(i);
        const Json& t = (*tracks)[i];
        if (!AnimData::ExpectObject(t, context)) continue;
        TimelineTrack track;
        if (!AnimData::Required(t, "name", track.name, context) || !AnimData::Required(t, "kind", track.kind, context))
            continue;
        if (!TimelineTrackKinds::Has(track.kind)) {
            auto scope = context.At("kind");
            context.Error("unknown track kind \"" + track.kind + "\"");
            continue;
        }
        // Names must be unique because FindTrack returns the first match. The search covers the
        // tracks accepted so far.
        if (asset->FindTrack(track.name)) {
            auto scope = context.At("name");
            context.Error("track \"" + track.name + "\" is defined twice");
            continue;
        }
        AnimData::Optional(t, "binding", track.bindingPath, context);
        AnimData::Optional(t, "muted", track.muted, context);
        track.data = t;
        if (auto clips = t.find("clips"); clips != t.end()) {
            auto clipsScope = context.At("clips");
            if (AnimData::ExpectArray(*clips, context)) {
                for (size_t k = 0; k < clips->size(); ++k) {
                    auto clipScope = context.At(k);
                    const Json& c = (*clips)[k];
                    if (!AnimData::ExpectObject(c, context)) continue;
                    TimelineClip clip;
                    bool ok = AnimData::Required(c, "start", clip.start, context);
                    // The read stands before `&& ok` on purpose: the other way round, the first
                    // bad field would stop the later ones from being read and reported.
                    ok = AnimData::Required(c, "duration", clip.duration, context) && ok;
                    ok = AnimData::Optional(c, "clipIn", clip.clipIn, context) && ok;
                    ok = AnimData::Optional(c, "speed", clip.speed, context) && ok;
                    ok = AnimData::Optional(c, "easeIn", clip.easeIn, context) && ok;
                    ok = AnimData::Optional(c, "easeOut", clip.easeOut, context) && ok;
                    ok = AnimData::Optional(c, "name", clip.displayName, context) && ok;
                    if (!ok) continue;
                    ok = Check(std::isfinite(clip.start) && clip.start >= 0.0, "start", "a clip starts at 0 or later", context);
                    ok = Check(std::isfinite(clip.duration) && clip.duration > 0.0, "duration", "a clip lasts longer than 0",
                               context) && ok;
                    ok = Check(std::isfinite(clip.speed) && clip.speed >= 0.0, "speed", "a clip's speed is 0 or more", context) && ok;
                    // The 1e-9 absorbs rounding: eases of 0.1 and 0.2 add up to slightly more than
                    // 0.3 in doubles and still fit a clip of 0.3. Since they fit, one ramp is over
                    // before the other begins.
                    ok = Check(clip.easeIn >= 0.0 && clip.easeOut >= 0.0 && clip.easeIn + clip.easeOut <= clip.duration + 1e-9,
                               "easeIn", "eases are 0 or more and fit in the clip", context) && ok;
                    if (!ok) continue;
                    clip.data = c;
                    // Clips and markers of muted tracks count towards the end too.
                    end = std::max(end, clip.End());
                    track.clips.push_back(std::move(clip));
                }
            }
        }
        if (auto markers = t.find("markers"); markers != t.end()) {
            auto markersScope = context.At("markers");
            if (AnimData::ExpectArray(*markers, context)) {
                for (size_t k = 0; k < markers->size(); ++k) {
                    auto markerScope = context.At(k);
                    const Json& m = (*markers)[k];
                    if (!AnimData::ExpectObject(m, context)) continue;
                    TimelineMarker marker;
                    if (!AnimData::Required(m, "time", marker.time, context) || !AnimData::Required(m, "name", marker.name, context))
                        continue;
                    if (!Check(std::isfinite(marker.time) && marker.time >= 0.0, "time", "a marker sits at 0 or later", context))
                        continue;
                    marker.data = m;
                    end = std::max(end, marker.time);
                    track.markers.push_back(std::move(marker));
                }
            }
        }
        // Stable, so clips with the same start keep the order of the file; the markers below are
        // treated alike.
        std::stable_sort(track.clips.begin(), track.clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
        std::stable_sort(track.markers.begin(), track.markers.end(),
                         [](const TimelineMarker& a, const TimelineMarker& b) { return a.time < b.time; });
        asset->tracks_.push_back(std::move(track));
    }
    // A duration of 0 is kept as authored, and one shorter than the clips is not stretched. A
    // negative one gives way to the latest end, as does the -1 that stands for none.
    asset->duration_ = duration >= 0.0 ? duration : end;
    if (context.ErrorCount() != before) return nullptr;
    return asset;
}

}  // namespace Engine
