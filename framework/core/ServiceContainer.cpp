/*
 * Keeps two engine objects, the container and its overlay canvas, behind references that are
 * looked up again on each use, so the next caller rebuilds a destroyed one. Plain instances are
 * parented to the container and views to the canvas, which obtains the container first.
 * InstantiateAgentTemplate adds loading and logging on top of the two instantiate functions and
 * reports only success or failure.
 */
#include "framework/core/ServiceContainer.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/core/TypeName.h"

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
    // A canvas that is alive but no longer under the current container also counts as missing, so
    // a new one is built under this root.
    if (!existing || existing->GetParent() != &root) {
        Engine::Entity& created = Engine::Entity::Create("ServiceCanvas", &root, true);
        const ServiceCanvasInfo& info = created.AddComponent<ServiceCanvasInfo>();
        // An overlay above every scene canvas, scaled like the code-built canvases.
        auto& canvas = created.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        // The order is read from the info component, so the data that tools see and the real
        // canvas agree.
        canvas.SetSortOrder(info.sortingOrder);
        created.AddComponent<Engine::GraphicRaycaster>();
        auto& scaler = created.AddComponent<Engine::CanvasScaler>();
        scaler.SetScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetScreenMatchMode(Engine::ScreenMatchMode::Expand);
        canvasObject = &created;
        existing = &created;
    }
    return *existing->GetRectTransform();
}

Engine::Entity* ServiceContainer::Instantiate(const Engine::EntityTemplate& source) {
    return Engine::Instantiate(source, &container());
}

Engine::Entity* ServiceContainer::InstantiateUI(const Engine::EntityTemplate& source, bool add_beginning) {
    Engine::Entity* view = Engine::Instantiate(source, &canvas().GetEntity());
    if (view && add_beginning) view->SetAsFirstSibling();
    return view;
}

bool ServiceContainer::InstantiateAgentTemplate(std::string_view path, bool ui, bool add_beginning,
                                                const std::type_info& agent) {
    std::string why;
    std::vector<Engine::DataError> errors;
    auto source = Engine::Resources::LoadTemplate(path, why, errors);
    Engine::LogDataErrors("ServiceContainer", errors);
    Engine::Entity* created = nullptr;
    // `created` stays null both when loading fails and when instantiation fails, so the one
    // warning below covers both.
    if (source) created = ui ? InstantiateUI(*source, add_beginning) : Instantiate(*source);
    if (!created) {
        Engine::Log::Warning(Utility::FullTypeName(agent) + ": Prefab not found to path " + std::string(path));
        return false;
    }
    return true;
}

void ServiceContainer::ReportTemplateWithoutAgent(std::string_view path, const std::type_info& agent) {
    Engine::Log::Warning(Utility::FullTypeName(agent) + ": the prefab at path " + std::string(path) + " carries no " +
                         Utility::ShortTypeName(agent));
}

void ServiceContainer::Destroy(Engine::Object* object, float delaySeconds) {
    // The null test is needed because Get() is also null when no container lives, and a null
    // object would then pass for the container. The canvas is not refused here; canvas() rebuilds
    // it on the next use.
    if (object && object == containerObject.Get()) {
        Engine::Log::Error("It is impossible to destroy a service container!");
        return;
    }
    Engine::Destroy(object, delaySeconds);
}

}  // namespace Vorn
