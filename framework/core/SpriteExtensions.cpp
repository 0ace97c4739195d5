/*
 * Computes each figure afresh from the sprite's bounds, rectangle and pivot.
 */
#include "framework/core/SpriteExtensions.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace Velmora {

float SpriteExtensions::GetMaxBoundsSize(const Engine::Sprite& sprite) {
    const Engine::Vector3 size = sprite.GetBounds().Size();
    return std::max(size.x, size.y);
}

float SpriteExtensions::GetMinBoundsSize(const Engine::Sprite& sprite) {
    const Engine::Vector3 size = sprite.GetBounds().Size();
    return std::min(size.x, size.y);
}

Engine::Vector2 SpriteExtensions::GetPivotOffsetInPixels(const Engine::Sprite& sprite) {
    // Half the rectangle's size is its centre, so a 100 by 60 sprite with its pivot at (50, 0)
    // gives (0, -30).
    return sprite.GetPivotPixels() - sprite.GetRect().Size() * 0.5f;
}

Engine::Vector2 SpriteExtensions::GetPivotOffset(const Engine::Sprite& sprite) {
    return GetPivotOffsetInPixels(sprite) / sprite.PixelsPerUnit();
}

}  // namespace Velmora
