#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora {

// The products sorter's and the sweets game's records, assets and components.
void RegisterSorter(Engine::TypeRegistry& registry);

}  // namespace Velmora
