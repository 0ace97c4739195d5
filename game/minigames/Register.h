#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora::MiniGames {

// The mini-games' components.
void Register(Engine::TypeRegistry& registry);

}  // namespace Velmora::MiniGames
