#pragma once
// Puts the render components, their enums and the sprite file loader (.svg, .png, .jpg) into
// the type registry and Resources. app/ calls it with the other libraries' Register functions.
namespace Engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace Engine
