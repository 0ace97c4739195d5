#pragma once
// Registration of the panels, popups, bars, finger hints, scroll fillers and small widgets.
#include "engine/core/TypeRegistry.h"

namespace Velmora::UI {

void RegisterPanels(Engine::TypeRegistry& registry);
void RegisterTutorials(Engine::TypeRegistry& registry);
void RegisterWidgets(Engine::TypeRegistry& registry);

}  // namespace Velmora::UI
