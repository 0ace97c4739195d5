/*
 * Tweens the colour of a sprite or a UI graphic within a channel mask. Each node finds its
 * component, works out a target from the present colour and the authored one, and passes a getter
 * and setter to ColorTween, which picks the narrowest tween for the mask. The result goes to
 * Install; a missing component gives an error line and no tween.
 */
#include "game/scripting/ColorTweenNodes.h"

#include <bit>
#include <functional>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "game/scripting/TweenNodeMath.h"

namespace Doable {

using namespace TweenNodeMath;
using Engine::Color;

namespace {

// Returns a reference, so the caller can write the channel in place. An index other than 0, 1 or 2
// means alpha.
float& Channel(Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

// One channel alone, the alpha alone (a fade), a pair, the three colour channels, or else the
// whole colour.
Engine::Tween ColorTween(ColorChannel mask, std::function<Color()> get, std::function<void(Color)> set, Color target,
                         float duration) {
    // The number of set bits picks the branch: 3 has two and goes to PartsTween, 7 is red, green
    // and blue, and 0 or 15 falls through to the whole colour.
    const int bits = static_cast<int>(mask);
    if (std::popcount(static_cast<unsigned>(bits)) <= 2 && bits != 0)
        return PartsTween<Color>(bits, 4, std::move(get), std::move(set), target, duration,
                                 [](Color& c, int i) -> float& { return Channel(c, i); });
    if (mask == static_cast<ColorChannel>(7)) {
        return Engine::Tweens::To([get] { Color v = get(); return Engine::Vector3{v.r, v.g, v.b}; },
                                  [get, set](Engine::Vector3 p) { set({p.x, p.y, p.z, get().a}); },
                                  Engine::Vector3{target.r, target.g, target.b}, duration);
    }
    return Engine::Tweens::To(std::move(get), std::move(set), target, duration);
}

}  // namespace

void SpriteColorNode::Awake() {
    DoableTweenNode::Awake();
    m_renderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteColorNode::DoNode() {
    Engine::SpriteRenderer* renderer = m_renderer.Get();
    if (!renderer) {
        Engine::Log::Error("SpriteColorNode '" + GetEntity().GetName() + "' needs a sprite renderer");
        return;
    }
    // Worked out once per run, so a relative operation builds on the colour the sprite has now.
    const Color target = Operate(m_operationType, renderer->GetColor(), m_color);
    Install(ColorTween(m_channel, [renderer] { return renderer->GetColor(); },
                       [renderer](Color c) { renderer->SetColor(c); }, target, m_time));
}

void GraphicColorNode::Awake() {
    DoableTweenNode::Awake();
    m_renderer = GetComponent<Engine::Graphic>();
}

void GraphicColorNode::DoNode() {
    // Looks again when Awake found no graphic or the one it found is gone.
    if (m_renderer == nullptr) m_renderer = GetComponent<Engine::Graphic>();
    Engine::Graphic* graphic = m_renderer.Get();
    if (!graphic) {
        Engine::Log::Error("GraphicColorNode '" + GetEntity().GetName() + "' needs a UI graphic");
        return;
    }
    const Color target = Operate(OperationWithoutMultiply(), graphic->GetColor(), m_color);
    Install(ColorTween(m_channel, [graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); },
                       target, m_time));
}

}  // namespace Doable
