#pragma once
// The content check of the hub's scenes: a map needs at least 11 level records with one button
// each, and every scene a level or an intro opens must be in the build.
#include <string>
#include <vector>

#include "engine/core/ContentChecker.h"
#include "engine/core/Entity.h"

namespace Velmora::Hub {

void CheckHubScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                    std::vector<Engine::DataError>& problems);

}  // namespace Velmora::Hub
