#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Doable {

// The scripted nodes, the win window, the purse widgets and the level records.
void Register(Engine::TypeRegistry& registry);

}  // namespace Doable
