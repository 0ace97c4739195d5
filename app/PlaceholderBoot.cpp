/*
 * Starts a routine that waits for the end of the frame, then asks for the scene at index 1 of the
 * build list.
 */
#include "app/PlaceholderBoot.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace App {
namespace {

Engine::Routine SwitchAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    const std::string next = Engine::SceneManager::SceneNameAt(1);
    // An empty name ends the routine with a warning, and no scene load is requested.
    if (next.empty()) {
        Engine::Log::Warning("start-up: the build list has no scene after the boot scene");
        co_return;
    }
    Engine::SceneManager::LoadSceneAsync(next);
}

}  // namespace

void PlaceholderSceneSwitch::Start() { StartRoutine(SwitchAtEndOfFrame()); }

void RegisterAppTypes(Engine::TypeRegistry& registry) {
    registry.Component<PlaceholderSceneSwitch>("PlaceholderSceneSwitch").Base("Behaviour");
}

}  // namespace App
