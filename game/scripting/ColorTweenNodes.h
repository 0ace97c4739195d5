#pragma once
// Tween nodes of a colour, restricted to the channels of a mask: a sprite's and a UI graphic's.
#include "engine/core/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable {

// The authored colour and the channels it applies to.
class ColorTweenNode : public DoableTweenNode {
public:
    ColorChannel m_channel = ColorChannel::All;
    Engine::Color m_color = Engine::Color::White();
};

class SpriteColorNode : public ColorTweenNode {
public:
    void Awake() override;

protected:
    void DoNode() override;

private:
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
};

// Cannot multiply: the error line, then Set.
class GraphicColorNode : public ColorTweenNode {
public:
    void Awake() override;

protected:
    void DoNode() override;

private:
    Engine::Ref<Engine::Graphic> m_renderer;
};

}  // namespace Doable
