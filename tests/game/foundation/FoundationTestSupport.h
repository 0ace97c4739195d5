#pragma once
// Shared pieces of the game-foundation tests.
#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"

namespace FoundationTests {

inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace FoundationTests

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"

namespace FoundationTests {

// A headless 320 x 240 screen looked at by an orthographic camera of size 5 at the origin, so
// that one world unit is 24 pixels and the screen's centre (160, 120) is the world origin;
// with the pointer event system and the collider raycaster a finger reaches colliders.
class DragFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::DisplayOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        options.iconPath.clear();
        display = Engine::Display::Open(options);
        Engine::Entity& camera = Engine::Entity::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>().SetOrthographicSize(5);
        camera.AddComponent<Engine::ColliderRaycaster>();
        Engine::EventSystem::EnsureExists();
    }
    void TearDown() override {
        display.reset();
        Engine::Input::Reset();
    }

    // The screen point of a world point.
    static Engine::Vector2 Px(float x, float y) { return {160 + 24 * x, 120 + 24 * y}; }

    // An entity with a 1 x 1 box collider (and a kinematic body, so it meets trigger zones).
    Engine::Entity& Box(const std::string& name, Engine::Vector3 at, bool body = true) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.GetTransform().SetPosition(at);
        if (body) e.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        e.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
        return e;
    }

    void Down(Engine::Vector2 at) {
        Engine::Input::InjectTouchBegin(0, at);
        h.Step();
    }
    void MoveTo(Engine::Vector2 at) {
        Engine::Input::InjectTouchMove(0, at);
        h.Step();
    }
    void Up(Engine::Vector2 at) {
        Engine::Input::InjectTouchEnd(0, at);
        h.Step();
    }

    Engine::Testing::Harness h;
    std::unique_ptr<Engine::Display> display;
};

}  // namespace FoundationTests
