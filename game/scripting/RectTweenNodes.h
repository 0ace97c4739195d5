#pragma once
// Tween nodes of sizes and UI rectangles: the anchored position of a rectangle, the size of a
// rectangle, the drawn size of a sliced or tiled sprite.
#include "engine/core/RectTransform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable {

class RectMoveNode : public DoableTweenNode {
public:
    Axis m_axis = Axis::XY;
    Engine::Vector3 m_value;

    void Awake() override;

protected:
    void DoNode() override;

private:
    Engine::RectTransform* m_rectTransform = nullptr;  // this object's own transform
};

// Sizes have no depth: a Z mask tweens nothing, and the node says so and completes rather
// than leaving whatever waits for it waiting for good.
class RectSizeNode : public DoableTweenNode {
public:
    Axis m_axis = Axis::XY;
    Engine::Vector2 m_value;

protected:
    void DoNode() override;
};

class SpriteSizeNode : public DoableTweenNode {
public:
    Axis m_axis = Axis::XY;
    Engine::Vector2 m_value;

    void Awake() override;

protected:
    void DoNode() override;

private:
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
};

}  // namespace Doable
