#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora::Hub {

// The hub's components: the main menu, the map of levels, the first run's intros and the
// certificate, and the content check of the map.
void Register(Engine::TypeRegistry& registry);

}  // namespace Velmora::Hub
