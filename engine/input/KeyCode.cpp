/*
 * Translates between key codes and their names through one table indexed by the enum value, so
 * both directions read the same list.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Engine {
namespace {

// Entries follow the enum's order: KeyCode::Tab has value 2 and kNames[2] is "Tab". A key added to
// the enum needs its name at the same position here.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames{
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete", "Backquote", "Minus", "Equals", "Comma", "Period", "Slash",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    // Index 0 is skipped because None is also the answer when nothing matches.
    for (size_t i = 1; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

std::string KeyCodeName(KeyCode code) {
    auto index = static_cast<size_t>(code);
    // KeyCode::Count and values beyond it read as "None".
    return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace Engine
