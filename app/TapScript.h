#pragma once
// Taps of script commands on objects the game draws at random: find one a finger can reach,
// press and release on it, then check that it reacted.
#include <functional>
#include <string>

#include "app/Script.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/math/Vector2.h"

namespace App {

struct TapKind {
    std::string what;
    // The first object of the kind that a finger can tap now, with its screen point.
    std::function<Engine::Entity*(Engine::Vector2&)> find;
    // Whether the tapped object reacted.
    std::function<bool(Engine::Entity&)> took;
    // What the log says of a tap that took; "tapped WHAT NAME" when empty.
    std::function<std::string(Engine::Entity&)> report = {};
};

// Where a finger would reach the entity's collider: its middle on screen, away from the edges
// and not covered by another shape; false when it cannot be tapped now.
bool TapPointOf(Engine::Entity& entity, Engine::Vector2& point);

// Down on the first frame an object can be tapped, up on the next, then the object must have
// reacted. Fails when none can be tapped within S seconds (default 10).
ScriptCommands::Handler TapHandler(TapKind kind);

// The check of a command whose one optional argument is a time.
std::string OptionalTime(const ScriptLine& line);

template <class T>
Engine::Entity* FirstTappable(Engine::Vector2& point, const std::function<bool(T&)>& wanted) {
    for (T* item : Engine::FindObjectsOfType<T>()) {
        if (!item->IsActiveAndEnabled() || !wanted(*item)) continue;
        if (TapPointOf(item->GetEntity(), point)) return &item->GetEntity();
    }
    return nullptr;
}

}  // namespace App
