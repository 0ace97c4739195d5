#pragma once
// The outside-services library's registration; app/Registration.cpp calls it once before
// anything loads.
namespace Engine {
class TypeRegistry;
}

namespace Vorn {

// Also plugs the own store listing into the framework's store links.
void RegisterServices(Engine::TypeRegistry& registry);

}  // namespace Vorn
