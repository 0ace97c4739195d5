#pragma once
// A scene widget that steps the graphics quality level with two buttons, shows the level's
// name and a fill, and keeps the choice in the preferences ("QualitySettingsLevel"). The
// level is applied in full when the widget is switched off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace Engine {
class PointerEventData;
class Text;
}  // namespace Engine

namespace Vorn {

class PointerClickHandler;

class QualitySettingsMenu : public Engine::Behaviour {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    Engine::Ref<Engine::Text> levelName;
    Engine::Ref<Engine::RectTransform> fillProgress;
    Engine::Ref<PointerClickHandler> increaseLevel;
    Engine::Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;
    // The highest level: the number of levels - 1.
    int levelCount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLevel(int level);
    void IncreaseLevel(Engine::PointerEventData& data);
    void DecreseLevel(Engine::PointerEventData& data);

protected:
    virtual std::string GetLevelName(int level);
};

}  // namespace Vorn
