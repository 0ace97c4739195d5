#pragma once
// Arrow buttons that move a scroll content by a fixed step, kept within the content's extent
// beyond its viewport (the content's parent).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/foundation/TweenParams.h"

namespace Velmora::UI {

class ScrollButtons : public Engine::Behaviour {
public:
    struct ScrollButton {
        Engine::Ref<Engine::Button> button;
        Engine::Vector2 delta;
    };

    Engine::Ref<Engine::RectTransform> m_content;
    std::vector<ScrollButton> m_buttons;
    float m_moveTime = 0.3f;
    TweenParams m_moveParams;

    // Where a step of `delta` from `position` ends: per axis within 0..(content - viewport).
    static Engine::Vector2 Clamped(Engine::Vector2 position, Engine::Vector2 delta, Engine::Vector2 contentSize,
                                   Engine::Vector2 viewportSize);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_tween.Kill(); }

private:
    void Move(Engine::Vector2 delta);
    void Wire(bool add);

    std::vector<std::pair<size_t, Engine::Delegate<void()>>> m_actions;
    bool m_started = false;
    Engine::Tween m_tween;
};

}  // namespace Velmora::UI
