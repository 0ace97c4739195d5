#pragma once
// The base of every component the render system draws (sprites, particles, skeletons). It
// holds what sorting and culling need and raises visibility changes.
//
// Subclasses implement GetBounds() and Collect(). A subclass that overrides OnEnable or
// OnDisable must call the Renderer versions: they add it to and remove it from the draw list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

class Camera;
class SortingGroup;

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- sorting ----
    const std::string& SortingLayerName() const { return sortingLayer_; }
    // An unknown name draws on "Default" (with a warning when set).
    void SetSortingLayerName(std::string name);
    int SortingLayerIndex() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The draw order key of this renderer as seen by `camera`, sorting groups included.
    SortKey MakeSortKey(const Camera& camera) const;
    // Creation order among renderers.
    uint64_t Sequence() const { return sequence_; }

    // ---- materials ----
    // The shared material (Material::Default() when none is set).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // A per-renderer copy of the shared material, made on first use.
    const std::shared_ptr<Material>& GetMaterial();
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }
    bool HasPropertyBlock() const { return !block_.IsEmpty(); }

    // ---- what is drawn ----
    virtual Bounds GetBounds() const = 0;
    // Submits this renderer's items for one camera; called only when it passed culling.
    virtual void Collect(const Camera& camera, RenderQueue& queue) = 0;

    // ---- visibility ----
    // True while some camera drew it in the last rendered frame.
    bool IsVisible() const { return visible_; }
    // Raised with true when it becomes visible, false when it stops being visible.
    Event<bool>& VisibilityChanged() { return visibilityChanged_; }

    // Renderers currently enabled on active entities, any order.
    static const std::vector<Renderer*>& Enabled();

protected:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class RenderSystem;
    void SetVisible(bool visible);

    std::string sortingLayer_ = "Default";
    mutable int layerIndex_ = 0;          // SortingLayerIndex, while the layer list and name stay
    mutable unsigned layerGeneration_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock block_;
    uint64_t sequence_;
    bool visible_ = false;
    uint64_t drawnInFrame_ = 0;  // the render system's frame that last drew it
    const Bounds* cullBounds_ = nullptr;  // while the render system collects it: the bounds it culled by
    size_t enabledIndex_ = SIZE_MAX;
    Event<bool> visibilityChanged_;
};

// Renderers below an enabled sorting group sort as one item at the group's place; inside,
// they sort among themselves as usual. Only the outermost enabled group counts.
class SortingGroup : public Behaviour {
public:
    SortingGroup();
    void OnEnable() override;
    void OnDisable() override;

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingLayerIndex() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    uint64_t Sequence() const { return sequence_; }

    // How many are enabled: none lets renderers skip the parent walk.
    static int EnabledCount();

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    uint64_t sequence_;
};

// The outermost enabled sorting group above (or on) the entity, or null.
SortingGroup* OutermostSortingGroup(const Entity& entity);

namespace detail {
uint64_t NextRenderSequence();
}

}  // namespace Engine
