#pragma once
// Registers the instrument kit's types: the item database, the suitcase and the older
// instrument-table kit.
#include "engine/core/TypeRegistry.h"

namespace Velmora::Kit {

void Register(Engine::TypeRegistry& registry);

}  // namespace Velmora::Kit
