#pragma once
// Busier copies of authored scenes for the frame benchmarks: the scene's JSON is read, its
// pools widened with copies of its own entities, and written to a scratch scene file that the
// game boots into (`App::StartupOptions::scene` takes a path). The authored scene stays the
// source of truth: a change there reaches the benchmark.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BootHeadless.h"
#include "engine/core/JsonParse.h"

namespace Bench {

using Engine::Json;

class BusyScene {
public:
    // The authored scene content/Scenes/NAME.scene.json; empty (Ok() false) when unreadable.
    explicit BusyScene(const std::string& name) : name_(name) {
        std::ifstream in(std::string(DENTIST_SOURCE_DIR) + "/content/Scenes/" + name + ".scene.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (std::optional<Json> scene = Engine::ParseJsonText(text.str(), error)) scene_ = std::move(*scene);
        if (!scene_.contains("entities")) return;
        for (const Json& entity : scene_["entities"]) nextId_ = std::max(nextId_, entity["id"].get<int>() + 1);
    }
    ~BusyScene() {
        if (!file_.empty()) std::filesystem::remove(file_);
    }
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;

    bool Ok() const { return scene_.contains("entities"); }

    Json* Find(int id) {
        for (Json& entity : scene_["entities"])
            if (entity["id"] == id) return &entity;
        return nullptr;
    }
    Json* FindNamed(const std::string& name) {
        for (Json& entity : scene_["entities"])
            if (entity["name"] == name) return &entity;
        return nullptr;
    }
    // The component of the type on the entity, added empty when it has none.
    static Json& Component(Json& entity, const std::string& type) {
        for (Json& component : entity["components"])
            if (component["type"] == type) return component;
        return entity["components"].emplace_back(Json{{"type", type}, {"fields", Json::object()}});
    }
    std::vector<int> ChildrenOf(int parent) const {
        std::vector<int> ids;
        for (const Json& entity : scene_["entities"])
            if (entity.contains("parent") && entity["parent"] == parent) ids.push_back(entity["id"].get<int>());
        return ids;
    }
    int ChildNamed(int parent, const std::string& name) const {
        for (const Json& entity : scene_["entities"])
            if (entity.contains("parent") && entity["parent"] == parent && entity["name"] == name)
                return entity["id"].get<int>();
        return -1;
    }
    int NewId() { return nextId_++; }
    void Add(Json entity) { scene_["entities"].push_back(std::move(entity)); }
    Json& Entities() { return scene_["entities"]; }

    // Copies the entity `root` with its children below `parent` under a new name; references
    // into the copied tree point into the copy, others keep their targets. The old id -> new
    // id map.
    std::map<int, int> Copy(int root, int parent, const std::string& name) {
        std::map<int, int> ids;
        std::function<void(int)> collect = [&](int id) {
            ids[id] = NewId();
            for (int child : ChildrenOf(id)) collect(child);
        };
        collect(root);
        std::function<void(Json&)> remap = [&](Json& value) {
            if (value.is_object()) {
                if (value.contains("ref") && value["ref"].is_number_integer())
                    if (auto it = ids.find(value["ref"].get<int>()); it != ids.end()) value["ref"] = it->second;
                for (auto& [key, inner] : value.items()) remap(inner);
            } else if (value.is_array()) {
                for (Json& inner : value) remap(inner);
            }
        };
        std::vector<Json> copies;
        for (const Json& entity : scene_["entities"]) {
            auto it = ids.find(entity["id"].get<int>());
            if (it == ids.end()) continue;
            Json copy = entity;
            copy["id"] = it->second;
            if (entity["id"] == root) {
                if (parent >= 0) copy["parent"] = parent;
                copy["name"] = name;
            } else {
                copy["parent"] = ids.at(entity["parent"].get<int>());
            }
            if (copy.contains("components")) remap(copy["components"]);
            copies.push_back(std::move(copy));
        }
        for (Json& copy : copies) Add(std::move(copy));
        return ids;
    }

    // Copies of the container's children, round robin, until it holds `count`; the new roots.
    std::vector<int> Widen(int container, int count) {
        const std::vector<int> authored = ChildrenOf(container);
        std::vector<int> added;
        if (authored.empty()) return added;
        for (int i = static_cast<int>(authored.size()); i < count; ++i) {
            const int original = authored[static_cast<size_t>(i) % authored.size()];
            const std::string name = Find(original)->at("name").get<std::string>() + "-" + std::to_string(i + 1);
            added.push_back(Copy(original, container, name).at(original));
        }
        return added;
    }

    // Writes the scene to the temporary folder; its path, removed again with this object.
    std::string Write() {
        file_ = (std::filesystem::temp_directory_path() / ("Busy" + name_ + ".scene.json")).string();
        std::ofstream(file_) << scene_.dump(1);
        return file_;
    }

private:
    std::string name_;
    Json scene_;
    std::string file_;
    int nextId_ = 0;
};

}  // namespace Bench
