#pragma once
// The switch that lets the settings record turn the framework's after-scene-load start-up
// hooks off. Every switchable hook starts with
//
//   Vorn::AwakeStatic::Done(typeid(PauseManager));
//
// which returns when the switch is on and otherwise throws SkipAwakeStatic, ending the hook
// before it has done anything; the type registry's start-up run logs it and runs the rest.
// The switch starts on; loading the settings record copies its `static_awake_initialization`
// into it. Main thread only.
#include <exception>
#include <typeinfo>

namespace Vorn {

class AwakeStatic {
public:
    // Abandons a hook; its message is "by Vorn Settings." and it carries no stack trace.
    class SkipAwakeStatic : public std::exception {
    public:
        const char* what() const noexcept override { return "by Vorn Settings."; }
    };

    // The hook's own class is named for the reader of the call; it changes nothing.
    static void Done(const std::type_info& hook);

    static inline bool enabled = true;
};

}  // namespace Vorn
