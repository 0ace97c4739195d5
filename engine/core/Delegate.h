#pragma once
// A callable with an identity. Two delegates bound to the same method of the same target
// compare equal, which is what lets an event refuse or remove a subscription by method and
// target. A delegate whose target is an engine Object holds it weakly: once the object is
// destroyed the delegate reads as dead and events skip and prune it.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

namespace detail {
inline uint64_t NextDelegateKey() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class T>
    static Delegate Bind(T* target, R (T::*method)(Args...)) {
        Delegate d;
        d.call_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        d.SetTarget(target);
        d.SetMethod(method);
        return d;
    }
    template <class T>
    static Delegate Bind(const T* target, R (T::*method)(Args...) const) {
        Delegate d;
        d.call_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        d.SetTarget(target);
        d.SetMethod(method);
        return d;
    }
    static Delegate Static(R (*function)(Args...)) {
        Delegate d;
        d.call_ = function;
        d.SetMethod(function);
        return d;
    }
    // A callable with an identity of its own: equal only to copies of this delegate.
    // With an owner, the delegate dies with it.
    template <class F>
    static Delegate Lambda(F&& function, const Object* owner = nullptr) {
        Delegate d;
        d.call_ = std::forward<F>(function);
        d.key_ = detail::NextDelegateKey();
        if (owner) d.SetTarget(owner);
        return d;
    }

    bool IsBound() const { return static_cast<bool>(call_); }
    // False once an Object target has been destroyed.
    bool IsAlive() const { return call_ && (!weak_ || (life_ && life_->alive)); }
    const void* Target() const { return target_; }

    R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.call_ || !b.call_) return !a.call_ && !b.call_;
        if (a.key_ != 0 || b.key_ != 0) return a.key_ == b.key_;
        return a.target_ == b.target_ && a.methodType_ && b.methodType_ && *a.methodType_ == *b.methodType_ &&
               a.methodSize_ == b.methodSize_ && std::memcmp(a.method_.data(), b.method_.data(), a.methodSize_) == 0;
    }

private:
    template <class T>
    void SetTarget(const T* target) {
        target_ = target;
        if constexpr (std::is_base_of_v<Object, T>) {
            weak_ = true;
            life_ = target ? target->Token() : nullptr;
        }
    }
    template <class M>
    void SetMethod(M method) {
        static_assert(sizeof(M) <= sizeof(method_), "method pointer too large");
        methodType_ = &typeid(M);
        methodSize_ = sizeof(M);
        std::memcpy(method_.data(), &method, sizeof(M));
    }

    std::function<R(Args...)> call_;
    const void* target_ = nullptr;
    std::shared_ptr<detail::LifeToken> life_;
    bool weak_ = false;
    const std::type_info* methodType_ = nullptr;
    std::array<unsigned char, 16> method_{};
    size_t methodSize_ = 0;
    uint64_t key_ = 0;
};

}  // namespace Engine
