/*
 * Finds the popup panel for a request, attaches that request's callbacks to the panel's events and
 * shows it. The static ShowPanel calls go through Instance, which builds the manager on demand, to
 * the TryShowPanel pair, and both of those end in Fill. Fill records the delegates it added in
 * m_activeParams; Uninstall and OnDestroy use these records to take off exactly those listeners
 * and leave others alone.
 */
#include "game/scripting/PopupPanelManager.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Velmora::UI {

const char* PopupPanelTypeName(PopupPanelType type) {
    switch (type) {
        case PopupPanelType::Custom: return "Custom";
        case PopupPanelType::ThankYou: return "ThankYou";
        case PopupPanelType::NoAds: return "NoAds";
        case PopupPanelType::RewardedCanceled: return "RewardedCanceled";
    }
    return "Unknown";
}

PopupPanelManager* PopupPanelManager::Instance() {
    if (m_instance) return m_instance.Get();
    auto source = Engine::Resources::LoadTemplate(resources_path);
    if (!source) {
        Engine::Log::Error(
            "PopupPanelManager prefab is not found in resources folder (PopupPanelManager). Create one to use this "
            "script.");
        return nullptr;
    }
    Engine::Entity* made = Engine::Instantiate(*source);
    if (!made) return nullptr;
    Engine::KeepAcrossSceneLoads(*made);
    // Awake may already have claimed the slot during instantiation, and then it is left as it is.
    if (!m_instance) m_instance = made->GetComponent<PopupPanelManager>();
    return m_instance.Get();
}

void PopupPanelManager::Awake() {
    // The first manager to wake keeps the slot; a later one destroys itself and leaves m_instance
    // pointing to the first.
    if (m_instance && m_instance.Get() != this) {
        Engine::Destroy(this);
        return;
    }
    m_instance = this;
}

void PopupPanelManager::OnDestroy() {
    // The panels may outlive the manager, and the leave delegate captures this, so the listeners
    // have to come off first.
    for (auto& installed : m_activeParams) {
        if (PopupPanel* panel = installed.panel.Get()) {
            panel->accepted.Remove(installed.accept);
            panel->hidden.Remove(installed.close);
            panel->hidden.Remove(installed.leave);
        }
    }
    m_activeParams.clear();
    // A duplicate destroyed from Awake must not clear the slot that belongs to another manager.
    if (m_instance.Get() == this) m_instance.Reset();
}

void PopupPanelManager::ShowPanel(PopupPanelType type) {
    if (PopupPanelManager* manager = Instance()) manager->TryShowPanel(type, {});
}

void PopupPanelManager::ShowPanel(const std::string& text, std::shared_ptr<Engine::Sprite> panelSprite) {
    if (PopupPanelManager* manager = Instance()) manager->TryShowPanel(text, std::move(panelSprite), {});
}

bool PopupPanelManager::TryShowPanel(PopupPanelType type, const PopupAnimationParams& animationParams) {
    auto pair = std::find_if(m_panels.begin(), m_panels.end(), [type](const PopupPanelPair& p) { return p.type == type; });
    // With duplicate types the first entry wins, and if its panel is unset the call fails even
    // when a later entry has one.
    if (pair == m_panels.end() || !pair->panel) {
        Engine::Log::Warning(std::string("Could not show popup panel of type '") + PopupPanelTypeName(type) +
                             "'. You should assign it in inspector.");
        return false;
    }
    Fill(*pair->panel, animationParams);
    return true;
}

bool PopupPanelManager::TryShowPanel(const std::string& text, std::shared_ptr<Engine::Sprite> panelSprite,
                                     const PopupAnimationParams& animationParams) {
    if (!m_customPanel) {
        Engine::Log::Warning("Could not show popup panel of type 'Custom'. You should assign it in inspector.");
        return false;
    }
    m_customPanel->SetText(text);
    m_customPanel->SetPanelSprite(std::move(panelSprite));
    Fill(*m_customPanel, animationParams);
    return true;
}

void PopupPanelManager::Uninstall(const PopupPanel* panel) {
    for (size_t i = 0; i < m_activeParams.size();) {
        Installed& installed = m_activeParams[i];
        // A null panel matches the records whose reference resolves to null, so those can be
        // cleared as well. Erasing moves the next record into slot i, so i advances only past
        // records that stay.
        if (installed.panel.Get() != panel) {
            ++i;
            continue;
        }
        if (PopupPanel* live = installed.panel.Get()) {
            live->accepted.Remove(installed.accept);
            live->hidden.Remove(installed.close);
            live->hidden.Remove(installed.leave);
        }
        m_activeParams.erase(m_activeParams.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PopupPanelManager::Fill(PopupPanel& panel, const PopupAnimationParams& params) {
    // Cleared before the new callbacks go on: refilling an open panel would otherwise run the old
    // actions as well as the new ones.
    Uninstall(&panel);
    Installed installed;
    installed.panel = &panel;
    if (params.acceptAction) {
        installed.accept = Engine::Delegate<void()>::Lambda(params.acceptAction, this);
        panel.accepted.Add(installed.accept);
    }
    if (params.closeAction) {
        installed.close = Engine::Delegate<void()>::Lambda(params.closeAction, this);
        panel.hidden.Add(installed.close);
    }
    // Added after the close action, so it runs after it at the same hide.
    // Added after the close action, so it runs after it at the same hide. A refill removes it
    // with the rest, so it only ever clears its own fill.
    installed.leave = Engine::Delegate<void()>::Lambda(
        [this, target = Engine::Ref<PopupPanel>(&panel)] { Uninstall(target.Get()); }, this);
    panel.hidden.Add(installed.leave);
    // Recorded before showing, so anything Show triggers can already find and remove these
    // listeners.
    m_activeParams.push_back(installed);
    if (params.immediate) panel.ShowImmediate();
    else panel.Show();
}

}  // namespace Velmora::UI
