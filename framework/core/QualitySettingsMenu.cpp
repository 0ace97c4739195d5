#include "framework/core/QualitySettingsMenu.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PointerClickHandler.h"

namespace Vorn {

void QualitySettingsMenu::Awake() {
    const int stored = Engine::Prefs::GetInt(settingLevelPref, Engine::Platform::QualityLevel());
    if (stored != Engine::Platform::QualityLevel()) Engine::Platform::SetQualityLevel(stored);
    levelCount = static_cast<int>(Engine::Platform::QualityLevels().size()) - 1;
    if (PointerClickHandler* up = increaseLevel.Get())
        up->OnClick(PointerClickHandler::Callback::Bind(this, &QualitySettingsMenu::IncreaseLevel));
    if (PointerClickHandler* down = decreaseLevel.Get())
        down->OnClick(PointerClickHandler::Callback::Bind(this, &QualitySettingsMenu::DecreseLevel));
}

void QualitySettingsMenu::OnEnable() { SetLevel(Engine::Platform::QualityLevel()); }

void QualitySettingsMenu::OnDisable() { Engine::Platform::SetQualityLevel(targetLevel); }

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel = level;
    if (Engine::RectTransform* fill = fillProgress.Get()) {
        // With a single level there is nothing to step: the fill is full.
        const float share = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1.0f;
        fill->SetAnchorMax({share, fill->AnchorMax().y});
    }
    if (Engine::Text* label = levelName.Get()) label->SetText(GetLevelName(level));
    Engine::Prefs::SetInt(settingLevelPref, level);
    NextFrameCall::SavePrefs();
}

void QualitySettingsMenu::IncreaseLevel(Engine::PointerEventData&) {
    if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(Engine::PointerEventData&) {
    if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) {
    const auto& names = Engine::Platform::QualityLevels();
    return level >= 0 && static_cast<size_t>(level) < names.size() ? names[static_cast<size_t>(level)] : std::string();
}

}  // namespace Vorn
