#pragma once
// One reusable widget of a filled scroll view: a holder image, an inner image and a text, a
// button that selects it, and dragging that selects it too.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/math/Color.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velmora::UI {

struct ScrollRectItemFilling {
    std::shared_ptr<Engine::Sprite> holderSprite;
    std::shared_ptr<Engine::Sprite> childSprite;
    std::string text;
    Engine::Color textColor = Engine::Color::White();
};

class ScrollRectItem : public Engine::Behaviour, public Engine::IDragHandler {
public:
    using Action = Engine::Delegate<void()>;

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Image> m_childImage;
    Engine::Ref<Engine::Text> m_childText;
    bool m_hideHolderImageIfNull = false;

    Engine::RectTransform* rectTransform() const { return GetEntity().GetRectTransform(); }
    bool interactable() const { return m_button && m_button->IsInteractable(); }
    void setInteractable(bool value) {
        if (m_button) m_button->SetInteractable(value);
    }

    void FillValues(const ScrollRectItemFilling& filling);
    void SetUpGraphics(std::shared_ptr<Engine::Sprite> holder, std::shared_ptr<Engine::Sprite> child, const std::string& text);
    void SetActive(bool value) { GetEntity().SetActive(value); }
    void AddEvent(const Action& action);
    void RemoveEvent(const Action& action);
    void RemoveAllEvents();
    void SetHolderSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetChildSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetChildText(const std::string& text);
    void SetTextColor(Engine::Color color);

    // Every drag event selects the item, as a click does.
    void OnDrag(Engine::PointerEventData& data) override;

private:
    Action onSelectedAction;
};

}  // namespace Velmora::UI
