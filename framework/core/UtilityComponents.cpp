/*
 * Leaves delayed destruction to the engine, and reports and then switches off objects marked as
 * obsolete.
 */
#include "framework/core/UtilityComponents.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Vorn::Utility {

void DestroyWithDelay::OnStart() { Engine::Destroy(&GetEntity(), seconds); }

void ObsoletedPrefabComponent::Start() {
    const Engine::Scene* scene = GetEntity().GetScene();
    // An object without a scene is still reported, with an empty scene name.
    Engine::Log::Error("Game object " + GetEntity().GetName() + " on scene " + (scene ? scene->Name() : std::string()) +
                       " are obsoleted: " + comment);
    GetEntity().SetActive(false);
}

}  // namespace Vorn::Utility
