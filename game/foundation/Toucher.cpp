/*
 * A click while no touch is reported leaves `touch` as it was.
 */
#include "game/foundation/Toucher.h"

namespace Velmora {

void Toucher::Awake() { Engine::Input::SetMultiTouchEnabled(true); }

void Toucher::OnMouseDown() {
    for (const Engine::Touch& current : Engine::Input::Touches()) touch = current;
}

}  // namespace Velmora
