#pragma once
// What the scripting tests' fixtures share: the game's types registered once per process, and
// an event system for taps and drags.
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "game/foundation/Register.h"
#include "game/scripting/Register.h"

namespace ScriptingTests {

inline void RegisterGameTypesOnce() {
    static bool registered = false;
    if (registered) return;
    Velmora::Register(Engine::TypeRegistry::Get());
    Doable::Register(Engine::TypeRegistry::Get());
    registered = true;
}

inline void EnsureEventSystem() {
    if (!Engine::FindObjectOfType<Engine::EventSystem>()) Engine::Entity::Create("EventSystem").AddComponent<Engine::EventSystem>();
}

}  // namespace ScriptingTests
