#pragma once
// A clip: named curves on properties of an entity and its children, sampled linearly between
// keys and held at the end values outside them. It moves, turns, scales and fades entities,
// switches them on and off, and swaps their sprites. Clips come from .anim.json files or sit
// inline in an animator controller (docs/content.md, "Animators").
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Entity.h"
#include "engine/core/Serialization.h"

namespace Engine {

class Sprite;

enum class ClipProperty { PositionX, PositionY, RotationZ, ScaleX, ScaleY, Alpha, Active, Sprite };

// The data name of a property ("position.x"), and back; none for an unknown name.
const char* ClipPropertyName(ClipProperty property);
std::optional<ClipProperty> ParseClipProperty(std::string_view name);

struct ClipCurve {
    std::string path;  // child path below the animated entity ("Face/Mouth"); empty: the entity
    ClipProperty property = ClipProperty::PositionX;
    std::vector<std::pair<float, float>> keys;              // (time, value), by time
    std::vector<std::pair<float, std::string>> spriteKeys;  // (time, sprite path), sprite curves only

    bool IsDiscrete() const { return property == ClipProperty::Active || property == ClipProperty::Sprite; }
    // Linear between keys, the nearest end value outside them; 0 without keys.
    float Evaluate(float time) const;
    // Index of the sprite key in force at `time` (the last one at or before it, else the first).
    int SpriteKeyAt(float time) const;
    float EndTime() const;
};

class AnimationClip : public Asset {
public:
    // Length below 0: the time of the last key.
    AnimationClip(std::string name, std::vector<ClipCurve> curves, float length = -1.0f, bool loop = false);

    // A .anim.json file by file path, or by content path through Resources
    // ("Characters/Patient/Wince"); shared per file; null, with the problems logged, when it
    // is missing or broken.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    // The clip object of a file or of a controller; null with errors in the context when broken.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, std::string name, ReadContext& context);

    float Length() const { return length_; }
    bool IsLooping() const { return loop_; }
    const std::vector<ClipCurve>& Curves() const { return curves_; }

    // The sprite of a sprite key, loaded on first use (content path or file path) and kept;
    // null (logged once) when it cannot be loaded.
    std::shared_ptr<Sprite> SpriteFor(const std::string& path) const;

private:
    std::vector<ClipCurve> curves_;
    float length_;
    bool loop_;
    mutable std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

// A clip tied to the entities it animates, found once by path below a root entity.
class ClipBinding {
public:
    ClipBinding() = default;
    // Curves whose path names no entity are skipped, with a warning.
    ClipBinding(std::shared_ptr<const AnimationClip> clip, Entity& root);

    const AnimationClip* GetClip() const { return clip_.get(); }
    explicit operator bool() const { return clip_ != nullptr; }

    // Writes every curve's value at `time` (seconds within the clip) to its entity.
    void Apply(float time) const;
    // A cross-fade: the values of this clip at `time` mixed with those of `from` at `fromTime`,
    // `weight` 0 giving `from`, 1 giving this clip. Properties both clips animate are
    // interpolated; on-off and sprite switches take whichever clip weighs more; properties
    // only `from` animates keep its values.
    void ApplyBlended(float time, const ClipBinding& from, float fromTime, float weight) const;

private:
    void Write(size_t curve, float value, int spriteKey) const;

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Ref<Entity>> targets_;  // per curve; none when the path was not found
};

}  // namespace Engine
