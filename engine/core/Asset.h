#pragma once
// Assets: objects loaded from content by path and shared by everything that refers to them.
// Resources creates them, keeps one object per file for the whole process, and unloads them.
// Asset records (PATH.asset.json) are Asset subclasses registered with
// TypeRegistry::Asset<T>(name); TextAsset holds any text file.
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Asset : public Object {
public:
    explicit Asset(std::string name = {});
    ~Asset() override;

    // The resource path it was loaded from ("Levels/Level01"); empty for one made in code.
    const std::string& GetPath() const { return path_; }

    // Called once its fields are read, before the first caller sees it.
    virtual void OnAssetLoaded() {}
    // Called when Resources unloads it (Resources::Unload, Destroy, or a change of the
    // content root); it reads as destroyed right after.
    virtual void OnAssetUnloaded() {}

private:
    friend class Resources;
    void DestroyNow() override;
    void MarkUnloaded() { MarkDestroyed(); }

    std::string path_;
};

// A text file (.txt, .json, .xml, .csv, .bytes) as loaded: text byte for byte.
class TextAsset final : public Asset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

}  // namespace Engine
