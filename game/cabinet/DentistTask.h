#pragma once
// A patient's visit: the treatments the cabinet runs, in order, each with one number whose
// meaning belongs to the task (for the tooth tasks, how many teeth). Visits are authored
// records shared by every scene; the variable buffer carries the one being played under
// "SelectedTask".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Velmora {

enum class DentistTaskType : int32_t {
    BrokenTeeth = 0,
    BlackTeeth = 1,
    YellowTeeth = 2,
    Caries = 3,
    Bacteries = 4,
    Saliva = 5,
    Garbage = 6,
    SmellInMouth = 7,
    Brackets = 8,
    AnalgesicInjection = 9,
    InsertPlombs = 10,
    UFLight = 11,
    Paste = 12,
    FoodParts = 13,
    Gingivitis = 14,
    SealingTool = 15,
};

struct DentistTaskData {
    DentistTaskType type = DentistTaskType::BrokenTeeth;
    int32_t integer = 0;
};

class DentistTask : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    const std::shared_ptr<Engine::Sprite>& taskSprite() const { return m_taskSprite; }
    bool isSecondDayTask() const { return m_isSecondDayTask; }
    const std::string& audioClip() const { return m_startAudioClip; }
    const std::string& clipTextAsset() const { return m_clipTextAsset; }
    int taskCount() const { return static_cast<int>(m_tasks.size()); }

    // Entry `i`, which must exist.
    DentistTaskData GetTask(int i) const { return m_tasks.at(static_cast<size_t>(i)); }
    // The first entry of `type`; false and an all-zero entry without one.
    bool GetTask(DentistTaskType type, DentistTaskData& task) const;
    bool HasTask(DentistTaskType type) const;

    std::shared_ptr<Engine::Sprite> m_taskSprite;
    std::vector<DentistTaskData> m_tasks;
    bool m_isSecondDayTask = false;
    std::string m_startAudioClip;
    // Lip-sync cue text (JSON) of the start clip.
    std::string m_clipTextAsset;
};

// The sound a voice clip path names: its last path segment ("Sounds/Voice/Hello" is "Hello").
std::string ClipSoundName(const std::string& clipPath);

// The visit stored under "SelectedTask": none when the key is absent or holds anything else.
Engine::Ref<DentistTask> BufferedVisit();

// Stores a fixed visit under "SelectedTask". It runs before everything that reads the visit.
class DentistTaskSetter : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -50;

    void Awake() override;
    void Run();

    bool m_runOnAwake = false;
    Engine::Ref<DentistTask> m_task;
};

}  // namespace Velmora
