#pragma once
// The persistent object "ServiceContainer" that carries the framework's services, and its
// overlay canvas "ServiceCanvas" (sort order 32766, above every scene canvas).
//
// Both are created on first use and kept across scene loads; when the engine has destroyed
// the container (or the canvas), the next use creates a new one. Destroying the container
// through the framework's Destroy is refused. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace Vorn {

// What the service canvas must be once the UI toolkit draws canvases: a screen overlay with
// this sorting order. The toolkit's canvas takes these values from here.
class ServiceCanvasInfo : public Engine::Component {
public:
    static constexpr int kSortingOrder = 32766;
    int sortingOrder = kSortingOrder;
    bool screenOverlay = true;
};

class ServiceContainer {
public:
    // The container object, created first when missing.
    static Engine::Entity& container();
    // The root rectangle of "ServiceCanvas", a child of the container, created first when
    // missing (the container before it).
    static Engine::RectTransform& canvas();
    // Whether the container lives now; creates nothing.
    static bool Exists();

    template <class T>
    static T& AddComponent() {
        return container().AddComponent<T>();
    }
    template <class T>
    static T& AddComponentUI() {
        return canvas().GetEntity().AddComponent<T>();
    }

    // Engine::Destroy, except for the container itself: that logs the error "It is impossible
    // to destroy a service container!" and keeps it.
    static void Destroy(Engine::Object* object, float delaySeconds = 0.0f);
};

}  // namespace Vorn
