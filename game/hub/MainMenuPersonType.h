#pragma once
// The family members who can stand in the main menu; each value's name is also the skin name
// the full-size character shows.
#include <cstdint>
#include <string>

namespace Velmora {

enum class MainMenuPersonType : int32_t {
    CatDaughter = 0,
    CatPapa = 1,
    RufoMama = 2,
    RufoPapa = 3,
    RufoSon = 4,
    PandaDaughter = 5,
    PandaMama = 6,
    PandaPapa = 7,
    PandaSon = 8,
    PigDaughter = 9,
    PigMama = 10,
    PigPapa = 11,
    RhinoDaughter = 12,
    RhinoPapa = 13,
    RhinoMama = 14,
    RhinoSon = 15,
};

inline constexpr int kMainMenuPersonCount = 16;

// "CatDaughter" ... "RhinoSon"; empty for a value outside the list.
std::string MainMenuPersonName(MainMenuPersonType person);

}  // namespace Velmora
