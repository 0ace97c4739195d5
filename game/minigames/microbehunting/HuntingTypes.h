#pragma once
// The enumerations the microbe hunt shares between its hunters, microbes, phrases and scenes.
#include <cstdint>

namespace Tamsel::MicrobeHunting {

// The two hunters; the choice is kept in the variable buffer under "ChosenCharacter".
enum class Characters : int32_t { DRAVO = 0, QUB = 1 };

enum class MoveStates : int32_t { idle = 0, run = 1, walk = 2, stun = 3 };

// A fake microbe is caught like any other but never makes the hunter say anything.
enum class MicrobeTypes : int32_t { simple = 0, fake = 1 };

// The situations a hunter has phrases for.
enum class SoundType : int32_t { captureSound = 0, getTargetSound = 1, moveHintSound = 2, attackHintSound = 3, introSound = 4 };

}  // namespace Tamsel::MicrobeHunting
