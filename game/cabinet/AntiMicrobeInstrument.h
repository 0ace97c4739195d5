#pragma once
// An instrument of the bacteria task: dragged over the microbes in the mouth, it kills them.
#include "game/foundation/DraggableItem2D.h"

namespace Velmora {

class AntiMicrobeInstrument : public DraggableItem2D {};

}  // namespace Velmora
