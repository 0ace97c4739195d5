/*
 * Counts and logs presses of Play, and registers the component so that wired clicks can find the
 * method by name.
 */
#include "app/DemoMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace App {

void DemoMenuButton::Play() {
    ++presses_;
    Engine::Log::Info("MainMenu: Play pressed");
}

void RegisterDemoMenuTypes(Engine::TypeRegistry& registry) {
    registry.Component<DemoMenuButton>("DemoMenuButton").Base("Behaviour").Method("Play", &DemoMenuButton::Play);
}

}  // namespace App
