#pragma once
// Objects by name across every loaded scene and the persistent one, inactive objects
// included. Components are named by their entity. Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"

class Helpers {
public:
    // The first component of the type on an entity named `name`, or null.
    template <class T>
    static T* Find(std::string_view name) {
        for (T* found : Engine::FindObjectsOfType<T>(true))
            if (found->GetEntity().GetName() == name) return found;
        return nullptr;
    }
    // The first entity named `name`, or null.
    static Engine::Entity* Find(std::string_view name);
    // Every entity whose name contains `name`, in hierarchy order.
    static std::vector<Engine::Entity*> FindAll(std::string_view name);
};
