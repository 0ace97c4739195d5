#pragma once
// Measures of a sprite: its bounds' larger and smaller side, and where its pivot sits
// relative to its centre.
#include "engine/core/math/Vector2.h"

namespace Engine {
class Sprite;
}

namespace Velmora {

class SpriteExtensions {
public:
    // The larger / smaller of the bounds' width and height, in world units.
    static float GetMaxBoundsSize(const Engine::Sprite& sprite);
    static float GetMinBoundsSize(const Engine::Sprite& sprite);
    // The pivot's offset from the sprite's centre in pixels, and in world units.
    static Engine::Vector2 GetPivotOffsetInPixels(const Engine::Sprite& sprite);
    static Engine::Vector2 GetPivotOffset(const Engine::Sprite& sprite);
};

}  // namespace Velmora
