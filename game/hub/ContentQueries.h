#pragma once
// For the hub's content checks: every component of a type under a scene's roots, inactive
// entities included.
#include <vector>

#include "engine/core/Entity.h"

namespace Velmora::Reception {

template <class T>
std::vector<T*> AllOf(const std::vector<Engine::Entity*>& roots) {
    std::vector<T*> found;
    for (Engine::Entity* root : roots)
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

}  // namespace Velmora::Reception
