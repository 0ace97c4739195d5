/*
 * Passes a filling on to the widget's images and text, and routes both clicks and drags to one
 * selection action. AddEvent registers the action with the button and also remembers it, since a
 * drag does not go through the button's click event. Each graphic part is optional, and a missing
 * one is skipped.
 */
#include "game/scripting/ScrollRectItem.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Velmora::UI {

void ScrollRectItem::FillValues(const ScrollRectItemFilling& filling) {
    SetUpGraphics(filling.holderSprite, filling.childSprite, filling.text);
    if (m_childText) SetTextColor(filling.textColor);
}

void ScrollRectItem::SetUpGraphics(std::shared_ptr<Engine::Sprite> holder, std::shared_ptr<Engine::Sprite> child,
                                   const std::string& text) {
    SetHolderSprite(std::move(holder));
    SetChildSprite(std::move(child));
    if (m_childText) SetChildText(text);
}

void ScrollRectItem::AddEvent(const Action& action) {
    // An unbound action or a missing button leaves the remembered action as it was, so a widget
    // without a button gets nothing to run on a drag either.
    if (!action.IsBound() || !m_button) return;
    onSelectedAction = action;
    m_button->OnClick().AddListener(action);
}

void ScrollRectItem::RemoveEvent(const Action& action) {
    if (m_button) m_button->OnClick().RemoveListener(action);
}

void ScrollRectItem::RemoveAllEvents() {
    if (m_button) m_button->OnClick().RemoveAllListeners();
}

void ScrollRectItem::SetHolderSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (!m_image) return;
    // Must come before the move below: a moved-from shared_ptr is null, and the image would then
    // be disabled for every sprite.
    if (m_hideHolderImageIfNull) m_image->SetEnabled(sprite != nullptr);
    m_image->SetSprite(std::move(sprite));
}

void ScrollRectItem::SetChildSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (m_childImage) m_childImage->SetSprite(std::move(sprite));
}

void ScrollRectItem::SetChildText(const std::string& text) {
    if (m_childText) m_childText->SetText(text);
}

void ScrollRectItem::SetTextColor(Engine::Color color) {
    if (m_childText) m_childText->SetColor(color);
}

void ScrollRectItem::OnDrag(Engine::PointerEventData&) {
    if (!onSelectedAction.IsAlive()) return;
    try {
        onSelectedAction();
    } catch (...) {
        // An exception from a selection listener is logged here and does not reach the code that
        // delivers the drag event.
        Engine::LogCurrentException("ScrollRectItem");
    }
}

}  // namespace Velmora::UI
