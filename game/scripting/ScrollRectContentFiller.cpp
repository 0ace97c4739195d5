/*
 * Keeps a growing pool of item widgets in step with a list of fillings and tracks one selected
 * index. SetItems refills the widgets it already has, hides the surplus and instantiates what is
 * still lacking. Each widget has an action at the same index in a parallel list, and that action
 * leads through Select to the itemSelected event. The two lists must therefore grow together and
 * keep their order.
 */
#include "game/scripting/ScrollRectContentFiller.h"

#include <stdexcept>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace Velmora::UI {

// Reads the size from the template's first entity without instantiating it; a missing template, or
// no two-element "sizeDelta" array, gives a zero vector.
Engine::Vector2 ScrollRectContentFiller::itemSizeDelta() const {
    if (!_prefab || _prefab->Document().Entities().empty()) return {};
    for (const auto& field : _prefab->Document().Entities().front().transform)
        if (field.name == "sizeDelta" && field.value && field.value->is_array() && field.value->size() == 2)
            return {(*field.value)[0].get<float>(), (*field.value)[1].get<float>()};
    return {};
}

void ScrollRectContentFiller::setInteractable(bool value) {
    if (value == m_interactable) return;
    m_interactable = value;
    for (auto& item : _items)
        if (item) item->setInteractable(value);
}

void ScrollRectContentFiller::Bind(size_t index, const ScrollRectItemFilling& filling) {
    ScrollRectItem* item = _items[index].Get();
    if (!item) return;
    // Old listeners go first; otherwise each refill would add the action again and one click would
    // raise itemSelected several times.
    item->RemoveAllEvents();
    item->AddEvent(_actions[index]);
    item->FillValues(filling);
}

void ScrollRectContentFiller::SetItems(const std::vector<ScrollRectItemFilling>* entryDatas, int selectedIndex) {
    if (!entryDatas) throw std::invalid_argument("entryDatas");
    _selectedIndex = selectedIndex;
    const size_t count = entryDatas->size();
    size_t i = 0;
    // With 5 widgets and 3 entries, 0 to 2 are refilled and 3 and 4 are hidden; with 3 widgets and
    // 5 entries, this loop ends at 3 and the creating loop below makes 3 and 4. A widget that is
    // gone keeps its slot, so later indices do not shift.
    for (; i < _items.size(); ++i) {
        ScrollRectItem* item = _items[i].Get();
        if (!item) continue;
        if (i >= count) {
            item->SetActive(false);
            continue;
        }
        Bind(i, (*entryDatas)[i]);
        item->SetActive(true);
    }
    if (i >= count) return;
    Engine::RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!_prefab || !content) {
        Engine::Log::Error("ScrollRectContentFiller: no item template or scroll content (" + GetEntity().GetName() + ")");
        return;
    }
    for (; i < count; ++i) {
        Engine::Entity* made = Engine::Instantiate(*_prefab, &content->GetEntity());
        ScrollRectItem* item = made ? made->GetComponent<ScrollRectItem>() : nullptr;
        if (!item) {
            Engine::Log::Error("ScrollRectContentFiller: the item template has no ScrollRectItem");
            if (made) Engine::Destroy(made);
            return;
        }
        const int index = static_cast<int>(i);
        Engine::Ref<ScrollRectItem> widget(item);
        _items.push_back(widget);
        // The index is captured by value, so the widget reports the same position for as long as
        // it is reused.
        _actions.push_back(ScrollRectItem::Action::Lambda([this, index, widget] { Select(index, widget.Get()); }, this));
        item->FillValues((*entryDatas)[i]);
        item->RemoveAllEvents();
        item->AddEvent(_actions.back());
    }
}

ScrollRectItem* ScrollRectContentFiller::GetItem(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _items.size())
        throw std::out_of_range("index " + std::to_string(index) + " of " + std::to_string(_items.size()) + " items");
    return _items[static_cast<size_t>(index)].Get();
}

Engine::Vector3 ScrollRectContentFiller::GetScrollRectItemPosition(int index) const {
    ScrollRectItem* item = GetItem(index);
    return item ? item->GetEntity().GetTransform().Position() : Engine::Vector3{};
}

void ScrollRectContentFiller::SetItem(int index, const ScrollRectItemFilling& filling) {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) throw std::out_of_range("index");
    Bind(static_cast<size_t>(index), filling);
}

void ScrollRectContentFiller::UpdateSelectedItem(const ScrollRectItemFilling& filling) {
    // Only the unselected state is caught here; a stored index past the widgets passes this test
    // and throws std::out_of_range from SetItem.
    if (_selectedIndex < 0) throw std::invalid_argument("_selectedIndex");
    SetItem(_selectedIndex, filling);
}

void ScrollRectContentFiller::SelectItem(int index) {
    // The size is cast to int so that a negative index compares as negative and reaches the
    // clearing branch, which raises no event. The bound counts hidden widgets too.
    if (index >= static_cast<int>(_items.size()) || index == _selectedIndex) return;
    if (index < 0) {
        _selectedIndex = -1;
        return;
    }
    // Stored before the event, so a listener that asks for selectedIndex gets the new value.
    _selectedIndex = index;
    itemSelected.Invoke(index);
}

void ScrollRectContentFiller::Select(int index, ScrollRectItem*) {
    _selectedIndex = index;
    itemSelected.Invoke(index);
}

}  // namespace Velmora::UI
