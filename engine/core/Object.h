#pragma once
// Base of everything game code can hold a reference to (entities, components, assets),
// and Ref<T>, the weak handle that reads as none once its object is destroyed.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; outlives the object so that a Ref can
// always ask whether the object is still there.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process, never reused.
    int GetInstanceID() const { return id_; }
    // False from the moment the object is destroyed (not merely scheduled for it).
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<detail::LifeToken>& Token() const { return token_; }

protected:
    // Flips the object to "destroyed" for every Ref; called by the owner that destroys it.
    void MarkDestroyed() { token_->alive = false; }

private:
    friend class Entity;
    friend class Runtime;
    friend void DestroyImmediate(Object*);
    // Destroys the object now. Entities and components override it to run their callbacks
    // and detach; a plain object (an asset) only reads as destroyed from then on.
    virtual void DestroyNow() { MarkDestroyed(); }

    std::string name_;
    int id_;
    std::shared_ptr<detail::LifeToken> token_;
};

// Schedules destruction at the end of the current frame, or after `delaySeconds` of scaled
// time. The object stays usable until then; a null or already destroyed object is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys at once. Safe from inside the object's own callbacks: the memory of entities and
// components is released at the end of the frame, so `this` stays valid until the call returns.
void DestroyImmediate(Object* object);

// A weak reference. Compares equal to nullptr once the object is destroyed; dereferencing a
// destroyed object throws std::logic_error instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.GetUnchecked()), token_(other.TokenPtr()) {}

    T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Typed view of the same object; none when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // The pointer whether or not the object lives; for identity comparisons only.
    T* GetUnchecked() const { return ptr_; }
    const std::shared_ptr<detail::LifeToken>& TokenPtr() const { return token_; }

private:
    T& Checked() const {
        T* object = Get();
        if (!object) throw std::logic_error("Ref: the object was destroyed or is none");
        return *object;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.Get() == nullptr;
}
template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return static_cast<const void*>(a.Get()) == static_cast<const void*>(b.Get());
}
template <class T, class U, class = std::enable_if_t<std::is_base_of_v<Object, U>>>
bool operator==(const Ref<T>& a, const U* b) {
    return static_cast<const void*>(a.Get()) == static_cast<const void*>(b);
}

// Null-safe liveness test for raw pointers held within one call.
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept { return std::hash<const void*>()(ref.GetUnchecked()); }
};
