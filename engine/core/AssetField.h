#pragma once
// Fields that hold a shared asset found by path: {"asset": "Path/Below/Resources"} in data,
// null for none. Sprites, sounds, videos and the like are read and written this way.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Serialization.h"

namespace Engine {

// `what` names the kind in the error ("no sprite at 'UI/Button'").
template <class T>
bool ReadAssetField(std::shared_ptr<T>& out, const Json& json, ReadContext& context, std::string_view what) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (!json.is_object() || !json.contains("asset") || !json["asset"].is_string()) {
        context.Error("expected {\"asset\": \"path\"} or null, got " + std::string(JsonTypeName(json)));
        return false;
    }
    const std::string path = json["asset"].get<std::string>();
    auto asset = Resources::Load<T>(path);
    if (!asset) {
        context.Error("no " + std::string(what) + " at '" + path + "'");
        return false;
    }
    out = std::move(asset);
    return true;
}

// Null for none, and for an asset made in code: there is no path data could point at.
template <class T>
Json WriteAssetField(const std::shared_ptr<T>& asset) {
    if (!asset) return nullptr;
    std::string path = Resources::PathOf(*asset);
    if (path.empty()) return nullptr;
    return Json{{"asset", path}};
}

// A list of such assets: [{"asset": "A"}, null, ...].
template <class T>
bool ReadAssetListField(std::vector<std::shared_ptr<T>>& out, const Json& json, ReadContext& context, std::string_view what) {
    if (!json.is_array()) {
        context.Error("expected an array of " + std::string(what) + "s, got " + std::string(JsonTypeName(json)));
        return false;
    }
    std::vector<std::shared_ptr<T>> read;
    for (const auto& entry : json) {
        std::shared_ptr<T> asset;
        if (!ReadAssetField(asset, entry, context, what)) return false;
        read.push_back(std::move(asset));
    }
    out = std::move(read);
    return true;
}

template <class T>
Json WriteAssetListField(const std::vector<std::shared_ptr<T>>& assets) {
    Json out = Json::array();
    for (const auto& asset : assets) out.push_back(WriteAssetField(asset));
    return out;
}

}  // namespace Engine
