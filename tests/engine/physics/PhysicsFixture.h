/*
 * Builds small 2D scenes and records what the simulation reports about them. The fixture creates
 * entities with box or circle colliders and moves time forward through its harness, while a
 * ContactLog added to an entity turns the callbacks it gets into text entries that a test can
 * count. A test sets up its entities, steps, and then reads the log or the positions. Box and Ball
 * add no body, so a test that wants an entity to fall or move by physics adds the Rigidbody2D
 * itself.
 */
#pragma once
// Shared by the physics tests: a harness whose every frame is exactly one fixed step, and a
// behaviour that writes down the contact callbacks it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace PhysicsTest {

using namespace Engine;

// "enter Other", "stay Other", "exit Other", "collision-enter Other", ... in order received.
class ContactLog final : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    std::vector<std::string> events;
    std::vector<Collision2D> collisions;  // copies of the records of collision callbacks
    // Optional hook, run after the entry has been stored, so a hook that looks at `events` already
    // finds the current one at the end.
    std::function<void(const std::string& event, Collider2D* other)> onEvent;

    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { NoteCollision("collision-enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { NoteCollision("collision-stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { NoteCollision("collision-exit", c); }

    // The space is part of the match, so the whole event word has to agree: "enter" counts "enter
    // Ball" but not "collision-enter Ball", and "collision" alone counts nothing.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(prefix + " ", 0) == 0) ++n;
        return n;
    }

private:
    void Note(const std::string& what, Collider2D& other) {
        events.push_back(what + " " + other.GetEntity().GetName());
        if (onEvent) onEvent(what, &other);
    }
    void NoteCollision(const std::string& what, const Collision2D& c) {
        events.push_back(what + " " + c.GetName());
        collisions.push_back(c);
        if (onEvent) onEvent(what, c.collider.Get());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Frames of 0.02 s, so 50 steps make one second of simulated time.
    PhysicsTest() : harness(0.02f) {}

    // One frame, which runs exactly one fixed step.
    void StepOnce() { harness.Step(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) harness.Step();
    }

    // `size` is the full width and height around `at`: the default size at {2, 0} spans x from 1.5
    // to 2.5.
    static Entity& Box(const std::string& name, Vector2 at, Vector2 size = {1, 1}, bool trigger = false) {
        Entity& e = Entity::Create(name);
        e.GetTransform().SetPosition({at.x, at.y, 0});
        auto& box = e.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return e;
    }
    static Entity& Ball(const std::string& name, Vector2 at, float radius = 0.5f) {
        Entity& e = Entity::Create(name);
        e.GetTransform().SetPosition({at.x, at.y, 0});
        e.AddComponent<CircleCollider2D>().SetRadius(radius);
        return e;
    }
    static Vector2 Position(const Entity& e) {
        Vector3 p = e.GetTransform().Position();
        return {p.x, p.y};
    }

    Testing::Harness harness;
};

}  // namespace PhysicsTest
