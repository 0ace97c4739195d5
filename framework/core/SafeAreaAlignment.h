#pragma once
// Places its object at an edge or the centre of the screen's safe area (or of the camera's
// view), with offsets in world units, once: at creation, or at the first start when
// `awakeApply` is off.
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Vorn::Utility {

class SafeAreaAlignment : public Engine::Behaviour {
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

    bool awakeApply = true;
    // The safe area's edges instead of the camera's.
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0.0f;
    float yOffset = 0.0f;

    void Awake() override;
    void Start() override;
    void SetAlignment();

    static Engine::Vector3 CalculatePosition(const Engine::Vector3& current, const Engine::Camera* mainCamera,
                                             hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset,
                                             bool relativeSafeArea);
    // Offsets from the camera's edges (never the safe area's).
    static Engine::Vector2 CalculateOffsetForPosition(const Engine::Vector3& position, const Engine::Camera* mainCamera,
                                                      hAlignment horizontal, vAlignment vertical);
};

}  // namespace Vorn::Utility
