#pragma once
namespace Engine {
class TypeRegistry;
}

namespace Velmora {

// The game foundation's component, record and enum types, its wired methods and its start-up
// hook. app/Registration.cpp calls it after the framework's.
void Register(Engine::TypeRegistry& registry);

}  // namespace Velmora
