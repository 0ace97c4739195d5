#pragma once
// The placeholder main menu's one piece of behaviour: the Play button's wired click lands
// here until the game's own menu flow replaces it.
#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

class DemoMenuButton : public Engine::Behaviour {
public:
    void Play();
    int PressCount() const { return presses_; }

private:
    int presses_ = 0;
};

// Registers "DemoMenuButton" with its wired method "Play".
void RegisterDemoMenuTypes(Engine::TypeRegistry& registry);

}  // namespace App
