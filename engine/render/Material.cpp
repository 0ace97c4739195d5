/*
 * Stores named parameters, checks the effect name when a material is built, and resolves a value
 * from the property block first and the material second.
 */
#include "engine/render/Material.h"

#include <array>
#include <stdexcept>

namespace Engine {

void MaterialParameters::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

// The base is initialised before shader_, so shader is still intact when it serves as the name,
// and is moved only afterwards.
Material::Material(std::string shader, std::string name)
    : Object(name.empty() ? shader : std::move(name)), shader_(std::move(shader)) {
    if (!IsKnownShader(shader_)) throw std::invalid_argument("Material: unknown shader '" + shader_ + "'");
}

bool Material::IsKnownShader(const std::string& shader) {
    static const std::array<const char*, 5> known{"Sprites/Default", "UI/Default", "Outline", "Blur", "DrawingMask"};
    for (const char* k : known)
        if (shader == k) return true;
    return false;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(shader_, GetName() + " (Instance)");
    // Assigns just the parameter part, which keeps the new name. Textures stay shared, as only
    // their pointers are copied.
    static_cast<MaterialParameters&>(*copy) = *this;
    return copy;
}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Sprites/Default");
    return material;
}

float EffectiveFloat(const Material* material, const MaterialPropertyBlock* block, const std::string& name) {
    // Presence decides, not the value: a block that sets 0 hides a material's 0.5.
    if (block && block->HasFloat(name)) return block->GetFloat(name);
    return material ? material->GetFloat(name) : 0.0f;
}

Color EffectiveColor(const Material* material, const MaterialPropertyBlock* block, const std::string& name) {
    if (block && block->HasColor(name)) return block->GetColor(name);
    return material ? material->GetColor(name) : Color::Clear();
}

}  // namespace Engine
