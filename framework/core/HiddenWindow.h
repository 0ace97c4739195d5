#pragma once
// The developer menu window, built from code over five frames: build and device information,
// the fixed controls (store review, the test overlay, clearing the saved data, closing) and
// the sections of the developer-menu table, in a vertical scroll view inside the safe area.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/HiddenMenuExtension.h"

namespace Engine {
class ScrollRect;
}

namespace Vorn {

class HiddenInformation::HiddenWindow : public CanvasConstructor, public std::enable_shared_from_this<HiddenWindow> {
public:
    static constexpr float rightScrollOffset = 25.0f;
    static constexpr float singleControllLineHeight = 70.0f;

    struct Extension {
        Utility::HiddenMenuExtension type = Utility::HiddenMenuExtension::Utility;
        int priority = 0;
        Engine::DeveloperMenuEntry method;
    };

    // Builds the window on the canvas and starts its build routine (not bound to the scene).
    static std::shared_ptr<HiddenWindow> Open(std::string backToSceneName, Engine::RectTransform& canvas);
    // The window being shown, if any.
    static std::shared_ptr<HiddenWindow> Current() { return current.lock(); }

    HiddenWindow(std::string backToSceneName, Engine::RectTransform& canvas);

    // Runs the closing sections and loads the scene the menu came from.
    void CloseWindow();
    // Whether the build routine has finished.
    bool IsBuilt() const { return built_; }
    // The progress bar's right anchor while building; -1 once the bar is gone.
    float Progress() const;

    std::string backToSceneName;
    float safeAreaTopOffset = 0.0f;
    Engine::Ref<Engine::RectTransform> mainContentTran;
    Engine::Ref<Engine::RectTransform> loadProgressRect;
    Engine::Ref<Engine::ScrollRect> mainScrollRect;
    std::vector<Extension> extensions;

    // Heights the build produced, for the layout and for tests.
    float infoHeight = 0.0f;
    float controlLinesHeight = 0.0f;
    int utilityRows = 0;
    Engine::Ref<Engine::RectTransform> controlList;

private:
    static Engine::Routine CreateGUI(std::shared_ptr<HiddenWindow> self);
    void CreateMainContainer();
    void FindExtensions();
    float CreateProjectInfoText(float contentHeight);
    float CreateControllLines(float contentHeight);
    float RunBlocks(float contentHeight);
    void SetContentHeight(float height);
    void SetProgress(float right);
    // Runs one section, reporting a failure; true when it ran through.
    bool Run(const Extension& extension, Engine::DeveloperMenuContext& context);
    void RunAll(Utility::HiddenMenuExtension type, Engine::DeveloperMenuContext& context);

    bool built_ = false;
    Engine::Ref<Engine::RectTransform> canvas_;
    static inline std::weak_ptr<HiddenWindow> current;
};

}  // namespace Vorn
