#pragma once
// Writes bundles: the assets, then the "bundle.json" index the loader expects. Used by the
// make-bundle tool, the tests and the benchmarks. Output is deterministic (fixed entry times,
// entries in the order added), so the same content always gives the same version hash.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/BundleManifest.h"

namespace Engine {

class BundleBuilder {
public:
    explicit BundleBuilder(std::string name);

    // Refuses (false, reason in *error) a malformed name, type or path, a second asset of the
    // same name, a second entry at the same path, and the reserved path "bundle.json".
    bool AddAsset(const std::string& name, const std::string& type, const std::string& path,
                  std::vector<std::uint8_t> bytes, std::string* error = nullptr);
    // Adds every file below folder (dot files skipped) under its relative path, named and
    // typed by AssetForFile. Refuses the whole folder on the first problem.
    bool AddFolder(const std::string& folder, std::string* error = nullptr);

    std::optional<std::vector<std::uint8_t>> Build(std::string* error = nullptr) const;
    // Writes through a temporary file and a rename, so a half-written bundle never appears.
    bool WriteToFile(const std::string& path, std::string* error = nullptr) const;

    // The asset a file becomes in AddFolder: {name, type}. The name is the file name without
    // its type suffix ("Sounds/hello.ogg" -> "hello", "Panel.template.json" -> "Panel").
    struct AssetKind {
        std::string name;
        std::string type;
    };
    static AssetKind AssetForFile(const std::string& relativePath);

    // What a manifest says about a finished bundle file: its name (from its index), size,
    // SHA-256, and a version hash made of the first 128 bits of that digest.
    static std::optional<BundleVersion> Describe(const std::string& bundleFile, std::string* error = nullptr);

private:
    struct Item {
        std::string name;
        std::string type;
        std::string path;
        std::vector<std::uint8_t> bytes;
    };

    std::string name_;
    std::vector<Item> items_;
};

}  // namespace Engine
