#pragma once
// The persistent object "ServiceContainer" that carries the framework's services, and its
// overlay canvas "ServiceCanvas" (sort order 32766, above every scene canvas).
//
// Both are created on first use and kept across scene loads; when the engine has destroyed
// the container (or the canvas), the next use creates a new one. Destroying the container
// through the framework's Destroy is refused. Main thread only.
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace Engine {
class EntityTemplate;
}

namespace Vorn {

// The service canvas's settings as authored data and tools read them: a screen overlay with
// this sorting order (its Engine::Canvas is set from them).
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

    // A new instance of the template as a child of the container; null (logged) when the
    // template cannot be built.
    static Engine::Entity* Instantiate(const Engine::EntityTemplate& source);
    // A new instance as a child of the service canvas, at the template's anchored position;
    // with `add_beginning` it becomes the first child, so it draws beneath the other views.
    static Engine::Entity* InstantiateUI(const Engine::EntityTemplate& source, bool add_beginning = false);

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

    // For AgentObject: instantiates the agent's template from the resources into the
    // container (or the canvas). A missing or broken template is logged as a warning naming
    // the agent type, "<type>: Prefab not found to path <path>"; false then.
    static bool InstantiateAgentTemplate(std::string_view path, bool ui, bool add_beginning, const std::type_info& agent);
    static void ReportTemplateWithoutAgent(std::string_view path, const std::type_info& agent);
};

}  // namespace Vorn
