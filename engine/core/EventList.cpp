/*
 * Runs one wired call on a target that still exists and logs a failed or throwing method, so the
 * caller can go on to the next call.
 */
#include "engine/core/EventList.h"

namespace Engine::detail {

void RunPersistentCall(const PersistentCall& call, std::span<const CallValue> args) {
    Object* target = call.target.Get();
    if (!target) return;  // a wired target that was destroyed counts as none
    // A single monostate stands for "no argument", so the method receives an empty list.
    if (!args.empty() && std::holds_alternative<std::monostate>(args.front()) && args.size() == 1) args = {};
    try {
        std::string error;
        if (!WiredMethods::Call(*target, call.method, args, error)) Log::Error("EventList: " + error);
    } catch (...) {
        LogCurrentException("EventList: " + call.method);
    }
}

}  // namespace Engine::detail
