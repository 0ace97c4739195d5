/*
 * Both lookups visit the runtime's entities in a single walk and compare names case-sensitively.
 */
#include "framework/core/Helpers.h"

Engine::Entity* Helpers::Find(std::string_view name) {
    Engine::Entity* found = nullptr;
    Engine::Runtime::Current().ForEachEntity([&](Engine::Entity& entity) {
        // The walk goes on after a match, so the !found test keeps the first one.
        if (!found && entity.GetName() == name) found = &entity;
    });
    return found;
}

std::vector<Engine::Entity*> Helpers::FindAll(std::string_view name) {
    std::vector<Engine::Entity*> out;
    Engine::Runtime::Current().ForEachEntity([&](Engine::Entity& entity) {
        if (entity.GetName().find(name) != std::string::npos) out.push_back(&entity);
    });
    return out;
}
