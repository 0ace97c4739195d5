/*
 * Turns virtual engine callbacks into public events that other code can subscribe to. Each
 * override does nothing but invoke its matching event, so the relay adds no step of its own
 * between the engine's call and that event. Neither class filters or stores a notification, so one
 * that arrives without subscribers leaves nothing to read later.
 */
#pragma once
// Relays of engine notifications as plain events, for code that listens to an object it does
// not own: 2D physics contacts of a collider (the instruments' tips) and per-object mouse
// messages.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Velmora {

class Physics2DCallbackProvider : public Engine::Behaviour,
                                  public Engine::ITriggerHandler2D,
                                  public Engine::ICollisionHandler2D {
public:
    // Looked up once, on this same object; collider() keeps giving the result of this lookup.
    void Awake() override { m_collider = GetComponent<Engine::Collider2D>(); }
    Engine::Collider2D* collider() const { return m_collider.Get(); }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { collisionEnter.Invoke(collision); }
    void OnCollisionExit2D(const Engine::Collision2D& collision) override { collisionExit.Invoke(collision); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { collisionStay.Invoke(collision); }
    void OnTriggerEnter2D(Engine::Collider2D& other) override { triggerEnter.Invoke(other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { triggerExit.Invoke(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { triggerStay.Invoke(other); }

    // The arguments are passed on by reference, with no copy made here.
    Engine::Event<const Engine::Collision2D&> collisionEnter, collisionExit, collisionStay;
    Engine::Event<Engine::Collider2D&> triggerEnter, triggerExit, triggerStay;

private:
    Engine::Ref<Engine::Collider2D> m_collider;
};

class MouseCallbackProvider : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void OnMouseDown() override { mouseDown.Invoke(); }
    void OnMouseUp() override { mouseUp.Invoke(); }
    // mouseClick follows OnMouseUpAsButton and not OnMouseUp, so code that must see plain releases
    // needs mouseUp.
    void OnMouseUpAsButton() override { mouseClick.Invoke(); }
    void OnMouseDrag() override { mouseDrag.Invoke(); }
    void OnMouseEnter() override { mouseEnter.Invoke(); }
    void OnMouseExit() override { mouseExit.Invoke(); }
    void OnMouseOver() override { mouseOver.Invoke(); }

    Engine::Event<> mouseDown, mouseUp, mouseClick, mouseDrag, mouseEnter, mouseExit, mouseOver;
};

}  // namespace Velmora
