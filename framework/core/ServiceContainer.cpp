#include "framework/core/ServiceContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Vorn {
namespace {

Engine::Ref<Engine::Entity> containerObject;
Engine::Ref<Engine::Entity> canvasObject;

}  // namespace

bool ServiceContainer::Exists() { return containerObject != nullptr; }

Engine::Entity& ServiceContainer::container() {
    if (Engine::Entity* existing = containerObject.Get()) return *existing;
    Engine::Entity& created = Engine::Entity::Create("ServiceContainer");
    Engine::KeepAcrossSceneLoads(created);
    containerObject = &created;
    return created;
}

Engine::RectTransform& ServiceContainer::canvas() {
    Engine::Entity& root = container();
    Engine::Entity* existing = canvasObject.Get();
    if (!existing || existing->GetParent() != &root) {
        Engine::Entity& created = Engine::Entity::Create("ServiceCanvas", &root, true);
        created.AddComponent<ServiceCanvasInfo>();
        canvasObject = &created;
        existing = &created;
    }
    return *existing->GetRectTransform();
}

void ServiceContainer::Destroy(Engine::Object* object, float delaySeconds) {
    if (object && object == containerObject.Get()) {
        Engine::Log::Error("It is impossible to destroy a service container!");
        return;
    }
    Engine::Destroy(object, delaySeconds);
}

}  // namespace Vorn
