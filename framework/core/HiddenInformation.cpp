/*
 * Counts taps on one object and, once enough fall within the time window, swaps the running scene
 * for the menu scene. The pointer and mouse handlers merge the two arrivals of one press and feed
 * Tap, which counts and arms a delayed reset. The last tap needed calls ShowAccessWindow, which
 * prepares scene, event system and camera before ShowWindow builds the menu, directly in the
 * editor and through the access gate elsewhere.
 */
#include "framework/core/HiddenInformation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "framework/core/AccessGateWindow.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/HiddenWindow.h"
#include "framework/core/VornSettings.h"

namespace Vorn {

void HiddenInformation::Awake() { passValue = VornSettings::settings().hidden_menu_access_code; }

// A press on an object with a UI graphic and a 2D shape arrives twice: as a pointer press
// (and later its click) and as a mouse-down on the shape, in either order within its frame.
void HiddenInformation::OnPointerDown(Engine::PointerEventData&) {
    pointerDownFrame_ = Engine::Time::FrameCount();
    // When the mouse-down came first in this frame it has already tapped, so the click that ends
    // this press must be skipped.
    clickCountedByShape_ = mouseDownFrame_ == pointerDownFrame_;
}

void HiddenInformation::OnMouseDown() {
    mouseDownFrame_ = Engine::Time::FrameCount();
    if (pointerDownFrame_ == mouseDownFrame_) return;  // its click will count
    Tap();
}

void HiddenInformation::OnPointerClick(Engine::PointerEventData&) {
    if (clickCountedByShape_) {
        clickCountedByShape_ = false;
        return;
    }
    Tap();
}

void HiddenInformation::Tap() {
    if (!active) return;
    // The first tap of a run arms the reset and later taps do not extend it. The callback goes
    // through a Ref because the object may be destroyed before the delay ends.
    if (clicksInRow == 0) {
        Engine::Ref<HiddenInformation> self(this);
        resetCall_ = DelayedCallHandler::Invoke(
            this,
            [self] {
                if (self) self->clicksInRow = 0;
            },
            kTapWindowSeconds);
    }
    ++clicksInRow;
    if (clicksInRow > (Utility::EditorBridge::isEditor() ? kTapsInEditor : kTapsOnDevice)) {
        // A reset left pending would zero the next run of taps midway.
        DelayedCallHandler::StopDelayedCall(resetCall_);
        clicksInRow = 0;
        ShowAccessWindow();
    }
}

void HiddenInformation::ShowAccessWindow() {
    const Engine::SceneInfo previous = Engine::SceneManager::GetActiveScene();
    Engine::SceneInfo menu = Engine::SceneManager::GetSceneByName(kMenuScene);
    if (!menu.IsValid()) menu = Engine::SceneManager::CreateScene(kMenuScene);
    // The menu scene becomes active before the old one is unloaded; if it was active already,
    // nothing is unloaded.
    Engine::SceneManager::SetActiveScene(menu);
    if (previous.IsValid() && !(previous == menu)) Engine::SceneManager::UnloadSceneAsync(previous);

    // The event system in use goes with the scene just unloaded: the gate's field and buttons
    // need one of the menu scene's own.
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    const Engine::Scene* eventsScene = events ? events->GetEntity().GetScene() : nullptr;
    if (!eventsScene || !(eventsScene->IsPersistent() || eventsScene == &Engine::Runtime::Current().ActiveScene()))
        Engine::Entity::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::Entity& cameraObject = Engine::Entity::Create("Camera");
    cameraObject.AddComponent<Engine::AudioListener>();
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({140.0f / 255.0f, 57.0f / 255.0f, 57.0f / 255.0f, 1.0f});

    // Reopened from within the menu there is no earlier scene to return to, so the name stays
    // empty.
    const std::string back = previous == menu ? std::string() : previous.name;
    if (Utility::EditorBridge::isEditor()) {
        ShowWindow(back);
        return;
    }
    Utility::AccessGateWindow::Open(VornSettings::settings().hidden_menu_access_code,
                                    [](const std::string& scene) { ShowWindow(scene); }, back, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Open(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

}  // namespace Vorn
