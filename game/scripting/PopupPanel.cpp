/*
 * Keeps a blocker button in step with the toggle panel: each way of showing raises it after the
 * base class has acted, and each way of hiding lowers it. Clicks on the blocker and on OK both end
 * in the virtual Hide, so both take the blocker down too.
 */
#include "game/scripting/PopupPanel.h"

#include "engine/core/Entity.h"

namespace Velmora::UI {

void PopupPanel::Awake() {
    TogglePanel::Awake();
    if (!m_okButton) return;
    // Order matters: the hide is added before the report, so accepted fires once hiding has begun.
    m_okButton->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &PopupPanel::HideFromBlocker));
    m_okButton->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &PopupPanel::RaiseAccepted));
}

void PopupPanel::SetText(const std::string& text) {
    if (m_text) m_text->SetText(text);
}

void PopupPanel::SetPanelSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (m_panel) m_panel->SetSprite(std::move(sprite));
}

void PopupPanel::Show() {
    TogglePanel::Show();
    RaiseBlocker();
}

void PopupPanel::ShowImmediate() {
    TogglePanel::ShowImmediate();
    RaiseBlocker();
}

void PopupPanel::Hide() {
    TogglePanel::Hide();
    LowerBlocker();
}

void PopupPanel::HideImmediate() {
    TogglePanel::HideImmediate();
    LowerBlocker();
}

void PopupPanel::RaiseBlocker() {
    if (!m_blocker) return;
    m_blocker->GetEntity().SetActive(true);
    // Removed first so that showing twice never leaves two listeners.
    m_blocker->OnClick().RemoveListener(HideListener());
    if (m_blockerHidingPanel) m_blocker->OnClick().AddListener(HideListener());
}

void PopupPanel::LowerBlocker() {
    if (!m_blocker) return;
    m_blocker->GetEntity().SetActive(false);
    m_blocker->OnClick().RemoveListener(HideListener());
}

void PopupPanel::setBlockerHidingPanel(bool value) {
    if (value == m_blockerHidingPanel) return;
    if (m_blocker) {
        m_blocker->OnClick().RemoveListener(HideListener());
        // While the panel is down only the flag changes; RaiseBlocker reads it and adds the
        // listener at the next show.
        if (value && (m_toggleState == ToggleState::Showing || m_toggleState == ToggleState::Shown))
            m_blocker->OnClick().AddListener(HideListener());
    }
    m_blockerHidingPanel = value;
}

}  // namespace Velmora::UI
