#pragma once
// What the content checker asks of an x-ray differences scene: each photo's announced count
// equals the differences a child can find on it, and there are photos enough to solve.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora::XRay {

class PhotoController;

// The differences a child can find on the photo: teeth that are no originals, a tooth and
// its twin counted once.
int FindableDifferences(const PhotoController& photo);

void CheckXRayScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                     std::vector<Engine::DataError>& problems);

}  // namespace Velmora::XRay
