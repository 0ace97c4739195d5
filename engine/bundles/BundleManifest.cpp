/*
 * Turns manifest JSON into a map of bundle versions keyed by name, and back. FromBundle feeds the
 * bytes of the manifest asset to Parse, and both Parse and Add put a version through
 * VersionProblem before it enters the map, so lookups and ToJson work on checked entries. Parse
 * fills a local manifest and returns it only when each entry has passed, so a caller gets a whole
 * manifest or none.
 */
#include "engine/core/JsonParse.h"
#include "engine/bundles/BundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/bundles/BundleNames.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Returns the first problem found, or an empty string. A missing sha256 is accepted but a
// malformed one is not, and size has no rule here.
std::string VersionProblem(const BundleVersion& version) {
    if (!IsValidBundleName(version.name)) return "bundle name '" + version.name + "' is not of the form [A-Za-z0-9_.-]+";
    if (!IsValidBundleHash(version.hash)) return "bundle '" + version.name + "': hash must be 32 lowercase hex digits";
    if (!version.sha256.empty() && !IsValidSha256(version.sha256)) {
        return "bundle '" + version.name + "': sha256 must be 64 lowercase hex digits";
    }
    return {};
}

// The common way out for Parse and FromBundle. The log line comes first because text is moved into
// *error afterwards.
std::optional<BundleManifest> Fail(std::string text, std::string* error) {
    Log::Error("BundleManifest: " + text);
    if (error) *error = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string* error) {
    std::string why;
    auto parsed = ParseJsonText(json, why);
    if (!parsed) return Fail("not valid JSON: " + why, error);
    nlohmann::json& root = *parsed;
    if (!root.is_object()) return Fail("the top level must be an object", error);
    auto format = root.find("format");
    // Only a JSON integer passes is_number_integer, so 1.0 and "1" are refused like any other
    // format.
    if (format == root.end() || !format->is_number_integer() || format->get<std::int64_t>() != 1) {
        return Fail("\"format\" must be 1", error);
    }
    auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_object()) return Fail("\"bundles\" must be an object", error);

    BundleManifest manifest;
    for (auto it = bundles->begin(); it != bundles->end(); ++it) {
        const auto& item = it.value();
        std::string where = "bundles." + it.key();
        if (!item.is_object()) return Fail(where + " must be an object", error);
        BundleVersion version;
        version.name = it.key();
        auto hash = item.find("hash");
        if (hash == item.end() || !hash->is_string()) return Fail(where + ".hash must be a string", error);
        version.hash = hash->get<std::string>();
        if (auto size = item.find("size"); size != item.end()) {
            // The JSON library stores a non-negative integer as unsigned, so 5 passes while -5 and
            // 1.5 fail.
            if (!size->is_number_unsigned()) return Fail(where + ".size must be a whole number of bytes", error);
            version.size = size->get<std::uint64_t>();
        }
        if (auto sha = item.find("sha256"); sha != item.end()) {
            if (!sha->is_string()) return Fail(where + ".sha256 must be a string", error);
            version.sha256 = sha->get<std::string>();
        }
        std::string problem = VersionProblem(version);
        if (!problem.empty()) return Fail(problem, error);
        manifest.bundles_.emplace(version.name, std::move(version));
    }
    return manifest;
}

std::optional<BundleManifest> BundleManifest::FromBundle(const ContentBundle& bundle, std::string* error) {
    std::string reason;
    // ReadAsset compares the type too, so an asset with the right name but another type fails here
    // with its reason.
    auto bytes = bundle.ReadAsset(kAssetName, kAssetType, &reason);
    if (!bytes) return Fail(reason, error);
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
}

std::vector<std::string> BundleManifest::AllBundles() const {
    std::vector<std::string> names;
    names.reserve(bundles_.size());
    for (const auto& [name, version] : bundles_) names.push_back(name);
    return names;
}

std::string BundleManifest::GetHash(std::string_view name) const {
    const BundleVersion* version = Find(name);
    return version ? version->hash : std::string();
}

// The pointer leads into the map. Adding other bundles leaves it valid, but Add with the same name
// overwrites the version it points at.
const BundleVersion* BundleManifest::Find(std::string_view name) const {
    auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : &it->second;
}

// Unlike Parse, a refusal is not logged, and it leaves the map as it was.
bool BundleManifest::Add(BundleVersion version, std::string* error) {
    std::string problem = VersionProblem(version);
    if (!problem.empty()) {
        if (error) *error = problem;
        return false;
    }
    std::string name = version.name;
    bundles_.insert_or_assign(std::move(name), std::move(version));
    return true;
}

std::string BundleManifest::ToJson() const {
    nlohmann::ordered_json bundles = nlohmann::ordered_json::object();
    for (const auto& [name, version] : bundles_) {
        nlohmann::ordered_json item;
        item["hash"] = version.hash;
        // Tests presence, not value: a known size of 0 is still written.
        if (version.size) item["size"] = *version.size;
        if (!version.sha256.empty()) item["sha256"] = version.sha256;
        bundles[name] = std::move(item);
    }
    nlohmann::ordered_json root;
    root["format"] = 1;
    root["bundles"] = std::move(bundles);
    return root.dump(2) + "\n";
}

}  // namespace Engine
