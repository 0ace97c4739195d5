/*
 * Connects the demo's widgets to one status line. The public methods act on the panel, popup and
 * bar, while handlers subscribed in Start report list picks, a full bar and strip scrolling. Most
 * reports go through Say, which writes both the status text and the log; strip scrolling goes to
 * the log alone. Widgets left unset are skipped.
 */
#include "app/demos/WidgetsDemoController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/scripting/PopupPanelManager.h"

namespace App {

void WidgetsDemoController::Start() {
    StartScene();
    if (m_list) {
        std::vector<Velmora::UI::ScrollRectItemFilling> items(m_itemNames.size());
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].text = m_itemNames[i];
            items[i].textColor = Engine::Color::FromHex("#3A4A6B").value_or(Engine::Color::Black());
            // The picture list may be shorter than the name list; items beyond its end keep their
            // default childSprite.
            if (i < m_itemSprites.size()) items[i].childSprite = Engine::Resources::Load<Engine::Sprite>(m_itemSprites[i]);
        }
        // Subscribed before the list is filled, so a selection raised during SetItems would
        // already reach OnPicked, whose range check drops an index of -1.
        m_list->itemSelected += Vorn::SafeEvent<void(int)>::Callback::Bind(this, &WidgetsDemoController::OnPicked);
        m_list->SetItems(items, -1);
    }
    if (m_bar) m_bar->filled.Add(Engine::Event<>::Handler::Bind(this, &WidgetsDemoController::OnBarFilled));
    if (m_strip) m_strip->onScroll.AddListener(Engine::EventList<int>::Handler::Bind(this, &WidgetsDemoController::OnStripScrolled));
    for (auto& pulse : m_pulses)
        if (pulse) pulse->StartPulsation();
}

void WidgetsDemoController::OnDestroy() {
    if (m_list) m_list->itemSelected -= Vorn::SafeEvent<void(int)>::Callback::Bind(this, &WidgetsDemoController::OnPicked);
    if (m_bar) m_bar->filled.Remove(Engine::Event<>::Handler::Bind(this, &WidgetsDemoController::OnBarFilled));
    if (m_strip) m_strip->onScroll.RemoveListener(Engine::EventList<int>::Handler::Bind(this, &WidgetsDemoController::OnStripScrolled));
    BaseSceneController::OnDestroy();
}

void WidgetsDemoController::TogglePanel() {
    if (!m_panel) return;
    // Acts only on a panel that is fully Hidden or Shown; in any other state the press does
    // nothing.
    if (m_panel->toggleState() == Velmora::ToggleState::Hidden) {
        m_panel->Show();
        Say("The panel slides in");
    } else if (m_panel->toggleState() == Velmora::ToggleState::Shown) {
        m_panel->Hide();
        Say("The panel slides away");
    }
}

void WidgetsDemoController::ShowPopup() {
    auto* manager = Velmora::UI::PopupPanelManager::Instance();
    if (!manager) return;
    Velmora::UI::PopupAnimationParams params;
    // The accept action runs after this method has returned, so it holds a Ref and tests it before
    // use.
    Engine::Ref<WidgetsDemoController> self(this);
    params.acceptAction = [self] {
        if (self) self->Say("The popup said OK");
    };
    if (manager->TryShowPanel(Velmora::UI::PopupPanelType::NoAds, params)) Say("A popup opens");
}

void WidgetsDemoController::FillBar() {
    if (!m_bar) return;
    const float now = m_bar->progress();
    // Repeated presses from empty give 0.25, 0.5, 0.75, 1 and then 0 again. The 0.999 threshold
    // lets a bar that is full but for rounding restart, and the cap turns 0.9 into 1, not 1.15.
    const float next = now >= 0.999f ? 0.0f : std::min(1.0f, now + 0.25f);
    m_bar->SetProgress(next, next == 0.0f ? 0.0f : -1.0f);
    Say(next == 0.0f ? "The bar starts again" : "The bar fills a little");
}

void WidgetsDemoController::OnPicked(int index) {
    // The size is cast to int so that a negative index is compared as signed.
    if (index < 0 || index >= static_cast<int>(m_itemNames.size())) return;
    Say("Picked: " + m_itemNames[static_cast<size_t>(index)]);
}

void WidgetsDemoController::OnStripScrolled(int index) { Engine::Log::Info("WidgetsDemo: the strip shows item " + std::to_string(index)); }

void WidgetsDemoController::Say(const std::string& line) {
    if (m_status) m_status->SetText(line);
    Engine::Log::Info("WidgetsDemo: " + line);
}

}  // namespace App
