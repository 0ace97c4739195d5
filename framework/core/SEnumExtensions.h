#pragma once
// Three small enumerations of the game and their names, without going through the type
// registry (they are read in hot paths and in logs).
#include <cstdint>
#include <string>

namespace Velmora {

enum class Axis : uint8_t { X = 1, Y = 2, Z = 4 };
enum class MultipleAxis : uint8_t { None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, XYZ = 255 };
// A two-state view in motion.
enum class ToggleState : uint8_t { Hidden = 0, Showing = 1, Hiding = 2, Shown = 3 };

constexpr MultipleAxis operator|(MultipleAxis a, MultipleAxis b) {
    return static_cast<MultipleAxis>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasAxis(MultipleAxis set, Axis axis) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(axis)) != 0;
}

class SEnumExtensions {
public:
    // The value's name. A value without one throws std::out_of_range naming "e". The set of
    // all three axes is "XYZ" whether written as every bit (255) or as X | Y | Z (7).
    static std::string ToString(Axis e);
    static std::string ToString(MultipleAxis e);
    static std::string ToString(ToggleState e);
};

}  // namespace Velmora
