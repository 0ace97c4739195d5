#pragma once
// Content loaded by path below the resources root (content/Resources/ unless SetRoot says
// otherwise), without extension: "Levels/Level01", "UI/Button".
//
// What a path finds, in this order of files:
//   PATH.asset.json      an asset record: {"type": "ProjectSettings", "fields": {...}}
//   PATH.template.json   an entity template (EntityTemplate)
//   PATH.<ext>           a kind another library registered with RegisterLoader (sprites,
//                        sounds, skeletons)
//   PATH.txt/.json/.xml/.csv/.bytes   a TextAsset
// The first file whose object is of the asked type wins.
//
// Everything loaded is cached: one object per file for the whole process, so references to
// it stay valid, until Unload. A missing path gives null and a warning naming it; a broken
// file gives null and an error per problem naming the file and the JSON path. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Serialization.h"

namespace Engine {

class EntityTemplate;
class ResourceFiles;

// The asynchronous form of a load; the object is there once IsDone().
class ResourceRequest final : public AsyncOperation {
public:
    const std::string& Path() const { return path_; }
    // Null until done, and when nothing loadable was found.
    const std::shared_ptr<Object>& GetAsset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> GetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

private:
    friend class Resources;
    std::string path_;
    bool (*accepts_)(const Object*) = nullptr;
    std::type_index wanted_{typeid(Object)};
    std::shared_ptr<Object> asset_;
};

class Resources {
public:
    using Accepts = bool (*)(const Object*);
    // Makes an object from a file of a registered extension. `file` is the full path (for
    // side files), `bytes` its contents. Return null after logging why on failure.
    using Loader = std::function<std::shared_ptr<Object>(const std::string& file, std::span<const std::uint8_t> bytes)>;

    // The folder paths are relative to. Empty: ContentRoot() + "/Resources". A different
    // root unloads everything cached.
    static void SetRoot(std::string folder);
    static std::string Root();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadLogged(path, &IsA<T>, std::type_index(typeid(T))));
    }
    // Whatever the first file at the path holds.
    static std::shared_ptr<Object> Load(std::string_view path);
    static std::shared_ptr<EntityTemplate> LoadTemplate(std::string_view path);
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    // Every object of the type in the folder and below, by path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& object : LoadAllMatching(folder, &IsA<T>, std::type_index(typeid(T))))
            out.push_back(std::dynamic_pointer_cast<T>(object));
        return out;
    }
    // Completes over the next frames (at once when no runtime runs frames).
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return StartAsync(path, &IsA<T>, std::type_index(typeid(T)));
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    // Drops the object from the cache; an Asset gets OnAssetUnloaded() and then reads as
    // destroyed, as does any other loaded object. Objects Resources did not load are left alone.
    static void Unload(Object& asset);
    static void UnloadAll();
    static bool IsCached(const Object& object);
    // The path an object was loaded from; empty for objects Resources did not load.
    static std::string PathOf(const Object& object);

    // Plugs in a kind of file: extensions with or without the dot (".png", "skeleton.json"),
    // the registered type name the loader produces (so typed loads skip it when it cannot
    // match). Registering an extension again replaces its loader.
    static void RegisterLoader(std::vector<std::string> extensions, std::string typeName, Loader loader);
    // The extensions registered so far (".skeleton.json", ".svg", ...).
    static std::vector<std::string> LoaderExtensions();

    // ---- forms for the loaders of other data ----
    // The first object at `path` that `accepts` takes; null and `why` set otherwise. Problems
    // inside the files found are added to `errors`.
    static std::shared_ptr<Object> LoadMatching(std::string_view path, Accepts accepts, std::type_index wanted,
                                                std::string& why, std::vector<DataError>& errors);
    static std::shared_ptr<EntityTemplate> LoadTemplate(std::string_view path, std::string& why,
                                                        std::vector<DataError>& errors);

private:
    friend class ResourceFiles;
    template <class T>
    static bool IsA(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }
    static std::shared_ptr<Object> LoadLogged(std::string_view path, Accepts accepts, std::type_index wanted);
    static std::vector<std::shared_ptr<Object>> LoadAllMatching(std::string_view folder, Accepts accepts,
                                                               std::type_index wanted);
    static std::shared_ptr<ResourceRequest> StartAsync(std::string_view path, Accepts accepts, std::type_index wanted);
    // Advances a request by one frame; true once it completed.
    static bool Step(ResourceRequest& request);
    static void Adopt(Asset& asset, const std::string& path);
    static void Discard(Asset& asset);
};

}  // namespace Engine
