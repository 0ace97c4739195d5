#pragma once
// The UI toolkit's component types, their fields and enums, for authored data.
namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engine
