#pragma once
// What the content checker asks of an anti-microbe instruments scene: the end type is one of
// the stages, every stage up to it has its instrument, and there are microbes for every death
// the stages up to the end ask for; a spray and swab panel has a quota, microbes for the
// spray's, gum spots for the swab's, and an instrument for each.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora::MicrobePharmacy {

void CheckMicrobePharmacyScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                                std::vector<Engine::DataError>& problems);

}  // namespace Velmora::MicrobePharmacy
