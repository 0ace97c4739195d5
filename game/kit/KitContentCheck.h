#pragma once
// What the content checker asks of a suitcase scene: every instrument key of its controller in
// the item database, no entry with more skins than the list has places ("instruments/spray"
// sizes it), and rows enough for the buttons of every authored visit.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora::Kit {

void CheckSuitcaseScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                         std::vector<Engine::DataError>& problems);

// The rows the list screen fills for a visit of `entries` entries of which `buttons` need an
// instrument (the placement rule of InstrumentSkinManager::CreateButton).
int RowsNeeded(int entries, int buttons);

}  // namespace Velmora::Kit
