#pragma once
// A pose whose parts are applied only when flagged: designers fill it in data, code applies it
// in one call. Position and rotation go to the local or the world pose as asked; the scale is
// always the local scale.
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Velmora {

enum class TransformOverrides : int32_t { None = 0, Position = 1, Rotation = 2, Scale = 4, All = 7 };

constexpr TransformOverrides operator|(TransformOverrides a, TransformOverrides b) {
    return static_cast<TransformOverrides>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(TransformOverrides value, TransformOverrides flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

struct TransformParams {
    TransformOverrides overrides = TransformOverrides::None;
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    Engine::Vector3 scale;

    TransformParams() = default;
    // Position and scale; rotation identity.
    TransformParams(const Engine::Vector3& position, const Engine::Vector3& scale);
    // Everything from the transform's local pose.
    explicit TransformParams(const Engine::Transform& transform);
    // Position; rotation identity, scale one.
    explicit TransformParams(const Engine::Vector3& position);
    // Position and rotation; scale one.
    TransformParams(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // Rotation and scale; position zero.
    TransformParams(const Engine::Quaternion& rotation, const Engine::Vector3& scale);
    TransformParams(const Engine::Vector3& position, const Engine::Quaternion& rotation, const Engine::Vector3& scale);

    bool Has(TransformOverrides flag) const { return HasFlag(overrides, flag); }
    // Applies the flagged parts: Self sets the local position and rotation, World the world
    // ones; the scale is always local.
    void Fill(Engine::Transform& transform, Engine::Space space) const;
    // "Position, Scale, (x, y, z), (x, y, z, w), (x, y, z)"
    std::string ToString() const;
};

}  // namespace Velmora
