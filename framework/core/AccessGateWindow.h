#pragma once
// The developer menu's access gate: a digits-only code field with "Enter" and "Cancel" on a
// new simple canvas. The right code (compared exactly) calls OnSuccess with the scene to go
// back to; a wrong one does nothing, so the tester may try again at once. Cancel loads the
// scene that was open before (or only closes the gate when there is none).
#include <functional>
#include <memory>
#include <string>

#include "framework/core/CanvasConstructor.h"

namespace Engine {
class InputField;
class SceneLoadOperation;
}  // namespace Engine

namespace Vorn::Utility {

class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
public:
    using SuccessCallback = std::function<void(const std::string& sceneToReturnTo)>;

    // Builds and shows the gate; it lives as long as its canvas.
    static std::shared_ptr<AccessGateWindow> Open(std::string password, SuccessCallback OnSuccess,
                                                  std::string sceneOnCancel, bool destroyWindowOnSuccses);

    void DestroyWindow();
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    // The "Enter" button.
    void Check();

    SuccessCallback OnSuccess;
    Engine::Ref<Engine::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = true;
    std::string returnToSceneOnCancel;

    AccessGateWindow(Engine::RectTransform& canvas);

private:
    Engine::Ref<Engine::Entity> canvasObject_;
};

// Loads a scene in place of the current one; when it cannot load, the first scene of the
// settings instead, so the tester never stays in the menu's empty scene.
std::shared_ptr<Engine::SceneLoadOperation> LoadSceneOrFirst(const std::string& scene);

}  // namespace Vorn::Utility
