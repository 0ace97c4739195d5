/*
 * Builds a small window that asks for a code and runs a callback when the typed text matches.
 * Open() creates the canvas, fills in the gate's fields, and wires the buttons and the Escape key
 * to Check() and CancelGate(). From there the gate ends by destroying its canvas, by loading a
 * scene, or by whatever the callback does.
 */
#include "framework/core/AccessGateWindow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/KeyListener.h"
#include "framework/core/VornSettings.h"

namespace Vorn::Utility {

std::shared_ptr<Engine::SceneLoadOperation> LoadSceneOrFirst(const std::string& scene) {
    std::string target = scene;
    // Tested first, so a bad name is logged and replaced before the load begins.
    if (!Engine::SceneManager::CanLoad(target)) {
        Engine::Log::Error("Hidden menu: the scene '" + scene + "' cannot be loaded; going to the first scene");
        target = VornSettings::settings().first_scene_name;
    }
    return Engine::SceneManager::LoadSceneAsync(target, Engine::LoadSceneMode::Single);
}

AccessGateWindow::AccessGateWindow(Engine::RectTransform& canvas)
    : CanvasConstructor("AccessGate", canvas), canvasObject_(&canvas.GetEntity()) {}

std::shared_ptr<AccessGateWindow> AccessGateWindow::Open(std::string password, SuccessCallback OnSuccess,
                                                         std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    auto gate = std::make_shared<AccessGateWindow>(CreateSimpleCanvas());
    gate->targetValue = std::move(password);
    gate->OnSuccess = std::move(OnSuccess);
    gate->returnToSceneOnCancel = std::move(sceneOnCancel);
    gate->destroyWindowOnSuccses = destroyWindowOnSuccses;

    Engine::RectTransform& root = *gate->baseTran;
    // The anchors span 60% of the parent's width (0.2 to 0.8) and 40% of its height (0.25 to
    // 0.65).
    root.SetAnchorMin({0.2f, 0.25f});
    root.SetAnchorMax({0.8f, 0.65f});
    auto& column = root.GetEntity().AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(10.0f);

    Engine::InputField& field = AddInputField(root);
    field.SetContentType(Engine::ContentType::Pin);
    if (Engine::Text* text = field.TextComponent()) text->SetColor(Engine::Color::Black());
    gate->passwordInput = &field;
    // The button handlers hold the gate by shared_ptr, which keeps it alive after the caller drops
    // the returned pointer. The key handler below holds it weakly, so that listening for keys does
    // not prolong its life.
    AddButton(root, "Enter", [gate] { gate->Check(); });
    AddButton(root, "Cancel", [gate] { gate->CancelGate(); });
    // Escape (the phone's back key) leaves the gate as Cancel does, so a tester who came here
    // by mistake is never stuck; it lasts as long as the gate's canvas.
    std::weak_ptr<AccessGateWindow> weak = gate;
    KeyListener::OnKeyPressed() += Engine::Delegate<void(Engine::KeyCode)>::Lambda(
        [weak](Engine::KeyCode key) {
            if (auto self = weak.lock(); self && key == Engine::KeyCode::Escape) self->CancelGate();
        },
        gate->baseTran.Get());
    // The code can be typed at once: the field has focus, its caret shows.
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelectedObject(&field.GetEntity());
    field.ActivateInputField();
    return gate;
}

void AccessGateWindow::Check() {
    const Engine::InputField* field = passwordInput.Get();
    // Without a callback or a live field, Enter does nothing, just as with a wrong code.
    if (!OnSuccess || !field || field->GetText() != targetValue) return;
    auto keep = shared_from_this();  // the buttons that own this gate may go with the window
    // The window goes first, so the callback runs after its destruction has been requested; `keep`
    // leaves the members it still reads valid.
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    // With no scene to return to, closing the window is all there is to do.
    if (returnToSceneOnCancel.empty()) {
        DestroyWindow();
        return;
    }
    LoadSceneOrFirst(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
    // The Ref gives null once the canvas is gone, so a repeated call does nothing.
    if (Engine::Entity* canvas = canvasObject_.Get()) Engine::Destroy(canvas);
}

}  // namespace Vorn::Utility
