#pragma once
// The types of the foundation's presentation helpers (camera, effects, characters, voice,
// sorting), called by the foundation's Register.
#include "engine/core/TypeRegistry.h"

namespace Velmora {
void RegisterPresentation(Engine::TypeRegistry& registry);
}
