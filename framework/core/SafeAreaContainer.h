#pragma once
// Fits a UI rectangle to the screen's safe area (the part free of notches and rounded
// corners) by its anchors, and follows the safe area every frame, writing only when it
// changed. Each axis can ignore the safe area. The statics give the safe area in pixels and
// its corners in world units.
#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::Utility {

class SafeAreaContainer : public Engine::Behaviour {
public:
    bool ignoreX = false;
    bool ignoreY = false;

    void Awake() override;
    void Update() override;
    // Fits the container when the safe area changed since the last fit.
    void Refresh();

    // Pixels, origin at the lower left.
    static Engine::Rect SafeArea();
    // The safe area's corners and centre as world points of FindCamera's camera at depth 0.
    static Engine::Vector3 MinSafeAreaWorld();
    static Engine::Vector3 MaxSafeAreaWorld();
    static Engine::Vector3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }
    // Sets the rectangle's anchors to the safe area's share of the screen; its offsets stay.
    // While the screen has no size yet, tries again next frame.
    static void Refresh(Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY);

    Engine::RectTransform* container = nullptr;
    Engine::Rect lastSafeArea;
};

}  // namespace Vorn::Utility
