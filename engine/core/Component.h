#pragma once
// Components live on exactly one entity. Behaviour adds the enabled flag and the callbacks
// the frame loop delivers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Entity;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;
class Collider2D;
struct Collision2D;
class ITriggerHandler2D;
class ICollisionHandler2D;

// Callbacks a component type overrides; only those are dispatched to it.
enum CallbackBits : uint32_t {
    kCallbackUpdate = 1u << 0,
    kCallbackLateUpdate = 1u << 1,
    kCallbackFixedUpdate = 1u << 2,
    kCallbackApplication = 1u << 3,  // pause, focus, quit
    // Set only for a type known to leave that contact Stay callback alone: the physics world
    // then makes it no such calls on every step.
    kCallbackNoTriggerStay = 1u << 4,
    kCallbackNoCollisionStay = 1u << 5,
};

class Component : public Object {
public:
    ~Component() override;

    Entity& GetEntity() const { return *entity_; }
    Transform& GetTransform() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Execution order of this component's type: lower runs first, for creation, start and
    // updates alike. Declared by the type as `static constexpr int kExecutionOrder = N;`.
    int ExecutionOrder() const { return executionOrder_; }
    uint32_t Callbacks() const { return callbacks_; }
    bool IsAwake() const { return awake_; }

protected:
    Component() = default;

private:
    friend class Entity;
    friend class Runtime;
    void DestroyNow() override;

    Entity* entity_ = nullptr;
    int executionOrder_ = 0;
    uint32_t callbacks_ = 0;
    uint64_t sequence_ = 0;  // creation order, breaks ties of equal execution order
    bool awake_ = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // The callbacks. Only those a type overrides are called; see docs/engine.md for the order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines owned by this behaviour: they stop when it is disabled or destroyed.
    // Starting one on an inactive or disabled behaviour logs an error and returns none.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

private:
    friend class Entity;
    friend class Runtime;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyCalled_ = false;
    int updateSlot_[3] = {-1, -1, -1};
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

namespace detail {
// Which callbacks T overrides, decided from the types of the member pointers: an inherited
// callback has Behaviour's own member pointer type.
template <class T>
constexpr uint32_t CallbackMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint32_t mask = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kCallbackUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kCallbackLateUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kCallbackFixedUpdate;
        if (!std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)> ||
            !std::is_same_v<decltype(&T::OnApplicationFocus), void (Behaviour::*)(bool)> ||
            !std::is_same_v<decltype(&T::OnApplicationQuit), void (Behaviour::*)()>)
            mask |= kCallbackApplication;
        // A Stay callback that cannot be looked at (overloaded, not public) counts as overridden.
        if constexpr (requires { &T::OnTriggerStay2D; })
            if (std::is_same_v<decltype(&T::OnTriggerStay2D), void (ITriggerHandler2D::*)(Collider2D&)>)
                mask |= kCallbackNoTriggerStay;
        if constexpr (requires { &T::OnCollisionStay2D; })
            if (std::is_same_v<decltype(&T::OnCollisionStay2D), void (ICollisionHandler2D::*)(const Collision2D&)>)
                mask |= kCallbackNoCollisionStay;
        return mask;
    }
}
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
    else return 0;
}
}  // namespace detail

}  // namespace Engine
