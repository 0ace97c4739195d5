#pragma once
// What the content checker asks of the reception scenes: seats for the patients asked for,
// idle animations for each running number, errand lists that match entry for entry, a
// mini-game for every errand type, and follow-up scenes of the checkout that the build lists.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora::Reception {

void CheckReceptionScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems);

}  // namespace Velmora::Reception
