#pragma once
// Methods that authored data may call by name on an object: the calls of wired events.
// Each type registers the methods its wired events may name; a call finds the method by
// name on the target's type or any registered base.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// One argument of a wired call: nothing, or a value of one of these kinds.
using CallValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

class WiredMethods {
public:
    using Invoker = std::function<void(Object& target, std::span<const CallValue> args)>;

    // Registers `name` for targets of type T. The invoker receives the target already
    // known to be a T and the call's arguments; it throws std::invalid_argument on
    // arguments it cannot take.
    template <class T>
    static void Register(std::string name, std::function<void(T&, std::span<const CallValue>)> invoker) {
        Table()[std::move(name)].push_back(
            {[](Object& o) { return dynamic_cast<T*>(&o) != nullptr; },
             [invoker = std::move(invoker)](Object& o, std::span<const CallValue> args) {
                 invoker(static_cast<T&>(dynamic_cast<T&>(o)), args);
             }});
    }
    // Convenience for a method without arguments.
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Register<T>(std::move(name), [method](T& target, std::span<const CallValue>) { (target.*method)(); });
    }

    // Calls `name` on the target. False (and `error` set) when no registered type of the
    // target has that method. Exceptions of the method propagate to the caller.
    static bool Call(Object& target, std::string_view name, std::span<const CallValue> args, std::string& error);
    static bool Has(const Object& target, std::string_view name);

private:
    struct Entry {
        bool (*accepts)(Object&);
        Invoker invoke;
    };
    static std::unordered_map<std::string, std::vector<Entry>>& Table();
};

}  // namespace Engine
