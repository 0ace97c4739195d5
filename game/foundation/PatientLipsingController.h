#pragma once
// Lip-sync of a skeletal character from cue data in the common lip-sync export layout:
//
//   {"metadata": {"soundFile": "hello.ogg", "duration": 0.4},
//    "mouthCues": [{"start": 0.0, "end": 0.1, "value": "A"}, {"start": 0.1, "end": 0.4, "value": "X"}]}
//
// Play shows the mouth mask, then steps the mouth through the cues, at most one cue a frame,
// in scaled time, until the timer reaches the duration; the last shape stays until
// ReturnToDefaultAttachment. Cue data that is not JSON, lacks "metadata" or has no cues is
// logged with the asset's name and shows nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

struct SkinData {
    enum class Key : int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7, X = 8 };
    Key key = Key::A;
    std::string attach;

    std::string KeyStr() const;
    const std::string& Attach() const { return attach; }
};

struct MouthCue {
    double start = 0.0;
    double end = 0.0;
    std::string value;
};

struct LipsingData {
    std::string soundFile;
    double duration = 0.0;
    std::vector<MouthCue> mouthCues;

    // Null with `problem` set when the text is not cue data the player can run.
    static std::optional<LipsingData> Parse(const std::string& text, std::string& problem);
};

class PatientLipsingController : public Engine::Behaviour {
public:
    void Play(const Engine::TextAsset& asset);
    void ReturnToDefaultAttachment();
    bool isPlaying() const { return playCor.IsRunning(); }

    Engine::Ref<Engine::SkeletonAnimation> skelet;
    std::string mouthSlot;
    std::string mouthMaskSlot;
    std::string mouthMask;
    std::vector<SkinData> skinDatas;

private:
    Engine::Routine Run(LipsingData data);
    void Show(const std::string& value);
    void SetAttachment(const std::string& slot, const std::string& attachment);

    Engine::RoutineHandle playCor;
};
