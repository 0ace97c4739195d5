#pragma once
// Registration of the framework's visible half: overlays, panels, service messages, the
// developer menu, screen placement and small UI components (called by Vorn::Register).
namespace Engine {
class TypeRegistry;
}

namespace Vorn {

void RegisterViewTypes(Engine::TypeRegistry& registry);

}  // namespace Vorn
