/*
 * Lifts a crown's sorting order while it is touched and scales it to a common size. Awake looks
 * for the draggable, whose click and release events are followed while the component is enabled.
 * SetSprite applies the sprite, position and scale first and then has the draggable record the
 * result.
 */
#include "game/cabinet/ToothItem.h"

#include <algorithm>

#include "framework/core/SpriteExtensions.h"

namespace Velmora::DentistCabinet {

namespace {
// How far a touched crown rises above the others.
constexpr int kRaisedOrder = 200;
}  // namespace

void ToothItem::Awake() {
    ReceivableItem::Awake();
    // An already assigned m_draggable stays when the entity itself has none.
    if (auto* draggable = GetEntity().GetComponent<DraggableItem2D>()) m_draggable = draggable;
}

void ToothItem::OnEnable() {
    if (DraggableItem2D* draggable = m_draggable.Get()) {
        draggable->clicked().AddListener(Engine::Delegate<void()>::Bind(this, &ToothItem::OnClicked));
        draggable->released().AddListener(Engine::Delegate<void()>::Bind(this, &ToothItem::OnReleased));
    }
}

void ToothItem::OnDisable() {
    if (DraggableItem2D* draggable = m_draggable.Get()) {
        draggable->clicked().RemoveListener(Engine::Delegate<void()>::Bind(this, &ToothItem::OnClicked));
        draggable->released().RemoveListener(Engine::Delegate<void()>::Bind(this, &ToothItem::OnReleased));
    }
}

void ToothItem::OnClicked() {
    // m_raised pairs the two handlers: order 5 becomes 205 once, even after repeated clicks, and
    // returns to 5 on release.
    if (m_raised || !m_renderer) return;
    m_raised = true;
    m_renderer->SetSortingOrder(m_renderer->SortingOrder() + kRaisedOrder);
}

void ToothItem::OnReleased() {
    if (!m_raised || !m_renderer) return;
    m_raised = false;
    m_renderer->SetSortingOrder(m_renderer->SortingOrder() - kRaisedOrder);
}

void ToothItem::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite, bool mirrored) {
    Engine::SpriteRenderer* renderer = m_renderer.Get();
    if (renderer) {
        renderer->SetFlipX(mirrored);
        renderer->SetSprite(sprite);
    }
    float fit = 1.0f;
    // With m_spriteSize 2 and a sprite whose largest bound is 4, fit is 2 / 4 = 0.5. Without a
    // sprite, or when either size is 0, it stays 1 and nothing is divided by zero.
    if (sprite && m_spriteSize > 0.0f) {
        const float size = SpriteExtensions::GetMaxBoundsSize(*sprite);
        if (size > 0.0f) fit = m_spriteSize / size;
    }
    // An unsized crown keeps unit scale in the hand rather than vanishing at scale 0.
    const float held = m_spriteSize > 0.0f ? m_spriteSize : 1.0f;
    if (DraggableItem2D* draggable = m_draggable.Get())
        draggable->m_whenPickedParams = TransformParams(GetTransform().LocalPosition(), Engine::Vector3{held, held, 1.0f});
    if (renderer && sprite) {
        const Engine::Vector2 pivot = SpriteExtensions::GetPivotOffset(*sprite);
        renderer->GetTransform().SetLocalPosition(Engine::Vector3{pivot.x * fit, pivot.y * fit, 0.0f});
    }
    GetTransform().SetLocalScale(Engine::Vector3{fit, fit, 1.0f});
    // Has to come last, so that the recorded rest pose includes the new scale.
    if (DraggableItem2D* draggable = m_draggable.Get()) draggable->CollectDefaults(true);
}

}  // namespace Velmora::DentistCabinet
