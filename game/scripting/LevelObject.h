#pragma once
// One map level's record: its best star count and whether it was completed, kept in the
// preference store under the record's asset name, so two records of one name share progress.
#include <cstdint>
#include <string>

#include "engine/core/Asset.h"

namespace Velmora::DB {

enum class TypeLevelTask : int32_t {
    Another = 0,
    ToothScaner = 1,
    ProductSorter = 2,
    BrushingTeeth = 3,
    Microbe = 4,
    SearchMicrobe = 5,
    Xray = 6,
    Patients = 7,
    Sweets = 8,
    MicrobeAndInflammation = 9,
    XrayImages = 10,
    MicrobeHunting = 11,
};

class LevelObject : public Engine::Asset {
public:
    int StarsCount() const;
    bool IsCompleted() const;
    int levelIndex() const { return m_levelIndex; }
    // Marks the level completed and keeps the higher of the stored and the new star count.
    void Complete(int stars);

    TypeLevelTask type = TypeLevelTask::Another;
    int m_levelIndex = 0;

private:
    std::string StarsKey() const { return GetName() + "_StarsCount"; }
    std::string CompletedKey() const { return GetName() + "_IsCompleted"; }
};

}  // namespace Velmora::DB
