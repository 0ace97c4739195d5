/*
 * Adds up the stars of all listed levels on Awake, scales the sum down by a coefficient and
 * switches on that many star objects from the front of the list. Nothing is switched off here.
 */
#include "game/scripting/StarsController.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Log.h"

namespace Velmora {

int StarsController::ShownStars(int sum, float coefficient) {
    if (coefficient == 0.0f) return 0;
    const float quotient = static_cast<float>(sum) / coefficient;
    const int previous = std::fegetround();
    // Halves go to the even neighbour in this mode: 5 / 2 = 2.5 shows 2, while 7 / 2 = 3.5 shows
    // 4. The caller's rounding mode is restored afterwards.
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(quotient);
    std::fesetround(previous);
    return static_cast<int>(rounded);
}

void StarsController::Awake() {
    for (const auto& level : _levelsList)
        if (level != nullptr) _sumStars += level->StarsCount();
    // From here on the field holds the number of stars to show, no longer the raw sum.
    _sumStars = ShownStars(_sumStars, _starsCoeficient);
    const int stars = static_cast<int>(_starsList.size());
    if (_sumStars > stars)
        Engine::Log::Warning("StarsController '" + GetEntity().GetName() + "': " + std::to_string(_sumStars) +
                             " stars to show, " + std::to_string(stars) + " star objects");
    for (int i = 0; i < _sumStars && i < stars; ++i)
        if (Engine::Entity* star = _starsList[static_cast<size_t>(i)].Get()) star->SetActive(true);
}

}  // namespace Velmora
