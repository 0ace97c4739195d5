/*
 * Passes one type registry through the engine's, the framework's, the game's and the services'
 * registration calls in turn.
 */
#include "app/Registration.h"

#include "engine/audio/AudioSource.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Register.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "engine/video/VideoRegistration.h"
#include "framework/core/Register.h"
#include "framework/media/Register.h"
#include "framework/scenes/Register.h"
#include "game/cabinet/Register.h"
#include "game/foundation/Register.h"
#include "game/kit/Register.h"
#include "game/hub/RegisterReception.h"
#include "game/hub/Register.h"
#include "game/minigames/Register.h"
#include "game/scripting/Register.h"
#include "game/scripting/SceneStartComponents.h"
#include "services/Register.h"

namespace App {

// Each library adds its own Register call here, lower layers first, so that a type's base
// is known before the types built on it.
void RegisterAllTypes(Engine::TypeRegistry& registry) {
    // A registration may name its base as a string, as RegisterAppTypes() does with "Behaviour",
    // so the compiler cannot catch a call placed too early in this list.
    Engine::RegisterCoreTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterInputTypes(registry);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterAnimTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterVideoTypes(registry);
    // Many calls from here on differ only in their namespace. A wrong qualifier can still compile,
    // registering one library twice and leaving another out.
    Vorn::Register(registry);
    Vorn::SceneManagement::Register(registry);
    Vorn::Audio::Register(registry);
    Velmora::Register(registry);
    Doable::Register(registry);
    Velmora::RegisterSceneStartComponents(registry);
    Velmora::DentistCabinet::Register(registry);
    Velmora::Kit::Register(registry);
    Velmora::Reception::RegisterReceptionTypes(registry);
    Velmora::Hub::Register(registry);
    Velmora::MiniGames::Register(registry);
    // Last in the list, so no registration above may count on these types being present.
    Vorn::RegisterServices(registry);
}

}  // namespace App
