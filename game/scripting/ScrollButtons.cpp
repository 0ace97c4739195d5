/*
 * Attaches to each usable button a click action that slides the content by that button's step.
 * Start builds the actions once, and enabling or disabling the component then only attaches or
 * detaches them. A click ends the running tween, works out a bounded target and starts a new tween
 * towards it.
 */
#include "game/scripting/ScrollButtons.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora::UI {

Engine::Vector2 ScrollButtons::Clamped(Engine::Vector2 position, Engine::Vector2 delta, Engine::Vector2 contentSize,
                                       Engine::Vector2 viewportSize) {
    // With content 800 and viewport 500 the upper limit is 300, so a step of 100 from 250 aims at
    // 350 and ends at 300.
    auto axis = [](float value, float upper) {
        if (value < 0.0f) return 0.0f;
        return value > upper ? upper : value;
    };
    const Engine::Vector2 target = position + delta;
    return {axis(target.x, contentSize.x - viewportSize.x), axis(target.y, contentSize.y - viewportSize.y)};
}

void ScrollButtons::Start() {
    if (!m_content) return;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const ScrollButton& entry = m_buttons[i];
        if (!entry.button || (entry.delta.x == 0.0f && entry.delta.y == 0.0f)) {
            Engine::Log::Error("Something wrong with button at index " + std::to_string(i) + " (" + GetEntity().GetName() + ")");
            continue;
        }
        const Engine::Vector2 delta = entry.delta;
        // The button index is stored with the action because skipped entries make positions in
        // m_actions differ from those in m_buttons.
        m_actions.emplace_back(i, Engine::Delegate<void()>::Lambda([this, delta] { Move(delta); }, this));
    }
    m_started = true;
    Wire(true);
}

void ScrollButtons::OnEnable() {
    // Before Start there are no actions to attach; Start does the first wiring itself.
    if (m_started) Wire(true);
}

void ScrollButtons::OnDisable() {
    if (m_started) Wire(false);
}

void ScrollButtons::Wire(bool add) {
    for (const auto& [index, action] : m_actions) {
        Engine::Button* button = m_buttons[index].button.Get();
        if (!button) continue;
        // Removing first keeps a repeated Wire(true) from running Move twice per click.
        button->OnClick().RemoveListener(action);
        if (add) button->OnClick().AddListener(action);
    }
}

void ScrollButtons::Move(Engine::Vector2 delta) {
    if (!m_content) return;
    // Killed before the position is read, so a click in mid-move steps from where the content is
    // now: at 40 on the way from 0 to 100, a step of 100 aims at 140.
    m_tween.Kill();
    const Engine::Entity* parent = m_content->GetEntity().GetParent();
    const Engine::RectTransform* viewport = parent ? parent->GetRectTransform() : nullptr;
    const auto size = [](const Engine::RectTransform* rect) {
        if (!rect) return Engine::Vector2{};
        const auto r = rect->GetRect();
        return Engine::Vector2{r.width, r.height};
    };
    const Engine::Vector2 target = Clamped(m_content->AnchoredPosition(), delta, size(m_content.Get()), size(viewport));
    m_tween = m_moveParams.Fill(Engine::Tweens::AnchorPos(*m_content, target, m_moveTime));
    m_tween.OnComplete([this] { m_tween = {}; });
}

}  // namespace Velmora::UI
