#include "app/Registration.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/Register.h"
#include "services/Register.h"

namespace App {

// Each library adds its own Register call here, lower layers first, so that a type's base
// is known before the types built on it.
void RegisterAllTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterCoreTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Vorn::Register(registry);
    Vorn::RegisterServices(registry);
}

}  // namespace App
