#pragma once
// What the content checker asks of authored node graphs: followers that would also start
// themselves, rings of nodes that finish at once, and size nodes asked for depth.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Doable {

void CheckNodeGraphs(const std::string& file, const std::vector<Engine::Entity*>& roots,
                     std::vector<Engine::DataError>& problems);

}  // namespace Doable
