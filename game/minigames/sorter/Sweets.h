#pragma once
// A thrown sweet of the sweets game: tapping an unhealthy one turns it healthy once and
// raises OnSelectSweets, which the score bar counts.
#include <string>

#include "engine/core/Component.h"
#include "framework/core/SafeEvent.h"

namespace Velmora {

class Sweets : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnSelectSweets;
};

}  // namespace Velmora
