/*
 * Each constructor pairs the values it receives with the matching bits in overrides, and Fill
 * later writes just the parts whose bit is set. A part without a bit still holds its default, such
 * as identity rotation or scale one, which ToString prints although Fill skips it. No link to a
 * transform is kept: values are copied in and written out on request.
 */
#include "game/foundation/TransformParams.h"

namespace Velmora {

using Engine::Quaternion;
using Engine::Vector3;

// The flags become 1 | 4 = 5, so Fill leaves the target's rotation as it is.
TransformParams::TransformParams(const Vector3& position, const Vector3& scale)
    : overrides(TransformOverrides::Position | TransformOverrides::Scale), position(position), scale(scale) {}

// Copies the local pose at this moment, so later moves of the transform don't show here. The
// numbers are local, so it is Fill with Space::Self that puts the same pose back.
TransformParams::TransformParams(const Engine::Transform& transform)
    : overrides(TransformOverrides::All),
      position(transform.LocalPosition()),
      rotation(transform.LocalRotation()),
      scale(transform.LocalScale()) {}

TransformParams::TransformParams(const Vector3& position)
    : overrides(TransformOverrides::Position), position(position), scale(1, 1, 1) {}

TransformParams::TransformParams(const Vector3& position, const Quaternion& rotation)
    : overrides(TransformOverrides::Position | TransformOverrides::Rotation),
      position(position),
      rotation(rotation),
      scale(1, 1, 1) {}

TransformParams::TransformParams(const Quaternion& rotation, const Vector3& scale)
    : overrides(TransformOverrides::Rotation | TransformOverrides::Scale), rotation(rotation), scale(scale) {}

TransformParams::TransformParams(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
    : overrides(TransformOverrides::All), position(position), rotation(rotation), scale(scale) {}

void TransformParams::Fill(Engine::Transform& transform, Engine::Space space) const {
    if (space == Engine::Space::Self) {
        if (Has(TransformOverrides::Position)) transform.SetLocalPosition(position);
        if (Has(TransformOverrides::Rotation)) transform.SetLocalRotation(rotation);
    } else {
        if (Has(TransformOverrides::Position)) transform.SetPosition(position);
        if (Has(TransformOverrides::Rotation)) transform.SetRotation(rotation);
    }
    if (Has(TransformOverrides::Scale)) transform.SetLocalScale(scale);
}

std::string TransformParams::ToString() const {
    std::string text;
    for (auto [flag, name] : {std::pair{TransformOverrides::Position, "Position"},
                              std::pair{TransformOverrides::Rotation, "Rotation"},
                              std::pair{TransformOverrides::Scale, "Scale"}}) {
        if (!Has(flag)) continue;
        if (!text.empty()) text.append(", ");
        text.append(name);
    }
    // With no flag set the text begins with 0 in place of the names, then the three values follow
    // as usual.
    if (text.empty()) text.push_back('0');
    text.append(", ").append(position.ToString());
    text.append(", ").append(rotation.ToString());
    text.append(", ").append(scale.ToString());
    return text;
}

}  // namespace Velmora
