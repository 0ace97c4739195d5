/*
 * Records the sorting order each renderer of an object and its descendants had when first seen,
 * and later writes orders relative to it. Init has to run before the element reaches the
 * controller, as the controller's refresh overwrites the live orders that CheckForNewItems reads.
 * From then on the controller calls SetTemp__OrderInLayer with a base, or
 * ReturnDefault__OrderInLayer to drop it.
 */
#include "game/foundation/LayerElement.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "game/foundation/LayerController.h"

namespace Dovrel {

void LayerElement::Awake() {
    if (isInitOnAwake) Init();
}

void LayerElement::Start() {
    if (!isInitOnAwake) Init();
    m_started = true;
    if (LayerController* controller = LayerController::instance()) controller->AddNewJustInstWorker(this);
}

void LayerElement::OnEnable() {
    if (!m_started) return;  // the first start adds it
    // A controller that still lists this element ignores the call, so re-enabling alone brings no
    // immediate refresh.
    if (LayerController* controller = LayerController::instance()) controller->AddNewJustInstWorker(this);
}

void LayerElement::Init() {
    CheckForNewItems();
    if (isNeedZeroResort) ZeroResort();
}

void LayerElement::CheckForNewItems() {
    std::vector<OrdersLayerParams> added;
    for (Engine::Renderer* renderer : GetEntity().GetComponentsInChildren<Engine::Renderer>(true)) {
        // A known renderer is not read again: its live order may already be a base plus its
        // offset, say 300 + 2, and recording 302 would add the base twice.
        const bool known = std::any_of(list_defaultOrderParams.begin(), list_defaultOrderParams.end(),
                                       [renderer](const OrdersLayerParams& p) { return p.currentRenderer.Get() == renderer; });
        if (!known) added.push_back({renderer->SortingOrder(), renderer, renderer->SortingLayerName()});
    }
    list_defaultOrderParams.insert(list_defaultOrderParams.end(), added.begin(), added.end());
    if (isNeedZeroResort) ZeroResort();
}

// Replaces the recorded orders with ranks from 1, equal orders sharing a rank: -5, 0, 0, 7 become
// 1, 2, 2, 3. A second run changes nothing, so Init may repeat it after CheckForNewItems.
void LayerElement::ZeroResort() {
    std::stable_sort(list_defaultOrderParams.begin(), list_defaultOrderParams.end(),
                     [](const OrdersLayerParams& a, const OrdersLayerParams& b) { return a.defaultOrderInLayer < b.defaultOrderInLayer; });
    int number = 0;
    int previous = 0;
    for (size_t i = 0; i < list_defaultOrderParams.size(); ++i) {
        const int before = list_defaultOrderParams[i].defaultOrderInLayer;
        if (i == 0 || before != previous) ++number;
        previous = before;
        list_defaultOrderParams[i].defaultOrderInLayer = number;
    }
}

void LayerElement::SetTemp__OrderInLayer(int baseOrder) {
    if (!isAllowedChangeLayer) return;
    for (const auto& p : list_defaultOrderParams) {
        Engine::Renderer* renderer = p.currentRenderer.Get();
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortLayerName);
        renderer->SetSortingOrder(baseOrder + p.defaultOrderInLayer);
    }
}

void LayerElement::ReturnDefault__OrderInLayer() {
    // The base is dropped, but the sorting layer name stays as last set.
    for (const auto& p : list_defaultOrderParams)
        if (Engine::Renderer* renderer = p.currentRenderer.Get()) renderer->SetSortingOrder(p.defaultOrderInLayer);
}

void LayerElement::SetSortLayerNameUI() {
    // Only stored here; the renderers take the name at the next SetTemp__OrderInLayer.
    sortLayerName = "UI";
    Engine::Log::Info("<color=red>SetSortLayerNameUI</color>");
}

void LayerElement::SetSortLayerNameDefault(bool immediate) {
    sortLayerName = "Default";
    if (!immediate) return;
    for (const auto& p : list_defaultOrderParams)
        if (Engine::Renderer* renderer = p.currentRenderer.Get()) renderer->SetSortingLayerName(sortLayerName);
}

int LayerElement::GetDefaultOrderOf(const std::string& rendererObjectName) const {
    // The first match in list order wins if several objects share the name.
    for (const auto& p : list_defaultOrderParams)
        if (p.currentRenderer && p.currentRenderer->GetEntity().GetName() == rendererObjectName) return p.defaultOrderInLayer;
    Engine::Log::Info("LayerWorker-->> Элемент по имени не найден");
    return 0;
}

int LayerElement::GetDefaultOrderOf(const Engine::Transform* rendererTransform) const {
    // Compares addresses, so a null transform matches nothing and gives 0.
    for (const auto& p : list_defaultOrderParams)
        if (p.currentRenderer && &p.currentRenderer->GetTransform() == rendererTransform) return p.defaultOrderInLayer;
    Engine::Log::Info("LayerWorker-->> Элемент по имени не найден");
    return 0;
}

void LayerElement::SetSpriteMaskInteraction(Engine::SpriteMaskInteraction interaction) {
    for (const auto& p : list_defaultOrderParams)
        if (p.currentRenderer)
            if (auto* sprite = p.currentRenderer->GetComponent<Engine::SpriteRenderer>()) sprite->SetMaskInteraction(interaction);
}

}  // namespace Dovrel
