#pragma once
// What the hub's screen tests share: a headless display, a fresh preference store (set up by
// the test before it boots), the game booted as it starts (or straight in a scene, as
// `dentist --scene NAME` starts it), and taps on named UI entities through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Startup.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"

namespace HubTests {

class AppScreen : public testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Prefs::SetStore(store);
        Engine::DisplayOptions options;
        options.headless = true;
        display = Engine::Display::Open(options);
        ASSERT_TRUE(display);
    }
    void TearDown() override { display.reset(); }

    // The game booted into `scene` (empty: the boot's own road to the main menu).
    void Boot(const std::string& scene, const std::string& expected) {
        App::StartupOptions boot;
        boot.contentRoot = std::string(DENTIST_SOURCE_DIR) + "/content";
        boot.scene = scene;
        ASSERT_TRUE(App::Boot(boot));
        ASSERT_TRUE(WaitForScene(expected)) << "in " << Engine::SceneManager::GetActiveScene().name;
        h.Step(2);
    }
    bool WaitForScene(const std::string& name) {
        for (int frame = 0; frame < 300 && Engine::SceneManager::GetActiveScene().name != name; ++frame) h.Step();
        return Engine::SceneManager::GetActiveScene().name == name;
    }
    // A tap on the middle of a UI entity, seen through its canvas (the map's canvas is seen
    // through the camera, the menu's is an overlay).
    void TapOn(const std::string& name) {
        Engine::Entity* entity = Engine::Entity::Find(name);
        ASSERT_NE(entity, nullptr) << name;
        auto corners = entity->GetRectTransform()->GetWorldCorners();
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        Engine::Testing::InputDriver(h).Tap(entity->GetComponentInParent<Engine::Canvas>(true)->RootCanvas().WorldToScreen(middle));
    }

    std::shared_ptr<Engine::MemoryPrefsStore> store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Testing::Harness h;
    std::unique_ptr<Engine::Display> display;
};

}  // namespace HubTests
