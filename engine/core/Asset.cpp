#include "engine/core/Asset.h"

#include "engine/core/Resources.h"

namespace Engine {

Asset::Asset(std::string name) : Object(std::move(name)) {}

Asset::~Asset() = default;

void Asset::DestroyNow() {
    // Destroying a loaded asset is unloading it: it leaves the cache, so the next load
    // creates a fresh one.
    if (!path_.empty() && Resources::IsCached(*this)) {
        Resources::Unload(*this);
        return;
    }
    MarkDestroyed();
}

}  // namespace Engine
