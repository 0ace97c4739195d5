/*
 * Holds widgets that publish themselves through a static pointer, a rank window that reads its
 * content from the preferences once at start, and a sum over a season's level records.
 */
#include "game/scripting/UnusedWidgets.h"

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Prefs.h"

void UIController::Awake() {
    if (m_pauseButton) m_pausePosition = m_pauseButton->AnchoredPosition();
    if (m_skipButton) m_skipPosition = m_skipButton->AnchoredPosition();
    Instance = this;
}

void UIController::OnDestroy() {
    // Clears the pointer only if it is still this object; a newer instance may have replaced it.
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

int RangChange::CurrentRang() {
    int rang = 0;
    // The highest marked rank wins and gaps do not matter: with Rang_1 and Rang_3 set to 1 the
    // result is 3.
    for (int i = 1; i <= kRankCount; ++i)
        if (Engine::Prefs::GetInt("Rang_" + std::to_string(i)) == 1) rang = i;
    return rang;
}

bool RangChange::IsOpen() const { return m_window && m_window->IsActiveSelf(); }

void RangChange::Start() {
    if (!isShow) {
        if (m_window) m_window->SetActive(false);
        return;
    }
    const int rang = CurrentRang();
    // Ranks count from 1 and sprites from 0; rank 0, or one beyond the list, leaves the image as
    // it is.
    if (m_rangImage && rang > 0 && rang <= static_cast<int>(m_rangSprites.size()))
        m_rangImage->SetSprite(m_rangSprites[static_cast<size_t>(rang - 1)]);
    // At least 1, so the division below cannot be by zero. A size of 200 with 120 filled and 30
    // rank points gives 0.75.
    const float size = static_cast<float>(std::max(1, Engine::Prefs::GetInt("SizeFilling", 1)));
    const float filled = static_cast<float>(Engine::Prefs::GetInt("Filling") + Engine::Prefs::GetInt("RangXP"));
    if (m_fill) m_fill->SetFillAmount(std::clamp(filled / size, 0.0f, 1.0f));
    if (m_window) m_window->SetActive(true);
}

namespace Velmora::DB {

int SeasonObject::StarsSum() const {
    int sum = 0;
    // Empty entries in the list add nothing.
    for (const auto& level : levels)
        if (level) sum += level->StarsCount();
    return sum;
}

}  // namespace Velmora::DB
