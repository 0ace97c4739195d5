#pragma once
// What the content checker asks of the visits a scene plays (its runner's default visit and
// the visits its setters store): the caries chain in its order, caries before the filling is
// sealed and the seal cured.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"
#include "game/cabinet/DentistTask.h"

namespace Engine {
class Entity;
}

namespace Velmora::DentistCabinet {

// The problem with the visit's caries chain, or empty.
std::string CariesChainProblem(const DentistTask& visit);

void CheckVisits(const std::string& file, const std::vector<Engine::Entity*>& roots, std::vector<Engine::DataError>& problems);

}  // namespace Velmora::DentistCabinet
