#pragma once
// The types of the reception, its errand hub, the older desk and the checkout.
namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

void RegisterReceptionTypes(Engine::TypeRegistry& registry);

}  // namespace Velmora::Reception
