#pragma once
// A toggle panel carrying a message: an OK button that hides it and then reports `accepted`,
// and an optional blocker behind it that, while the panel is up, hides it on a click.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scripting/TogglePanel.h"

namespace Velmora::UI {

class PopupPanel : public TogglePanel {
public:
    Engine::Event<> accepted;
    Engine::Ref<Engine::Button> m_blocker;
    Engine::Ref<Engine::Image> m_panel;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Button> m_okButton;
    bool m_blockerHidingPanel = true;

    void SetText(const std::string& text);
    void SetPanelSprite(std::shared_ptr<Engine::Sprite> sprite);
    void ClearAccepdetEvent() { accepted.Clear(); }

    bool isBlockerHidingPanel() const { return m_blockerHidingPanel; }
    void setBlockerHidingPanel(bool value);

    void Awake() override;
    void Show() override;
    void Hide() override;
    void ShowImmediate() override;
    void HideImmediate() override;

private:
    void RaiseAccepted() { accepted.Invoke(); }
    void RaiseBlocker();
    void LowerBlocker();
    Engine::Delegate<void()> HideListener() { return Engine::Delegate<void()>::Bind(this, &PopupPanel::HideFromBlocker); }
    void HideFromBlocker() { Hide(); }
};

}  // namespace Velmora::UI
