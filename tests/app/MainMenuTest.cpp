// The placeholder main menu as a child meets it: the game boots into it and a tap on the big
// Play button is heard.
#include <gtest/gtest.h>

#include "app/DemoMenu.h"
#include "app/Startup.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"

namespace {

TEST(MainMenu, ATapOnPlayIsHeard) {
    Engine::Testing::Harness h;
    Engine::Input::Reset();
    Engine::DisplayOptions options;
    options.headless = true;
    auto display = Engine::Display::Open(options);
    ASSERT_TRUE(display);
    App::StartupOptions boot;
    boot.contentRoot = std::string(DENTIST_SOURCE_DIR) + "/content";
    ASSERT_TRUE(App::Boot(boot));
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name, "MainMenu");
    h.Advance(1.0);  // the boot transition's fade-out takes taps until the screen is clear

    Engine::Entity* play = Engine::Entity::Find("Play");
    ASSERT_NE(play, nullptr);
    auto corners = play->GetRectTransform()->GetWorldCorners();
    // A big target: at least a fifth of the screen's width.
    EXPECT_GT(corners[2].x - corners[0].x, 1280 / 5.0f);
    Engine::Testing::InputDriver(h).Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_TRUE(h.GetLog().Contains("MainMenu: Play pressed"));
    EXPECT_EQ(play->GetComponent<App::DemoMenuButton>()->PressCount(), 1);
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
    display.reset();
}

}  // namespace
