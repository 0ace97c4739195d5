#pragma once
// Places its object at an edge or the centre of the camera's view, with offsets, once: at
// creation, or at the first start when `awakeApply` is off. In the relative mode the offsets
// are fractions of the view's half-width and half-height, so a distance from the centre
// scales with the screen.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Vorn {

class Alignment : public Engine::Behaviour {
public:
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };

    bool awakeApply = true;
    // Both axes as centerRelative.
    bool relative = false;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0.0f;
    float yOffset = 0.0f;

    void Awake() override;
    void Start() override;

    // Moves the object to its place on this screen.
    void SetAlignment();
    // Takes the object's present place as relative offsets, so that SetAlignment keeps it
    // there and scales its distance from the centre on other screens.
    void GetRelativePosition();

    static Engine::Vector3 CalculatePosition(const Engine::Vector3& current, const Engine::Camera* mainCamera,
                                             hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset);
    // The offsets that CalculatePosition turns back into `position`.
    static Engine::Vector2 CalculateOffsetForPosition(const Engine::Vector3& position, const Engine::Camera* mainCamera,
                                                      hAlignment horizontal, vAlignment vertical);
};

}  // namespace Vorn
