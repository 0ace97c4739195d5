#pragma once
// Adapts the camera's orthographic size to the screen's aspect ratio once, at creation, so
// that scenes authored for the default ratio fit wider and narrower screens. A table of
// ratios says, per ratio, how much of the default width to keep: 0 keeps the camera's height,
// 2 keeps the default width, 1 is half-way. The component removes itself afterwards, except
// when the screen already has the default ratio.
#include <vector>

#include "engine/core/Component.h"

namespace Vorn {

class SmartAspectRatio : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = -50;

    struct Aspect {
        int x = 16;  // the ratio x:y, x >= y
        int y = 9;
        float type = 0.0f;
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    std::vector<Aspect> aspects = DefaultAspects();

    void Awake() override;

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
    static std::vector<Aspect> DefaultAspects();
};

}  // namespace Vorn
