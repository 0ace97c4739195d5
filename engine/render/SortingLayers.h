#pragma once
// The project's sorting layers, back to front. Renderers name their layer; the layer's index
// in this list is the first thing the draw order compares after the camera.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
public:
    // Replaces the list. "Default" is added at the front when missing; empty and repeated
    // names are dropped with a warning.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // Index of the layer, or -1 when there is no such layer.
    static int IndexOf(std::string_view name);
    // Index of the layer, or the index of "Default" when there is no such layer.
    static int IndexOrDefault(std::string_view name);
    // Changes whenever Set replaces the list: indices taken before another one are stale.
    static unsigned Generation();
};

}  // namespace Engine
