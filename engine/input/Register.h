#pragma once
// Puts the input components (EventSystem, ColliderRaycaster, PointerShape2D) into the type
// registry. app/ calls it with the other libraries' Register functions.
namespace Engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace Engine
