/*
 * Maintains the list of enabled renderers, builds the keys their items are sorted by, and reports
 * visibility changes. Renderers and sorting groups draw creation numbers from one shared counter,
 * so the two can be compared in a sort key. The list, the counter and the number of enabled groups
 * are plain globals without locking.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace Engine {
namespace {
std::vector<Renderer*>& EnabledList() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* list = new std::vector<Renderer*>;
    return *list;
}
int enabledGroups = 0;
uint64_t renderSequence = 0;
}  // namespace

uint64_t detail::NextRenderSequence() { return ++renderSequence; }

Renderer::Renderer() : sequence_(detail::NextRenderSequence()) { visibilityChanged_.SetName("Renderer visibility"); }

Renderer::~Renderer() {
    // Destroyed without OnDisable (a never-awoken component): leave no dangling entry.
    if (enabledIndex_ != SIZE_MAX) OnDisable();
}

void Renderer::OnEnable() {
    if (enabledIndex_ != SIZE_MAX) return;
    enabledIndex_ = EnabledList().size();
    EnabledList().push_back(this);
}

// Removes in constant time by moving the last entry into the gap. With [A, B, C], disabling A
// gives [C, B] and C's index becomes 0. Order in the list is therefore not stable.
void Renderer::OnDisable() {
    auto& list = EnabledList();
    if (enabledIndex_ < list.size() && list[enabledIndex_] == this) {
        list[enabledIndex_] = list.back();
        list[enabledIndex_]->enabledIndex_ = enabledIndex_;
        list.pop_back();
    }
    // Must come after the swap: when this renderer is itself the last entry, the swap writes its
    // old index back.
    enabledIndex_ = SIZE_MAX;
}

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledList(); }

void Renderer::SetSortingLayerName(std::string name) {
    if (SortingLayers::IndexOf(name) < 0)
        Log::Warning("Renderer: unknown sorting layer '" + name + "'; drawing on \"Default\"");
    sortingLayer_ = std::move(name);
    layerGeneration_ = 0;
}

int Renderer::SortingLayerIndex() const {
    // The name is looked up again only when the layer list's generation differs from the cached
    // one.
    if (layerGeneration_ != SortingLayers::Generation()) {
        layerIndex_ = SortingLayers::IndexOrDefault(sortingLayer_);
        layerGeneration_ = SortingLayers::Generation();
    }
    return layerIndex_;
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const { return material_ ? material_ : Material::Default(); }

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!instance_ || (material_ && instance_->Shader() != material_->Shader())) {
        instance_ = SharedMaterial()->Clone();
        // The clone also replaces the shared material here, so SharedMaterial() returns it from
        // now on.
        material_ = instance_;
    }
    return instance_;
}

SortKey Renderer::MakeSortKey(const Camera& camera) const {
    SortKey key;
    key.layer = SortingLayerIndex();
    key.order = sortingOrder_;
    // The bounds already computed for culling are reused when set, which saves a second
    // GetBounds().
    key.distance = camera.SortDistance(cullBounds_ ? cullBounds_->center : GetBounds().center);
    key.sequence = sequence_;
    SortingGroup* group = SortingGroup::EnabledCount() > 0 ? OutermostSortingGroup(GetEntity()) : nullptr;
    if (group) {
        key.groupLayer = group->SortingLayerIndex();
        key.groupOrder = group->SortingOrder();
        key.groupDistance = camera.SortDistance(group->GetTransform().Position());
        key.groupSequence = group->Sequence();
    } else {
        // Without a group the renderer's own values fill the group fields, so it is compared with
        // whole groups on equal terms.
        key.groupLayer = key.layer;
        key.groupOrder = key.order;
        key.groupDistance = key.distance;
        key.groupSequence = key.sequence;
    }
    return key;
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the callbacks, so code they run already sees the new state.
    visible_ = visible;
    // The callback may destroy this renderer; the reference then tests false and the event member
    // is not touched.
    Ref<Renderer> self(this);
    try {
        if (visible) OnBecameVisible();
        else OnBecameInvisible();
    } catch (...) {
        LogCurrentException(visible ? "OnBecameVisible" : "OnBecameInvisible");
    }
    if (self) visibilityChanged_.Invoke(visible);
}

SortingGroup::SortingGroup() : sequence_(detail::NextRenderSequence()) {}
void SortingGroup::OnEnable() { ++enabledGroups; }
void SortingGroup::OnDisable() { --enabledGroups; }
int SortingGroup::EnabledCount() { return enabledGroups; }
int SortingGroup::SortingLayerIndex() const { return SortingLayers::IndexOrDefault(sortingLayer_); }

SortingGroup* OutermostSortingGroup(const Entity& entity) {
    SortingGroup* found = nullptr;
    // Walks to the root and keeps overwriting the result, so the highest enabled group wins.
    // Inactive entities are skipped without ending the walk.
    for (const Entity* e = &entity; e; e = e->GetParent()) {
        if (!e->IsActiveInHierarchy()) continue;
        for (SortingGroup* g : e->GetComponents<SortingGroup>())
            if (g->IsEnabled()) found = g;
    }
    return found;
}

}  // namespace Engine
