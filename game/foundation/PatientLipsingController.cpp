/*
 * Parses lip-sync JSON into LipsingData and plays it as a routine that swaps attachments on two
 * slots of a skeleton. Play stops the running routine, validates the text through Parse, puts on
 * the mask and starts Run, which walks the cues and passes each value to Show. Show translates a
 * cue value into an attachment through skinDatas. Every slot change goes through SetAttachment,
 * which does nothing without a skeleton.
 */
#include "game/foundation/PatientLipsingController.h"

#include <array>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

// The cast to size_t turns a negative key into a huge index, so one bounds check covers values on
// both sides of the table.
std::string SkinData::KeyStr() const {
    static const std::array<const char*, 9> names{"A", "B", "C", "D", "E", "F", "G", "H", "X"};
    const auto index = static_cast<size_t>(key);
    return index < names.size() ? names[index] : "";
}

std::optional<LipsingData> LipsingData::Parse(const std::string& text, std::string& problem) {
    std::string error;
    std::optional<Engine::Json> parsed = Engine::ParseJsonText(text, error);
    if (!parsed || !parsed->is_object()) {
        problem = parsed ? "is not a JSON object" : "is not JSON (" + error + ")";
        return std::nullopt;
    }
    const Engine::Json& json = *parsed;
    LipsingData data;
    auto metadata = json.find("metadata");
    if (metadata == json.end() || !metadata->is_object()) {
        problem = "has no \"metadata\"";
        return std::nullopt;
    }
    // Metadata fields are optional: a missing or wrongly typed one keeps its default. Without a
    // duration the value stays 0, and Run then ends after one frame.
    if (auto file = metadata->find("soundFile"); file != metadata->end() && file->is_string()) data.soundFile = *file;
    if (auto duration = metadata->find("duration"); duration != metadata->end() && duration->is_number())
        data.duration = duration->get<double>();
    auto cues = json.find("mouthCues");
    if (cues != json.end() && cues->is_array()) {
        for (const auto& cue : *cues) {
            // Entries that are not objects are skipped without failing the parse, while an object
            // with missing fields still becomes a cue with default times and an empty value.
            if (!cue.is_object()) continue;
            MouthCue read;
            if (auto v = cue.find("start"); v != cue.end() && v->is_number()) read.start = v->get<double>();
            if (auto v = cue.find("end"); v != cue.end() && v->is_number()) read.end = v->get<double>();
            if (auto v = cue.find("value"); v != cue.end() && v->is_string()) read.value = *v;
            data.mouthCues.push_back(std::move(read));
        }
    }
    // Run reads mouthCues[0] without a check, so an empty list has to be rejected here.
    if (data.mouthCues.empty()) {
        problem = "has no mouth cues";
        return std::nullopt;
    }
    return data;
}

void PatientLipsingController::SetAttachment(const std::string& slot, const std::string& attachment) {
    Engine::SkeletonAnimation* animation = skelet.Get();
    if (!animation || !animation->GetSkeleton()) return;
    animation->GetSkeleton()->SetAttachment(slot, attachment);
}

// The first matching entry wins. A value with no entry leaves the previous mouth shape in place.
void PatientLipsingController::Show(const std::string& value) {
    for (const auto& entry : skinDatas) {
        if (entry.KeyStr() != value) continue;
        SetAttachment(mouthSlot, entry.attach);
        return;
    }
}

void PatientLipsingController::Play(const Engine::TextAsset& asset) {
    // The old routine is stopped before parsing, so bad data also ends the current playback, with
    // its last attachments left on.
    if (playCor.IsRunning()) StopRoutine(playCor);
    playCor = {};
    std::string problem;
    std::optional<LipsingData> data = LipsingData::Parse(asset.Text(), problem);
    if (!data) {
        Engine::Log::Error("PatientLipsingController: lip-sync data '" + asset.GetName() + "' " + problem);
        return;
    }
    SetAttachment(mouthMaskSlot, mouthMask);
    playCor = StartRoutine(Run(std::move(*data)));
}

// The cues are taken by value because the routine outlives the Play call that started it.
Engine::Routine PatientLipsingController::Run(LipsingData data) {
    double timer = 0.0;
    size_t index = 0;
    Show(data.mouthCues[0].value);
    while (true) {
        // Cues advance on their end times alone; start is not consulted. With ends 0.1 and 0.4 and
        // frames of 0.06 s, the checks at 0 and 0.06 keep the first cue and the one at 0.12 shows
        // the second. The last cue has no successor, so the index stays in range.
        if (data.mouthCues[index].end < timer && index + 1 < data.mouthCues.size()) {
            ++index;
            Show(data.mouthCues[index].value);
        }
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
        if (!(data.duration > timer)) break;
    }
}

void PatientLipsingController::ReturnToDefaultAttachment() {
    SetAttachment(mouthSlot, "");
    SetAttachment(mouthMaskSlot, "");
}
