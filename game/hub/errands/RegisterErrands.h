#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

// The toilet and the three window errands, with the content rules of their lists.
void RegisterErrandGames(Engine::TypeRegistry& registry);

}  // namespace Velmora::Reception
