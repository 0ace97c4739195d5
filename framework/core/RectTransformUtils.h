#pragma once
// Two rectangle operations the framework's buttons use.
#include <initializer_list>

#include "engine/core/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Vorn {

class RectTransformUtils {
public:
    // Moves the pivot to the centre while the rectangle stays where it is on screen.
    static void CenterPivot(Engine::RectTransform& rt);
    // The component-wise product, starting from (1, 1).
    static Engine::Vector2 MultiplyV2(std::initializer_list<Engine::Vector2> items);
};

}  // namespace Vorn
