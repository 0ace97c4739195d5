#pragma once
// What the content checker asks of a tooth scanner scene: every photo set names three
// distinct teeth of the jaw, each with a photo, and the panel has a frame for each photo.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora::ToothScanner {

void CheckToothScannerScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                             std::vector<Engine::DataError>& problems);

}  // namespace Velmora::ToothScanner
