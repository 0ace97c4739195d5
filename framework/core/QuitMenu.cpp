#include "framework/core/QuitMenu.h"

#include "engine/core/Platform.h"
#include "framework/core/KeyListener.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/core/WarningPanel.h"

namespace Vorn {

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Engine::KeyCode::Escape, KeyListener::Callback::Bind(this, &QuitMenu::OnKey));
}

void QuitMenu::OnDisable() { KeyListener::OnKeyPressed() -= KeyListener::Callback::Bind(this, &QuitMenu::OnKey); }

void QuitMenu::OnKey(Engine::KeyCode key) {
    if (key == Engine::KeyCode::Escape) ShowQuitDialogue();
}

bool QuitMenu::IsOpen() const {
    const WarningPanel* box = panel.Get();
    return box && !box->disposed;
}

void QuitMenu::ShowQuitDialogue() {
    if (IsOpen()) {
        panel->HideMessage();
        panel.Reset();
        return;
    }
    panel = &WarningPanel::Show(ServiceLanguage::GetString(localizationKey, defaultMessage), false, true)
                 .OnAccept([] { Engine::Platform::Quit(); }, false)
                 .OnCancel(nullptr, true)
                 .OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
    if (IsOpen()) panel->HideMessage();
    panel.Reset();
}

}  // namespace Vorn
