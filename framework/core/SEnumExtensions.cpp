/*
 * Turns the three enums into their names with plain switches, and sends values without a name to
 * one shared function that throws.
 */
#include "framework/core/SEnumExtensions.h"

#include <stdexcept>

namespace Velmora {

namespace {
[[noreturn]] void OutOfRange(int value) {
    throw std::out_of_range("e: no name for the value " + std::to_string(value));
}
}  // namespace

std::string SEnumExtensions::ToString(Axis e) {
    switch (e) {
        case Axis::X: return "X";
        case Axis::Y: return "Y";
        case Axis::Z: return "Z";
    }
    // Reached only by a number cast into the enum, such as 3 for Axis. OutOfRange never returns,
    // so no return is needed here.
    OutOfRange(static_cast<int>(e));
}

std::string SEnumExtensions::ToString(MultipleAxis e) {
    // Switches on the raw number because 7 (1 | 2 | 4) has no enumerator.
    switch (static_cast<uint8_t>(e)) {
        case 0: return "None";
        case 1: return "X";
        case 2: return "Y";
        case 3: return "XY";
        case 4: return "Z";
        case 5: return "XZ";
        case 6: return "YZ";
        case 7:
        case 255: return "XYZ";
        default: OutOfRange(static_cast<int>(e));
    }
}

std::string SEnumExtensions::ToString(ToggleState e) {
    switch (e) {
        case ToggleState::Hidden: return "Hidden";
        case ToggleState::Showing: return "Showing";
        case ToggleState::Hiding: return "Hiding";
        case ToggleState::Shown: return "Shown";
    }
    OutOfRange(static_cast<int>(e));
}

}  // namespace Velmora
