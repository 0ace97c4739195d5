#pragma once
// A loaded scene: a name, its place in the build list, and its root entities in order.
// Scenes are owned by the runtime; the scene manager loads them from data.
#include <string>
#include <vector>

namespace Engine {

class Entity;

class Scene {
public:
    const std::string& Name() const { return name_; }
    // Index in the build list, or -1 for scenes made at run time.
    int BuildIndex() const { return buildIndex_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    // The scene that keeps entities across scene loads.
    bool IsPersistent() const { return persistent_; }
    // While many entities are destroyed at once, roots already gone may still be listed (not
    // alive) until the pass ends.
    const std::vector<Entity*>& RootEntities() const { return roots_; }
    size_t RootCount() const { return roots_.size(); }

private:
    friend class Runtime;
    friend class Entity;
    Scene(std::string name, int buildIndex, int handle, bool persistent)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle), persistent_(persistent) {}

    std::string name_;
    int buildIndex_;
    int handle_;
    bool persistent_;
    bool loaded_ = true;
    bool unlinkQueued_ = false;  // the runtime compacts roots_ when a destroy batch ends
    std::vector<Entity*> roots_;
};

}  // namespace Engine
