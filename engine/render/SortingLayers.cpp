/*
 * Holds one process-wide list of layer names in which a name's position is its index. Set swaps in
 * a cleaned list and bumps a counter, so a caller that cached an index can compare Generation and
 * look the name up again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
unsigned generation = 1;
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> clean;
    for (auto& name : names) {
        if (name.empty() || std::find(clean.begin(), clean.end(), name) != clean.end()) {
            Log::Warning("SortingLayers: dropped an empty or repeated layer name '" + name + "'");
            continue;
        }
        clean.push_back(std::move(name));
    }
    // Guarantees that IndexOrDefault finds its fallback. Set({"UI"}) gives Default index 0 and UI
    // index 1, while a list that already names Default keeps it where it stands.
    if (std::find(clean.begin(), clean.end(), "Default") == clean.end()) clean.insert(clean.begin(), "Default");
    List() = std::move(clean);
    ++generation;
}

unsigned SortingLayers::Generation() { return generation; }

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = List();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::IndexOrDefault(std::string_view name) {
    int index = IndexOf(name);
    return index >= 0 ? index : IndexOf("Default");
}

}  // namespace Engine
