/*
 * Loads the systems template, instantiates it and marks the instance to survive scene loads.
 * Either step may fail, and the game then goes on without the object. Nothing here looks for an
 * earlier instance, so Execute must run once.
 */
#include "game/foundation/Bootstrapper.h"

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Serialization.h"

namespace Velmora {

void Bootstrapper::Execute() {
    std::string why;
    std::vector<Engine::DataError> errors;
    auto systems = Engine::Resources::LoadTemplate(kTemplatePath, why, errors);
    // Logged before the null test, so problems are shown even when a template was still returned.
    for (const auto& error : errors) Engine::Log::Error(error.ToString());
    if (!systems) {
        Engine::Log::Warning(
            "[BOOT] Systems prefab is missing. Ignore this message if everything works as expected or add prefab "
            "in Resources folder named \"Systems\"");
        return;
    }
    Engine::Entity* instance = Engine::Instantiate(*systems);
    if (!instance) return;  // the problems are logged by Instantiate
    Engine::KeepAcrossSceneLoads(*instance);
    instance->SetName(kObjectName);
}

}  // namespace Velmora
