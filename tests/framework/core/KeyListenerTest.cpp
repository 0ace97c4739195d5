/*
 * Injects key presses and checks which of them the key listener passes on to its subscribers. A
 * press is injected into the input state, and the next harness step lets the listener poll it. The
 * key list, the subscribers and the loading check are static, so each test has to leave them as it
 * found them.
 */
#include "framework/core/KeyListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

namespace {

using Engine::KeyCode;
using Vorn::KeyListener;

class KeyListenerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Input::Reset(); }
    void TearDown() override {
        // The callback captures the fixture, so it must be off the static event before the fixture
        // is destroyed.
        KeyListener::OnKeyPressed() -= heard;
        KeyListener::RemoveKey(KeyCode::M);
        KeyListener::isLoadingLevel = nullptr;
        Engine::Input::Reset();
    }
    void Press(KeyCode key) {
        Engine::Input::InjectKeyDown(key);
        // The key needs a frame while down, or the release would arrive before any poll.
        harness.Step();
        Engine::Input::InjectKeyUp(key);
        harness.Step();
    }

    Engine::Testing::Harness harness;
    std::vector<KeyCode> keys;
    KeyListener::Callback heard = KeyListener::Callback::Lambda([this](KeyCode key) { keys.push_back(key); });
};

TEST_F(KeyListenerTest, RaisesOncePerKeyDownOfAListedKey) {
    KeyListener::OnKeyPressed() += heard;
    ASSERT_NE(KeyListener::Instance(), nullptr);
    EXPECT_TRUE(KeyListener::Instance()->IsEnabled());

    Engine::Input::InjectKeyDown(KeyCode::Escape);
    harness.Step(5);  // held: still one press
    Engine::Input::InjectKeyUp(KeyCode::Escape);
    harness.Step();
    Press(KeyCode::M);  // not listed yet
    KeyListener::AddKey(KeyCode::M);
    KeyListener::AddKey(KeyCode::M);  // listed once
    Press(KeyCode::M);
    Press(KeyCode::Escape);
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::M, KeyCode::Escape}));
    EXPECT_EQ(KeyListener::Keys(), (std::vector<KeyCode>{KeyCode::Escape, KeyCode::M}));
}

TEST_F(KeyListenerTest, HearsNothingDuringATransition) {
    KeyListener::OnKeyPressed() += heard;
    bool loading = true;
    KeyListener::isLoadingLevel = [&] { return loading; };
    Press(KeyCode::Escape);
    EXPECT_TRUE(keys.empty());
    // The press made during loading is dropped, not kept for later: one key is heard in all.
    loading = false;
    Press(KeyCode::Escape);
    EXPECT_EQ(keys.size(), 1u);
}

TEST_F(KeyListenerTest, PollsOnlyWhileItHasSubscribersAndKeys) {
    KeyListener::OnKeyPressed() += heard;
    KeyListener::OnKeyPressed() -= heard;
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());
    Press(KeyCode::Escape);
    EXPECT_TRUE(keys.empty());

    KeyListener::OnKeyPressed() += heard;
    // This empties the list, which disables the listener despite its subscriber. Adding Escape
    // back also restores the list for later tests, since TearDown removes just M.
    KeyListener::RemoveKey(KeyCode::Escape);
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());
    KeyListener::AddKey(KeyCode::Escape);
    EXPECT_TRUE(KeyListener::Instance()->IsEnabled());
}

}  // namespace
