#pragma once
// The event wired in authored data: persistent calls (a target, a method name registered in
// WiredMethods, an optional fixed argument) followed by listeners added at run time.
// Removing all listeners removes only the run-time ones; the wired calls stay.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WiredMethods.h"

namespace Engine {

struct PersistentCall {
    Ref<Object> target;
    std::string method;
    CallValue argument;               // used when passEventArguments is false
    bool passEventArguments = false;  // forward the raised arguments instead
};

namespace detail {
template <class T>
CallValue ToCallValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<int>(value);
    else if constexpr (std::is_floating_point_v<T>) return static_cast<float>(value);
    else if constexpr (std::is_convertible_v<T, std::string>) return std::string(value);
    else if constexpr (std::is_convertible_v<T, Object*>) return Ref<Object>(static_cast<Object*>(value));
    else return std::monostate{};
}
void RunPersistentCall(const PersistentCall& call, std::span<const CallValue> args);
}  // namespace detail

template <class... Args>
class EventList {
public:
    using Handler = Delegate<void(Args...)>;

    void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }
    std::vector<PersistentCall>& PersistentCalls() { return persistent_; }

    void AddListener(Handler handler) { listeners_.Add(std::move(handler)); }
    template <class F>
    Handler AddListener(F&& function, const Object* owner = nullptr) {
        auto handler = Handler::Lambda(std::forward<F>(function), owner);
        listeners_.Add(handler);
        return handler;
    }
    bool RemoveListener(const Handler& handler) { return listeners_.Remove(handler); }
    void RemoveAllListeners() { listeners_.Clear(); }
    size_t ListenerCount() const { return listeners_.Count(); }

    void Invoke(Args... args) {
        for (size_t i = 0; i < persistent_.size(); ++i) {
            const PersistentCall call = persistent_[i];
            if (call.passEventArguments) {
                const CallValue values[] = {detail::ToCallValue(args)..., CallValue{}};
                detail::RunPersistentCall(call, std::span<const CallValue>(values, sizeof...(Args)));
            } else {
                detail::RunPersistentCall(call, std::span<const CallValue>(&call.argument, 1));
            }
        }
        listeners_.Invoke(args...);
    }

private:
    std::vector<PersistentCall> persistent_;
    Event<Args...> listeners_;
};

}  // namespace Engine
