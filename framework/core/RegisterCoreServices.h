#pragma once
// Registration of the framework's timing agents, pause, pools and small scene components;
// part of Vorn::Register.
namespace Engine {
class TypeRegistry;
}

namespace Vorn {

void RegisterCoreServices(Engine::TypeRegistry& registry);

}  // namespace Vorn
