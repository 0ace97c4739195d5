#pragma once
// Small behaviours the engine's demo scenes (tests/data/scenes/) are made of, registered by
// the app so that `dentist --scene FILE` can open those scenes.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collision2D.h"

namespace Engine {
class TypeRegistry;
}

namespace App {

// Slides its entity in from `fromOffset` with an overshoot (OutBack), then punches its scale
// every `punchEvery` seconds so the motion keeps showing.
class DemoPanelIntro : public Engine::Behaviour {
public:
    Engine::Vector3 fromOffset{0.0f, 6.0f, 0.0f};
    float duration = 0.8f;
    Engine::Vector3 punch{0.15f, 0.15f, 0.0f};
    float punchEvery = 2.5f;

    void Start() override;
    // True once the slide-in has ended at the authored place.
    bool HasArrived() const { return arrived_; }

private:
    bool arrived_ = false;
};

// Colours its SpriteRenderer while any body is inside its trigger collider.
class DemoTriggerZone : public Engine::Behaviour, public Engine::ITriggerHandler2D {
public:
    Engine::Color idleColor{0.55f, 0.85f, 1.0f, 0.6f};
    Engine::Color occupiedColor{1.0f, 0.75f, 0.2f, 0.9f};

    void OnEnable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    int Occupants() const { return occupants_; }
    int TimesEntered() const { return entered_; }

private:
    void Show();
    int occupants_ = 0;
    int entered_ = 0;
};

// Plays the AudioSource on its entity when it is tapped or clicked (it needs a collider or a
// pointer shape), with a little punch.
class DemoTapToPlay : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void OnMouseUpAsButton() override;
};

void RegisterDemoTypes(Engine::TypeRegistry& registry);

}  // namespace App
