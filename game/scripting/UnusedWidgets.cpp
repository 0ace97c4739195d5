#include "game/scripting/UnusedWidgets.h"

#include "engine/core/Entity.h"

void UIController::Awake() {
    if (m_pauseButton) m_pausePosition = m_pauseButton->AnchoredPosition();
    if (m_skipButton) m_skipPosition = m_skipButton->AnchoredPosition();
    Instance = this;
}

void UIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void PanelClockProgress::Awake() {
    if (!m_image) m_image = GetEntity().GetComponent<Engine::Image>();
    instance = this;
}

void PanelClockProgress::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PanelClockProgress::SetValue(float fill) {
    if (m_image) m_image->SetFillAmount(fill);
}

namespace Velmora::DB {

int SeasonObject::StarsSum() const {
    int sum = 0;
    for (const auto& level : levels)
        if (level) sum += level->StarsCount();
    return sum;
}

}  // namespace Velmora::DB
