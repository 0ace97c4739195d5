#pragma once
// Fills a scroll view's content with item widgets made from a template and reports the item the
// child selects (by a click or by dragging it). Widgets are reused, never destroyed: a shorter
// list deactivates the surplus, a longer one reuses them before making more. The content's own
// layout places them.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/SafeEvent.h"
#include "game/scripting/ScrollRectItem.h"

namespace Velmora::UI {

class ScrollRectContentFiller : public Engine::Behaviour {
public:
    Vorn::SafeEvent<void(int)> itemSelected;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::EntityTemplate> _prefab;

    Engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }
    Engine::Vector2 itemSizeDelta() const;
    bool interactable() const { return m_interactable; }
    void setInteractable(bool value);

    // `selectedIndex` is stored as it is (-1: none), without an event. Null fillings throw
    // std::invalid_argument naming "entryDatas".
    void SetItems(const std::vector<ScrollRectItemFilling>* entryDatas, int selectedIndex);
    void SetItems(const std::vector<ScrollRectItemFilling>& entryDatas, int selectedIndex) { SetItems(&entryDatas, selectedIndex); }
    // std::out_of_range for an index outside the widgets made so far.
    ScrollRectItem* GetItem(int index) const;
    Engine::Vector3 GetScrollRectItemPosition(int index) const;
    // std::out_of_range naming "index".
    void SetItem(int index, const ScrollRectItemFilling& filling);
    // std::invalid_argument naming "_selectedIndex" when nothing is selected.
    void UpdateSelectedItem(const ScrollRectItemFilling& filling);
    // From code: nothing for the selected index or one past the items; negative clears.
    void SelectItem(int index);
    // The click action: raises itemSelected also for the item already selected.
    void Select(int index, ScrollRectItem* item);

    int selectedIndex() const { return _selectedIndex; }
    size_t ItemCount() const { return _items.size(); }

private:
    void Bind(size_t index, const ScrollRectItemFilling& filling);

    std::vector<Engine::Ref<ScrollRectItem>> _items;
    std::vector<ScrollRectItem::Action> _actions;
    int _selectedIndex = -1;
    bool m_interactable = true;
};

}  // namespace Velmora::UI
