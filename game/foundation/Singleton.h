#pragma once
// One current instance of a component type, placed in a scene or created on first access.
//
//   class UpdateCaller : public Velmora::Singleton<UpdateCaller> { ... };
//   UpdateCaller::Instance();          // the instance, created on a new object when missing
//   UpdateCaller::UnsafeInstance();    // the instance or null, never creates
//
// The first instance to wake becomes the instance; a later one destroys its whole object, so
// a scene that brings a second copy keeps the first. Nothing is created while the application
// quits or while its runtime is being torn down, and the instance is held weakly, so no state
// outlives the runtime that made it. A deriving type that overrides Awake or OnDestroy calls
// the base first. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/core/TypeName.h"

namespace Velmora {

template <class T>
class Singleton : public Engine::Behaviour {
public:
    // The instance, created when there is none; null while the application quits.
    static T* Instance() {
        if (!s_UnsafeInstance) CreateInstance();
        return s_UnsafeInstance.Get();
    }
    // A second instance destroys the object of the given one; otherwise it becomes the instance.
    static void SetInstance(T* value) {
        if (!value) return;
        if (s_UnsafeInstance) {
            if (s_UnsafeInstance.Get() != value) Engine::Destroy(&value->GetEntity());
            return;
        }
        s_UnsafeInstance = value;
    }
    static T* UnsafeInstance() { return s_UnsafeInstance.Get(); }
    static bool HasInstance() { return s_UnsafeInstance != nullptr; }

    static void CreateInstance() {
        if (s_UnsafeInstance || IsQuitting()) return;
        Engine::Entity& entity = Engine::Entity::Create(Vorn::Utility::ShortTypeName(typeid(T)));
        T& created = entity.AddComponent<T>();
        if (s_UnsafeInstance.Get() != &created) return;
        static_cast<Singleton&>(created).OnInstanceCreated();
    }

    // The application has started to quit (or its runtime is going away): nothing is created.
    static bool IsQuitting() {
        Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
        return !runtime || runtime->IsQuitting() || !runtime->PersistentScene().IsLoaded();
    }

    void Awake() override { SetInstance(static_cast<T*>(this)); }
    void OnDestroy() override {
        if (s_UnsafeInstance.Get() != static_cast<T*>(this)) return;
        s_UnsafeInstance.Reset();
        OnInstanceDestroyed();
    }

protected:
    Singleton() = default;
    // Only for instances made by CreateInstance, not for those placed in a scene.
    virtual void OnInstanceCreated() {}
    virtual void OnInstanceDestroyed() {}

private:
    static inline Engine::Ref<T> s_UnsafeInstance;
};

// A singleton that comes back: when its instance is destroyed (a scene unload, a stray
// Destroy), a new one is created at once on a new object, unless the application quits.
template <class T>
class UndestroyableSingleton : public Singleton<T> {
public:
    void OnDestroy() override {
        const bool wasInstance = Singleton<T>::UnsafeInstance() == static_cast<T*>(this);
        Singleton<T>::OnDestroy();
        if (wasInstance && CanCreateNewInstance()) Singleton<T>::CreateInstance();
    }

protected:
    virtual bool CanCreateNewInstance() { return true; }
};

}  // namespace Velmora
