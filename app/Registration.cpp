#include "app/Registration.h"

#include "engine/core/TypeRegistry.h"

namespace App {

// Each library adds its own Register call here, lower layers first, so that a type's base
// is known before the types built on it.
void RegisterAllTypes(Engine::TypeRegistry& registry) { Engine::RegisterCoreTypes(registry); }

}  // namespace App
