#pragma once
// Materials name one of the renderer's fixed effects and carry its parameters by name.
//
// Effects and the parameters they read:
//   "Sprites/Default", "UI/Default"  plain tinted drawing ("_StencilComp" is kept for UI masks)
//   "Outline"      "_Outline" (> 0 turns it on), "_OutlineColor", "_OutlineSize" (texture
//                  pixels), "_UVData"; drawn as the sprite's silhouette in the outline colour,
//                  offset around it, behind the sprite
//   "Blur"         "_Blur", "_Radius", "_Iterations"; drawn as is
//   "DrawingMask"  "_MaskTex", "_MinAlpha"; texels show where the mask's red is above 0 and at
//                  "_MinAlpha" elsewhere (a mask of the sprite texture's size; else as is)
// A renderer's MaterialPropertyBlock overrides the shared material's values per renderer.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

// Named float, colour, vector and texture values; the common part of materials and blocks.
class MaterialParameters {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    void SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { textures_[name] = std::move(value); }

    // Unset names read as 0, clear, zero and null.
    float GetFloat(const std::string& name) const { return Find(floats_, name).value_or(0.0f); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(const std::string& name) const { return Find(colors_, name).value_or(Color::Clear()); }
    Vector4 GetVector(const std::string& name) const { return Find(vectors_, name).value_or(Vector4::Zero()); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return Find(textures_, name).value_or(nullptr); }

    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
    bool HasVector(const std::string& name) const { return vectors_.count(name) > 0; }
    bool HasTexture(const std::string& name) const { return textures_.count(name) > 0; }
    bool IsEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, Vector4>& Vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture>>& Textures() const { return textures_; }

private:
    template <class Map>
    static std::optional<typename Map::mapped_type> Find(const Map& map, const std::string& name) {
        auto it = map.find(name);
        if (it == map.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

class Material : public Object, public MaterialParameters {
public:
    // Throws std::invalid_argument for an effect the renderer does not know.
    explicit Material(std::string shader = "Sprites/Default", std::string name = {});
    // A copy with its own parameters (what per-renderer material instances start from).
    std::shared_ptr<Material> Clone() const;

    const std::string& Shader() const { return shader_; }
    static bool IsKnownShader(const std::string& shader);

    // The shared "Sprites/Default" material renderers use when none is set.
    static const std::shared_ptr<Material>& Default();

private:
    std::string shader_;
};

class MaterialPropertyBlock : public MaterialParameters {};

// A parameter as a renderer sees it: the block's value when it has one, else the material's.
float EffectiveFloat(const Material* material, const MaterialPropertyBlock* block, const std::string& name);
Color EffectiveColor(const Material* material, const MaterialPropertyBlock* block, const std::string& name);

}  // namespace Engine
