#pragma once
// A row of plain buttons made once from a template under a scroll view's content; the last
// one pressed shows the "active" sprite, the one before it goes back to "passive".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/EntityTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SafeEvent.h"

namespace Velmora::UI {

class ISimpleRectItem {
public:
    using Action = Engine::Delegate<void()>;
    virtual ~ISimpleRectItem() = default;
    virtual Engine::Entity& gameObject() = 0;
    virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void AddAction(const Action& action) = 0;
    virtual void RemoveAction(const Action& action) = 0;
    // Every listener added from code; responses wired in the scene stay.
    virtual void RemoveAllActions() = 0;
};

class SimpleRectButton : public Engine::Behaviour, public ISimpleRectItem {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _image;

    Engine::Entity& gameObject() override { return GetEntity(); }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    void AddAction(const Action& action) override;
    void RemoveAction(const Action& action) override;
    void RemoveAllActions() override;
};

class SimpleRectFiller : public Engine::Behaviour {
public:
    Vorn::SafeEvent<void(int)> OnClick;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::EntityTemplate> _prefab;  // its root carries an ISimpleRectItem
    std::shared_ptr<Engine::Sprite> _activeSprite;
    std::shared_ptr<Engine::Sprite> _passiveSprite;

    bool isFilled() const { return !_holders.empty(); }
    // One button per entry, once; the sprites only count the buttons.
    void CreateButtons(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites);
    int selectedIndex() const { return _selectedIndex; }
    ISimpleRectItem* Holder(int index) const;

private:
    void Pressed(int index);

    std::vector<Engine::Ref<SimpleRectButton>> _holders;
    int _selectedIndex = -1;
};

}  // namespace Velmora::UI
