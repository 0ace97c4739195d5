/*
 * Finds a method by name in one process-wide table and runs the newest entry whose type test
 * accepts the target.
 */
#include "engine/core/WiredMethods.h"

namespace Engine {

std::unordered_map<std::string, std::vector<WiredMethods::Entry>>& WiredMethods::Table() {
    // Built on first use, so registrations made while other files' statics initialise already find
    // a usable table.
    static std::unordered_map<std::string, std::vector<Entry>> table;
    return table;
}

bool WiredMethods::Call(Object& target, std::string_view name, std::span<const CallValue> args, std::string& error) {
    auto& table = Table();
    auto it = table.find(std::string(name));
    if (it != table.end()) {
        // The most recently registered match wins, so a derived type can take over a name.
        for (auto entry = it->second.rbegin(); entry != it->second.rend(); ++entry) {
            if (entry->accepts(target)) {
                entry->invoke(target, args);
                return true;
            }
        }
    }
    error = "no method '" + std::string(name) + "' on '" + target.GetName() + "'";
    return false;
}

bool WiredMethods::Has(const Object& target, std::string_view name) {
    auto& table = Table();
    auto it = table.find(std::string(name));
    if (it == table.end()) return false;
    // One accepting entry is enough, so order is irrelevant. The cast only fits the accepts
    // signature; the registered test is a dynamic_cast and changes nothing.
    for (const auto& entry : it->second)
        if (entry.accepts(const_cast<Object&>(target))) return true;
    return false;
}

}  // namespace Engine
