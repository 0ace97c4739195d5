#pragma once
// Until the game's scene loader takes over the boot, the boot scene moves on to the second
// scene of the build list by itself at the end of its first frame.
#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

class PlaceholderSceneSwitch : public Engine::Behaviour {
public:
    void Start() override;
};

void RegisterAppTypes(Engine::TypeRegistry& registry);

}  // namespace App
