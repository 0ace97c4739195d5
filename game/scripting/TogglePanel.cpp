/*
 * Drives the holder between two anchored positions through one tween handle and one state. Show
 * and Hide start a slide whose completion callback settles the state, while the immediate forms
 * kill the slide and settle it themselves. Both routes end in OnShowComplete or OnHideComplete,
 * which raise the events.
 */
#include "game/scripting/TogglePanel.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora::UI {

void TogglePanel::Awake() {
    if (m_showOnAwake) ShowImmediate();
    else HideImmediate();
}

// The completion callback captures this, so the tween must not outlive the panel.
void TogglePanel::OnDestroy() { m_toggleTween.Kill(); }

bool TogglePanel::HasHolder() const {
    if (m_holder) return true;
    Engine::Log::Error("ArgumentNullException: Value cannot be null. Parameter name: m_holder (" +
                       GetEntity().GetName() + ")");
    return false;
}

void TogglePanel::Show() {
    if (!HasHolder()) return;
    if (m_toggleState == ToggleState::Showing || m_toggleState == ToggleState::Shown) return;
    // Activated before the slide so that the movement is visible; a finished hide left the holder
    // inactive.
    m_holder->GetEntity().SetActive(true);
    m_toggleTween.Kill();
    m_toggleTween = Engine::Tweens::AnchorPos(*m_holder, m_shownPosition, m_toggleTime.x)
                        .SetRecyclable()
                        .OnComplete([this] { OnShowComplete(); });
    m_toggleState = ToggleState::Showing;
}

void TogglePanel::Hide() {
    if (!HasHolder()) return;
    if (m_toggleState == ToggleState::Hidden || m_toggleState == ToggleState::Hiding) return;
    // The holder stays active while it slides out; OnHideComplete deactivates it at the end.
    m_toggleTween.Kill();
    m_toggleTween = Engine::Tweens::AnchorPos(*m_holder, m_hiddenPosition, m_toggleTime.y)
                        .SetRecyclable()
                        .OnComplete([this] { OnHideComplete(); });
    m_toggleState = ToggleState::Hiding;
}

void TogglePanel::ShowImmediate() {
    if (!HasHolder()) return;
    m_toggleTween.Kill();
    m_holder->GetEntity().SetActive(true);
    m_holder->SetAnchoredPosition(m_shownPosition);
    OnShowComplete();
}

void TogglePanel::HideImmediate() {
    if (!HasHolder()) return;
    m_toggleTween.Kill();
    m_holder->GetEntity().SetActive(false);
    m_holder->SetAnchoredPosition(m_hiddenPosition);
    OnHideComplete();
}

void TogglePanel::OnShowComplete() {
    // State and handle are settled before the event, so a listener can call Hide at once and get a
    // new slide.
    m_toggleState = ToggleState::Shown;
    m_toggleTween = {};
    shown.Invoke();
}

void TogglePanel::OnHideComplete() {
    if (m_holder) m_holder->GetEntity().SetActive(false);
    m_toggleState = ToggleState::Hidden;
    m_toggleTween = {};
    hidden.Invoke();
}

}  // namespace Velmora::UI
