#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora {

// The tooth brushing game's components and enumerations.
void RegisterBrushing(Engine::TypeRegistry& registry);

}  // namespace Velmora
