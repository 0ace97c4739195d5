#pragma once
// The testers' overlay, switched on from the developer menu and kept on the service container
// across scenes: a draggable button that shows or hides the frame rate, the scene and its
// time and the number of full-screen adverts shown; a slider for the game's time scale in
// steps of 0.5 from 0 to 3; and, once errors were logged, a button opening their list.
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Gui.h"
#include "framework/core/HiddenInformation.h"

namespace Engine {
class EventSystem;
}

namespace Vorn {

class HiddenInformation::TestHelper : public Engine::GuiBehaviour {
public:
    Engine::Rect mainBtnRect;
    Engine::Rect systemInfoRect;
    Engine::Rect errorContentRect;
    // The UI event system switched off while the error list is open.
    Engine::Ref<Engine::EventSystem> eventSystem;
    Engine::GuiStyle btnStyle;
    Engine::GuiStyle labelStyle;
    int errorsCount = 0;
    int additionalLine = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0.0f;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = true;
    std::string totalSystemInfo;
    std::string errorContent;
    Engine::Vector2 scrollPosition;
    Engine::Vector2 startTouch;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnGui() override;

    // The recorded errors (logged from any thread).
    std::string ErrorsList() const;
    // The time scale the slider's value stands for: cut to an integer and halved.
    static float SliderToTimeScale(float value);
    // "<b>Scale x1.5</b>"
    static std::string ScaleLabel(float timeScale);
    // The information text for the moment (frame rate colours included).
    std::string BuildSystemInfo() const;

private:
    void OnLog(const Engine::LogMessage& message);
    void OnAdvertVisibility(bool visible);
    void OpenErrors();
    void CloseErrors();

    mutable std::mutex mutex_;
    std::string errorsList_;
    int recordedErrors_ = 0;
    int recordedExtraLines_ = 0;
    int listener_ = -1;
    bool stylesMade_ = false;
};

}  // namespace Vorn
