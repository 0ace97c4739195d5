#include <gtest/gtest.h>

#include "app/Startup.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

namespace {

TEST(Startup, BootsIntoInitSceneThenMovesToMainMenu) {
    Engine::Testing::Harness h;
    ASSERT_TRUE(App::Boot({std::string(DENTIST_SOURCE_DIR) + "/content", {}}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "InitScene");
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(Startup, TheGamesSystemsObjectIsBuiltBeforeTheFirstSceneAndOutlivesSceneLoads) {
    Engine::Testing::Harness h;
    ASSERT_TRUE(App::Boot({std::string(DENTIST_SOURCE_DIR) + "/content", {}}));
    for (int frame = 0; frame < 120 && Engine::SceneManager::GetActiveScene().name != "MainMenu"; ++frame) h.Step();
    Engine::Entity* systems = Engine::Entity::Find("[BOOT] Systems");
    ASSERT_NE(systems, nullptr);
    EXPECT_TRUE(systems->GetScene()->IsPersistent());
    EXPECT_FALSE(h.GetLog().Contains("[BOOT]", Engine::LogKind::Warning));
}

TEST(Startup, AMissingContentFolderIsReportedNotCrashed) {
    Engine::Testing::Harness h;
    EXPECT_FALSE(App::Boot({"/nonexistent/content", {}}));
    EXPECT_GT(h.GetLog().ErrorCount(), 0u);
    Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/content");
}

}  // namespace
