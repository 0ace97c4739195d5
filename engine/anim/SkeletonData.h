#pragma once
// A skeleton as authored (.skeleton.json, docs/content.md "Skeletons"): bones, slots, skins
// and animations. Loaded once per file and shared, read-only, by every skeleton made from it.
// Coordinates are in skeleton units (the pixels of the art); PixelsPerUnit() converts them
// to world units where a skeleton is drawn in the world.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BoneAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Asset.h"
#include "engine/core/Serialization.h"

namespace Engine {

class Sprite;

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone: parents come first
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color = Color::White();
};

class SkeletonData : public Asset {
public:
    // By file path, or by content path through Resources ("Characters/Sample/Sample" finds
    // Resources/Characters/Sample/Sample.skeleton.json). Shared per file; null, with the
    // problems logged, when missing or broken.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Null with errors in the context when broken. Images are looked for relative to `folder`
    // first, then as content paths.
    static std::shared_ptr<SkeletonData> FromJson(const Json& json, std::string name, ReadContext& context,
                                                  std::string folder = {});
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<std::shared_ptr<const Skin>>& Skins() const { return skins_; }
    // The skin named "default", or null: attachments every other skin falls back on.
    const std::shared_ptr<const Skin>& DefaultSkin() const { return defaultSkin_; }
    const std::vector<BoneAnimation>& Animations() const { return animations_; }
    // Events declared with their default values.
    const std::vector<SkeletonEvent>& Events() const { return events_; }

    int FindBone(std::string_view name) const;  // -1 when absent
    int FindSlot(std::string_view name) const;  // -1 when absent
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    const BoneAnimation* FindAnimation(std::string_view name) const;

    // The sprite an attachment draws, loaded on first use and kept; null (logged once) when
    // its image cannot be loaded.
    std::shared_ptr<Sprite> SpriteFor(const Attachment& attachment) const;

private:
    std::string folder_;
    float pixelsPerUnit_ = 100.0f;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<const Skin>> skins_;
    std::shared_ptr<const Skin> defaultSkin_;
    std::vector<BoneAnimation> animations_;
    std::vector<SkeletonEvent> events_;
    struct LoadedSprite {
        std::string image;
        std::shared_ptr<Sprite> sprite;
    };
    mutable std::vector<LoadedSprite> sprites_;
};

}  // namespace Engine
