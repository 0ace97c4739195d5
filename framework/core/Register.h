#pragma once
// The framework core's registration: its component, record and enum types and its start-up
// hooks. app/Registration.cpp calls it once before anything loads.
namespace Engine {
class TypeRegistry;
}

namespace Vorn {

void Register(Engine::TypeRegistry& registry);

}  // namespace Vorn
