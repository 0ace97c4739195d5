/*
 * Keeps a list of layer elements and rewrites their renderers' sorting orders from their world
 * heights. Elements enter the list through the scan in Start or through AddNewJustInstWorker, and
 * a coroutine then repeats ManualLayerRefresh, which hands out the orders. Each pass relinks
 * parents and children, then numbers the elements group by group through the shared
 * curDeltaCounter. Destroyed elements must be dropped before a pass, because it dereferences
 * entries without a check.
 */
#include "game/foundation/LayerController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Dovrel {

void LayerController::Awake() { s_instance = this; }

void LayerController::OnDestroy() {
    if (s_instance.GetUnchecked() == this) s_instance.Reset();
}

void LayerController::Start() {
    // Elements whose own Start ran earlier may have added themselves already, so listed ones are
    // skipped.
    for (LayerElement* element : Engine::Runtime::Current().FindObjectsOfType<LayerElement>())
        if (!Listed(element)) list_LayerElements.emplace_back(element);
    StartRoutine(RefreshLoop());
}

Engine::Routine LayerController::RefreshLoop() {
    // Waiting for the end of the frame lets elements that start in this same frame join the first
    // pass.
    co_await Engine::EndOfFrame{};
    ManualLayerRefresh();
    while (true) {
        co_await Engine::WaitForSeconds{updateIntencity};
        ManualLayerRefresh();
    }
}

bool LayerController::Listed(const LayerElement* element) const {
    return std::any_of(list_LayerElements.begin(), list_LayerElements.end(),
                       [element](const Engine::Ref<LayerElement>& e) { return e.Get() == element; });
}

void LayerController::AddNewJustInstWorker(LayerElement* lw) {
    // An element already listed causes no refresh here, while the entity overload below refreshes
    // either way.
    if (!lw || Listed(lw)) return;
    list_LayerElements.emplace_back(lw);
    ManualLayerRefresh();
}

void LayerController::AddNewJustInstWorker(Engine::Entity* go) {
    LayerElement* element = go ? go->GetComponent<LayerElement>() : nullptr;
    if (!element) {
        Engine::Log::Info("НЕТ ВОРКЕРА");
        return;
    }
    if (!Listed(element)) list_LayerElements.emplace_back(element);
    ManualLayerRefresh();
}

void LayerController::DropDestroyed() {
    std::erase_if(list_LayerElements, [](const Engine::Ref<LayerElement>& e) { return !e; });
}

int LayerController::GetMaxOrder() const {
    int highest = 0;
    for (const auto& e : list_LayerElements)
        if (e) highest = std::max(highest, static_cast<int>(e->sortLayer));
    return highest;
}

void LayerController::RefreshAllLists_AddNewItems() {
    DropDestroyed();
    // New renderers must be recorded before the refresh, which sets orders only on recorded ones.
    for (const auto& e : list_LayerElements) e->CheckForNewItems();
    ManualLayerRefresh();
}

void LayerController::ManualLayerRefresh() {
    DropDestroyed();
    const int groups = GetMaxOrder();
    // Highest first; a stable sort keeps equal heights in list order, as neighbour swaps do.
    // Heights are read once, not at every comparison.
    std::vector<std::pair<float, Engine::Ref<LayerElement>>> byHeight;
    byHeight.reserve(list_LayerElements.size());
    // std::move is only a cast here, so the height is still read through e before the pair takes
    // the reference over.
    for (auto& e : list_LayerElements) byHeight.emplace_back(e->GetTransform().Position().y, std::move(e));
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < byHeight.size(); ++i) list_LayerElements[i] = std::move(byHeight[i].second);
    for (const auto& e : list_LayerElements) {
        e->list_MyChilds.clear();
        e->list_MyParents.clear();
        e->iAmChild = false;
    }
    for (const auto& e : list_LayerElements) {
        if (e->ignoreChildren) continue;
        for (LayerElement* child : e->GetEntity().GetComponentsInChildren<LayerElement>(false)) {
            if (child == e.Get()) continue;
            e->list_MyChilds.emplace_back(child);
            child->iAmChild = true;
            // A child outside the list is not cleared above and keeps its parents from earlier
            // passes, so this check prevents duplicates.
            const bool known = std::any_of(child->list_MyParents.begin(), child->list_MyParents.end(),
                                           [&e](const Engine::Ref<LayerElement>& p) { return p.Get() == e.Get(); });
            if (!known) child->list_MyParents.push_back(e);
        }
    }
    std::vector<LayerElement*> lowerBand, upperBand;
    for (int g = 0; g <= groups; ++g) {
        for (const auto& ref : list_LayerElements) {
            LayerElement* e = ref.Get();
            if (!e || e->sortLayer != g) continue;
            const bool plain = !e->ignore && !e->lower && !e->upper;
            // A plain child falls through every branch because its parent's loop numbers it. With
            // the counter at 0 and a step of 100, a parent with two children takes 0, 100 and 200,
            // and the next parent starts at 300.
            if (plain && !e->iAmChild) {
                e->SetTemp__OrderInLayer(curDeltaCounter);
                curDeltaCounter += layerStep;
                // The parent is written first: its recorded renderers can include those of its
                // children, whose own later write then wins.
                for (const auto& child : e->list_MyChilds) {
                    if (child) child->SetTemp__OrderInLayer(curDeltaCounter);
                    curDeltaCounter += layerStep;
                }
            } else if (e->lower && !e->ignore && !e->upper) {
                lowerBand.push_back(e);
            } else if (e->upper && !e->ignore && !e->lower) {
                upperBand.push_back(e);
            } else if (!plain) {
                e->ReturnDefault__OrderInLayer();
            }
        }
    }
    auto byPosition = [](const LayerElement* a, const LayerElement* b) { return a->lowerUpperPosition < b->lowerUpperPosition; };
    std::stable_sort(lowerBand.begin(), lowerBand.end(), byPosition);
    for (size_t k = 0; k < lowerBand.size(); ++k) lowerBand[k]->SetTemp__OrderInLayer(static_cast<int>(k) - layerStep);
    std::stable_sort(upperBand.begin(), upperBand.end(), byPosition);
    // With 5 listed elements and a step of 100, the upper band starts at 600 and goes on with 700.
    const int n = static_cast<int>(list_LayerElements.size());
    for (size_t k = 0; k < upperBand.size(); ++k)
        upperBand[k]->SetTemp__OrderInLayer(layerStep * (static_cast<int>(k) + n + 1));
    curDeltaCounter = 0;
}

}  // namespace Dovrel
