#pragma once
// Reading helpers shared by the animation file formats (.anim.json, .animator.json,
// .skeleton.json, .timeline.json): loading by file path or through Resources, members read
// with the JSON path of every problem, nothing half-loaded.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Serialization.h"

namespace Engine::AnimData {

// Makes the asset from a parsed file: null, with errors in the context, when broken.
// `folder` is the file's folder, for files it refers to.
using Parser = std::function<std::shared_ptr<Object>(const Json& json, std::string name, ReadContext& context,
                                                     const std::string& folder)>;

// True when `path` names an existing file (rather than a content path).
bool IsFile(const std::string& path);
// A file by its path, parsed once per file and kept; null with the problems logged under
// `where` ("Skeleton: content/...: /bones/2/parent: ...").
std::shared_ptr<Object> LoadFile(const std::string& path, std::string_view where, const Parser& parse);
// The body of a Resources loader: parses the bytes of `file` as JSON.
std::shared_ptr<Object> ParseBytes(const std::string& file, std::span<const std::uint8_t> bytes, std::string_view where,
                                   const Parser& parse);
// How every animation format loads: a path that names a file is parsed as that file (and
// kept); anything else is a content path loaded through Resources.
template <class T>
std::shared_ptr<const T> Load(const std::string& path, std::string_view where, const Parser& parse) {
    if (IsFile(path)) return std::dynamic_pointer_cast<const T>(LoadFile(path, where, parse));
    RegisterAnimLoaders();
    return Resources::Load<T>(path);
}

// Forgets what LoadFile kept.
void ClearFileCache();

// The file for a content path ("Characters/Sample/head" with ".svg" finds
// <resources root>/Characters/Sample/head.svg), trying each extension; a path that names a
// file is taken as it is. Empty when nothing is found.
std::string ResolveContentFile(const std::string& path, std::initializer_list<std::string_view> extensions);

// An object member that may be left out: absent (or null) keeps `out`; present but of the wrong
// kind reports an error at its path and returns false.
template <class T>
bool Optional(const Json& object, std::string_view key, T& out, ReadContext& context) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    auto scope = context.At(it.key());
    return ReadValue(*it, out, context);
}

// An object member that must be there.
template <class T>
bool Required(const Json& object, std::string_view key, T& out, ReadContext& context) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        context.Error("missing \"" + std::string(key) + "\"");
        return false;
    }
    auto scope = context.At(it.key());
    return ReadValue(*it, out, context);
}

// Report and return false unless `json` is of the kind.
bool ExpectObject(const Json& json, ReadContext& context);
bool ExpectArray(const Json& json, ReadContext& context);

}  // namespace Engine::AnimData
