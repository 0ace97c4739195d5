/*
 * Compares the screen's ratio with the default one, takes the first table row that fits, and
 * rescales the orthographic size of the camera on the same entity.
 */
#include "framework/core/SmartRatio.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Vorn {

// Rows must run from the widest ratio to the narrowest, because Awake stops at the first match.
std::vector<SmartAspectRatio::Aspect> SmartAspectRatio::DefaultAspects() {
    return {{13, 6, 1.0f}, {37, 18, 1.0f}, {18, 9, 1.0f}, {16, 9, 0.0f},
            {17, 10, 2.0f}, {16, 10, 2.0f}, {3, 2, 1.0f}, {4, 3, 1.0f}};
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    // With size 5, default 16:9 and a 4:3 camera, fraction 0 gives 5, 1 gives about 5.71 and 2
    // gives about 6.67.
    return size * defaultAspect / ((defaultAspect - aspect) * (1.0f - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::Awake() {
    const float W = static_cast<float>(Engine::Screen::Width());
    const float H = static_cast<float>(Engine::Screen::Height());
    if (W < 1.0f || H < 1.0f || defaultAspectX <= 0 || defaultAspectY <= 0) {
        Engine::Log::Warning("SmartAspectRatio: no screen size or default aspect; the camera keeps its size");
        Engine::Destroy(this);
        return;
    }
    const bool landscape = H < W;
    const float a = landscape ? W / H : H / W;
    const float b = landscape ? static_cast<float>(defaultAspectX) / static_cast<float>(defaultAspectY)
                              : static_cast<float>(defaultAspectY) / static_cast<float>(defaultAspectX);
    if (Engine::Mathf::Approximately(a, b)) return;

    // The screen's ratio is rounded but the table's is floored, so near-equal ratios still match:
    // 2340 by 1080 gives 2.17 against 2.16 for 13:6.
    const float d = Engine::Mathf::Round(a * 100.0f) / 100.0f;
    for (const Aspect& aspect : aspects) {
        if (aspect.y == 0) continue;
        const float e = std::floor(static_cast<float>(aspect.x) / static_cast<float>(aspect.y) * 100.0f) / 100.0f;
        if (!(d > e) && !Engine::Mathf::Approximately(d, e)) continue;
        if (aspect.type != 0.0f) {
            if (Engine::Camera* camera = GetComponent<Engine::Camera>())
                camera->SetOrthographicSize(SizeForAspect(camera->OrthographicSize(), camera->Aspect(), aspect.type, b));
            else Engine::Log::Warning("SmartAspectRatio: no camera on " + GetEntity().GetName());
        }
        // Rows of type 0 end the search too, leaving the size unchanged; so does a screen below
        // every row, such as 5:4.
        break;
    }
    Engine::Destroy(this);
}

}  // namespace Vorn
