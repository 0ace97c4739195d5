/*
 * Builds a row of buttons once and keeps a single one of them highlighted. CreateButtons gives
 * each button an action carrying its index, and a press arrives at Pressed, which swaps the two
 * sprites, stores the index and raises OnClick. Until the first press the selected index is -1,
 * for which Holder returns null, so there is no button to reset.
 */
#include "game/scripting/SimpleRectFiller.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

namespace Velmora::UI {

void SimpleRectButton::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (_image) _image->SetSprite(std::move(sprite));
}

void SimpleRectButton::AddAction(const Action& action) {
    if (_button && action.IsBound()) _button->OnClick().AddListener(action);
}

void SimpleRectButton::RemoveAction(const Action& action) {
    if (_button) _button->OnClick().RemoveListener(action);
}

void SimpleRectButton::RemoveAllActions() {
    if (_button) _button->OnClick().RemoveAllListeners();
}

ISimpleRectItem* SimpleRectFiller::Holder(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _holders.size()) return nullptr;
    return _holders[static_cast<size_t>(index)].Get();
}

void SimpleRectFiller::CreateButtons(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites) {
    // A second call would append another row whose indices start again at 0. If the very first
    // button fails, the list stays empty and a later call can try again.
    if (isFilled()) return;
    Engine::RectTransform* content = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!_prefab || !content) {
        Engine::Log::Error("SimpleRectFiller: no button template or scroll content (" + GetEntity().GetName() + ")");
        return;
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        Engine::Entity* made = Engine::Instantiate(*_prefab, &content->GetEntity());
        SimpleRectButton* button = made ? made->GetComponent<SimpleRectButton>() : nullptr;
        if (!button) {
            Engine::Log::Error("SimpleRectFiller: the button template has no SimpleRectButton");
            if (made) Engine::Destroy(made);
            return;
        }
        const int index = static_cast<int>(i);
        _holders.emplace_back(button);
        button->AddAction(ISimpleRectItem::Action::Lambda([this, index] { Pressed(index); }, this));
    }
}

void SimpleRectFiller::Pressed(int index) {
    // The old button is reset before the new one is lit, so pressing the selected button again
    // leaves it active; the reverse order would leave it passive. After 2 and then 5, button 2 is
    // passive and 5 active.
    if (ISimpleRectItem* previous = Holder(_selectedIndex)) previous->SetSprite(_passiveSprite);
    if (ISimpleRectItem* item = Holder(index)) item->SetSprite(_activeSprite);
    // Stored before the event, so listeners already read the new index.
    _selectedIndex = index;
    OnClick.Invoke(index);
}

}  // namespace Velmora::UI
