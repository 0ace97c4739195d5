/*
 * Turns animation JSON into assets and finds the files behind content paths. LoadFile and
 * ParseBytes both end in Parse, which runs the caller's parser and logs what went wrong; LoadFile
 * alone keeps its results, in one static cache shared by all its callers. The Expect checks are
 * for the parsers to call: they record a mismatch in the context, and Parse then drops the object.
 */
#include "engine/core/JsonParse.h"
#include "engine/anim/AnimData.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Resources.h"

namespace Engine::AnimData {

namespace {

std::unordered_map<std::string, std::shared_ptr<Object>>& FileCache() {
    static std::unordered_map<std::string, std::shared_ptr<Object>> cache;
    return cache;
}

// Cuts at the first dot, not the last: "content/hero.anim.json" gives "hero".
std::string StemName(const std::string& file) {
    std::string name = std::filesystem::path(file).filename().string();
    return name.substr(0, name.find('.'));
}

std::shared_ptr<Object> Parse(const std::string& file, const std::string& text, std::string_view where,
                              const Parser& parse) {
    std::vector<DataError> errors;
    std::shared_ptr<Object> object;
    if (auto json = ParseJson(text, file, errors)) {
        ReadContext context(file, errors);
        object = parse(*json, StemName(file), context, std::filesystem::path(file).parent_path().string());
        // A parser may return an object and still have recorded errors; one error is enough to
        // discard it.
        if (context.ErrorCount() > 0) object.reset();
    }
    LogDataErrors(where, errors);
    return object;
}

}  // namespace

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<Object> LoadFile(const std::string& path, std::string_view where, const Parser& parse) {
    std::error_code ec;
    // The canonical path is the key, so "a/../b.json" and "b.json" share one entry.
    const std::string key = std::filesystem::weakly_canonical(path, ec).string();
    if (auto it = FileCache().find(key); it != FileCache().end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogDataErrors(where, {{path, "", "cannot be read"}});
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto object = Parse(path, text.str(), where, parse);
    // Failures are not kept, so a broken file is read and logged again on the next call.
    if (object) FileCache().emplace(key, object);
    return object;
}

std::shared_ptr<Object> ParseBytes(const std::string& file, std::span<const std::uint8_t> bytes, std::string_view where,
                                   const Parser& parse) {
    return Parse(file, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), where, parse);
}

void ClearFileCache() { FileCache().clear(); }

std::string ResolveContentFile(const std::string& path, std::initializer_list<std::string_view> extensions) {
    if (path.empty()) return {};
    if (IsFile(path)) return path;
    const std::string base = Resources::Root() + "/" + path;
    // The order of the extensions is the order of preference: the first existing file wins.
    for (std::string_view ext : extensions) {
        std::string candidate = base + std::string(ext);
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

bool ExpectObject(const Json& json, ReadContext& context) {
    if (json.is_object()) return true;
    context.Error("expected an object, got " + std::string(JsonTypeName(json)));
    return false;
}

bool ExpectArray(const Json& json, ReadContext& context) {
    if (json.is_array()) return true;
    context.Error("expected an array, got " + std::string(JsonTypeName(json)));
    return false;
}

}  // namespace Engine::AnimData
