/*
 * Fits root canvases to the screen or their camera and turns the entities below a canvas into draw
 * items. Enabled canvases stand in a shared registry; UpdateCanvas sizes and places a root and
 * then rebuilds its layout if something changed. Collect walks the tree, handing alpha, raycast
 * blocking and clip rect down to each entry, and Submit turns the entries into world-space meshes.
 * CollectOverlay and CollectForCamera make the sort key and divide the canvases between them
 * through IsOverlay. Render mode, camera and scale factor are read from the root, so a nested
 * canvas follows the one at the top.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Numbers start at 1 and do not repeat, so two canvases with the same layer and order still get
// different sort keys.
uint64_t NextSequence() {
    static uint64_t sequence = 0;
    return ++sequence;
}

// Looks strictly above the entity and skips disabled canvases. A nested canvas therefore becomes a
// root itself while every canvas above it is disabled.
Canvas* ParentCanvas(const Entity& entity) {
    for (Entity* e = entity.GetParent(); e; e = e->GetParent())
        if (Canvas* c = e->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
    return nullptr;
}

// Rects that do not meet give an empty rect, not one of negative size: spans 0 to 10 and 20 to 30
// give x0 = 20 and x1 = 10, and the max lifts x1 to 20, for a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Meets the ray with the rect's plane and converts the point to the rect's own space. Returns
// false and leaves local untouched when the ray runs nearly parallel to the plane, where the
// division would blow up. The result may lie outside the rect; callers test that themselves.
bool RayToLocal(const RectTransform& rect, const Vector3& origin, const Vector3& direction, Vector2& local) {
    const Vector3 normal = rect.Forward();
    const float along = Vector3::Dot(direction, normal);
    if (std::fabs(along) < 1e-8f) return false;
    const float t = Vector3::Dot(rect.Position() - origin, normal) / along;
    const Vector3 world = origin + direction * t;
    const Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

}  // namespace

// The number is taken at construction, not on enable, so switching a canvas off and on keeps its
// place among equals.
Canvas::Canvas() : sequence_(NextSequence()) {}

void Canvas::OnEnable() {
    Registry().push_back(this);
    IRenderSource::Register(this);
    UiSystem::Attach();
    // Changes made below the canvas while it was disabled have not been laid out, so the next
    // update must do it.
    layoutDirty_ = true;
    if (!GetEntity().GetRectTransform())
        Log::Warning("Canvas on '" + GetEntity().GetName() + "' has no rect transform: nothing below it lays out");
}

void Canvas::OnDisable() {
    // The registry holds raw pointers, so a canvas has to leave it before it goes away.
    std::erase(Registry(), this);
    IRenderSource::Unregister(this);
}

// This is the live list: enabling or disabling a canvas while walking it invalidates the
// iterators. ForceUpdateCanvases shows the way round that, by copying first.
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    layoutDirty_ = true;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    layoutDirty_ = true;
}

int Canvas::SortingLayerIndex() const { return SortingLayers::IndexOrDefault(sortingLayer_); }

float Canvas::ScaleFactor() const {
    if (IsRootCanvas()) return scaleFactor_;
    return RootCanvas().scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // UpdateCanvas divides by this factor, so it is kept above zero. The comparison is written so
    // that NaN fails it too and becomes 0.0001.
    factor = factor > 0.0001f ? factor : 0.0001f;
    if (factor != scaleFactor_) layoutDirty_ = true;
    scaleFactor_ = factor;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(GetEntity()) == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* up = ParentCanvas(root->GetEntity())) root = up;
    return *root;
}

const Canvas& Canvas::RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

// The nearest sorting canvas decides, starting with this one, so a nested canvas that does not
// sort by itself takes the order of the one it is drawn with. EffectiveSortingLayer climbs the
// same way, and the two must agree for the key to be consistent.
int Canvas::EffectiveSortOrder() const {
    for (const Canvas* c = this; c; c = ParentCanvas(c->GetEntity()))
        if (c->IsSortingCanvas()) return c->sortOrder_;
    return sortOrder_;
}

int Canvas::EffectiveSortingLayer() const {
    for (const Canvas* c = this; c; c = ParentCanvas(c->GetEntity()))
        if (c->IsSortingCanvas()) return c->SortingLayerIndex();
    return SortingLayerIndex();
}

// A camera canvas without a camera counts as overlay. EventCamera and UpdateCanvas follow the same
// rule, so drawing, hit tests and sizing stay in step.
bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode_ == RenderMode::ScreenSpaceCamera && !root.worldCamera_);
}

// Null means that world x and y are already screen pixels. A world-space canvas without a camera
// of its own uses the main one, which may be null as well.
Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (IsOverlay()) return nullptr;
    if (root.renderMode_ == RenderMode::ScreenSpaceCamera) return root.worldCamera_.Get();
    if (Camera* camera = root.worldCamera_.Get()) return camera;
    return Camera::Main();
}

// Only a camera canvas is limited to its camera's rect; a world-space canvas reports the whole
// screen even when it has an event camera.
Rect Canvas::PixelRect() const {
    if (Camera* camera = EventCamera(); camera && RootCanvas().renderMode_ == RenderMode::ScreenSpaceCamera)
        return camera->PixelRect();
    return Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (Camera* camera = EventCamera()) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // UpdateCanvas places an overlay root so that one world unit is one pixel, with the lower left
    // corner at the origin, hence no conversion.
    return {world.x, world.y};
}

// Gives the upright box around the four projected corners, which is larger than a turned rect: a
// 100 by 100 square at 45 degrees yields about 141 by 141.
Rect Canvas::ScreenRectOf(const RectTransform& rect) const {
    auto corners = rect.GetWorldCorners();
    Vector2 lo = WorldToScreen(corners[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = WorldToScreen(corners[i]);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) const {
    if (Camera* camera = EventCamera()) {
        Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
        return RayToLocal(rect, ray.origin, ray.direction, local);
    }
    // Without a camera the ray runs straight along z from far in front, so a rect at z = 0 is met
    // at t = 100000, with x and y equal to the screen point.
    return RayToLocal(rect, {screen.x, screen.y, -100000.0f}, {0, 0, 1}, local);
}

// The nearest enabled canvas, on the rect's own entity or above, decides which camera applies.
// With no canvas at all the point is treated as on an overlay.
bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) {
    for (Entity* e = &rect.GetEntity(); e; e = e->GetParent())
        if (Canvas* c = e->GetComponent<Canvas>(); c && c->IsEnabled()) return c->ScreenToLocal(rect, screen, local);
    return RayToLocal(rect, {screen.x, screen.y, -100000.0f}, {0, 0, 1}, local);
}

bool Canvas::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    // The test is done in local space, so turned and scaled rects are hit by their true shape and
    // not by their screen box. Points on the edges count as inside.
    Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

// ---------------------------------------------------------------------------------------

void Canvas::Collect(std::vector<CanvasEntry>& out, bool includeNested) const {
    out.clear();
    if (!IsActiveAndEnabled()) return;
    // Groups above a nested sorting canvas still count for it.
    float alpha = 1.0f;
    bool blocks = true;
    std::vector<const Entity*> above;
    for (const Entity* e = GetEntity().GetParent(); e; e = e->GetParent()) above.push_back(e);
    // The list was gathered from the parent upwards and is read backwards, because a group that
    // ignores its parents must discard what came before it. With alphas 0.5, then 0.8 ignoring
    // parents, then 0.5, the result is 0.4.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        for (CanvasGroup* g : (*it)->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            if (g->IgnoreParentGroups()) {
                alpha = g->Alpha();
                blocks = g->BlocksRaycasts();
            } else {
                alpha *= g->Alpha();
                blocks = blocks && g->BlocksRaycasts();
            }
        }
    // Groups on the canvas's own entity are left to CollectFrom, or they would count twice. The
    // clip starts out empty, so masks above this canvas do not cut it.
    CollectFrom(GetEntity(), out, includeNested, alpha, blocks, false, Rect(), this);
}

// Adds an entity's own graphics before those of its children, and siblings in child order. The
// inherited state is passed by value, so what one branch changes does not reach its siblings.
void Canvas::CollectFrom(const Entity& entity, std::vector<CanvasEntry>& out, bool includeNested, float alpha,
                         bool blocks, bool clipped, Rect clip, const Canvas* sortCanvas) const {
    if (!entity.IsActiveInHierarchy()) return;
    // The canvas being collected is exempt, or one that overrides sorting would stop at its own
    // entity and yield nothing.
    if (&entity != &GetEntity()) {
        if (Canvas* nested = entity.GetComponent<Canvas>(); nested && nested->IsEnabled() && nested->OverrideSorting()) {
            // Submit passes false: a nested canvas that overrides sorting is collected separately
            // under its own key, and going on here would draw its tree twice.
            if (!includeNested) return;
            // A nested canvas with a raycaster of its own answers for its hits itself.
            GraphicRaycaster* own = entity.GetComponent<GraphicRaycaster>();
            if (own && own->IsEnabled()) return;
            sortCanvas = nested;
        }
    }
    // Several groups on one entity apply in component order, so one that ignores parents also
    // drops the groups before it on the same entity.
    for (CanvasGroup* g : entity.GetComponents<CanvasGroup>()) {
        if (!g->IsEnabled()) continue;
        if (g->IgnoreParentGroups()) {
            alpha = g->Alpha();
            blocks = g->BlocksRaycasts();
        } else {
            alpha *= g->Alpha();
            blocks = blocks && g->BlocksRaycasts();
        }
    }
    Mask* mask = entity.GetComponent<Mask>();
    if (mask && !mask->IsEnabled()) mask = nullptr;
    RectMask2D* rectMask = entity.GetComponent<RectMask2D>();
    if (rectMask && !rectMask->IsEnabled()) rectMask = nullptr;

    for (const auto& c : entity.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        auto* skeleton = graphic ? nullptr : dynamic_cast<SkeletonGraphic*>(c.get());
        if ((!graphic && !skeleton) || !c->IsAlive()) continue;
        // The static cast relies on both graphics and skeleton graphics being Behaviours; another
        // kind admitted above would have to be one too.
        if (!static_cast<Behaviour*>(c.get())->IsEnabled()) continue;
        CanvasEntry e;
        e.graphic = graphic;
        e.skeleton = skeleton;
        e.alpha = alpha;
        e.blocksRaycasts = blocks;
        // A mask that hides its graphic still leaves an entry with its raycast flag; only Submit
        // skips it.
        e.drawn = !(mask && !mask->ShowMaskGraphic());
        e.clipped = clipped;
        e.clip = clip;
        e.sortCanvas = sortCanvas;
        out.push_back(e);
    }
    // The clip is narrowed after the entity's own graphics were added, so a mask cuts its
    // descendants and not itself. Nested masks intersect: 0 to 100 with 50 to 150 leaves 50 to
    // 100.
    if ((mask || rectMask) && entity.GetRectTransform()) {
        Rect own = ScreenRectOf(*entity.GetRectTransform());
        clip = clipped ? Intersect(clip, own) : own;
        clipped = true;
    }
    for (const Entity* child : entity.Children())
        CollectFrom(*child, out, includeNested, alpha, blocks, clipped, clip, sortCanvas);
}

// ---------------------------------------------------------------------------------------

void Canvas::UpdateCanvas() {
    // Nested canvases are not sized here; the layout rebuild of their root starts above them.
    if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
    RectTransform* rect = GetEntity().GetRectTransform();
    if (!rect) return;
    // A world-space canvas keeps the transform it was given and takes part only in the layout
    // below.
    if (renderMode_ != RenderMode::WorldSpace) {
        Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
        Vector2 pixels = camera ? Vector2(static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight()))
                                : Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // The scaler runs before the factor is read, so a factor it sets already counts in this
        // update.
        if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) scaler->Apply(pixels);
        const float s = scaleFactor_;
        // At 1920 by 1080 pixels and factor 2 the canvas is 960 by 540 units; the local scale set
        // further down brings it back to full size.
        const Vector2 size{pixels.x / s, pixels.y / s};
        if (!(size == lastSize_)) layoutDirty_ = true;
        lastSize_ = size;
        // With both anchors on one point the size delta is the size itself, and the centred pivot
        // makes SetPosition place the middle.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        Vector3 parentScale{1, 1, 1};
        if (Entity* parent = GetEntity().GetParent()) parentScale = parent->GetTransform().LossyScale();
        // Dividing by the parent's scale makes the canvas come out at the wanted world scale
        // whatever it hangs under. A scale near zero is left out of the division.
        auto divide = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        if (camera) {
            const float distance = planeDistance_;
            float unitsPerPixel;
            if (camera->IsOrthographic()) {
                // The orthographic size is half the visible height: size 5 over 1000 pixels gives
                // 0.01 units per pixel. The max keeps a camera of zero height from dividing by
                // zero.
                unitsPerPixel = 2.0f * camera->OrthographicSize() / std::max(1.0f, pixels.y);
            } else {
                // The visible height at the plane distance is 2 * distance * tan(fov / 2). With 60
                // degrees, distance 100 and 1080 pixels that is about 115.5 units, or 0.107 per
                // pixel.
                unitsPerPixel = 2.0f * distance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad) /
                                std::max(1.0f, pixels.y);
            }
            Transform& cam = camera->GetTransform();
            rect->SetRotation(cam.Rotation());
            const float k = unitsPerPixel * s;
            rect->SetLocalScale({divide(k, parentScale.x), divide(k, parentScale.y), divide(k, parentScale.z)});
            // The camera's pixel rect may be offset; the canvas centre sits on its centre.
            const Rect pr = camera->PixelRect();
            Vector3 centre = camera->ScreenToWorldPoint({pr.x + pr.width * 0.5f, pr.y + pr.height * 0.5f, distance});
            rect->SetPosition(centre);
        } else {
            rect->SetRotation(Quaternion::Identity());
            rect->SetLocalScale({divide(s, parentScale.x), divide(s, parentScale.y), divide(1.0f, parentScale.z)});
            // Half the pixel size puts the lower left corner at the world origin; WorldToScreen
            // and ScreenToLocal depend on it.
            rect->SetPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
        }
    }
    if (LayoutRebuilder::NeedsRebuild(GetEntity(), layoutSignature_)) layoutDirty_ = true;
    if (layoutDirty_) {
        // Cleared before the rebuild, so a change that marks the layout dirty during it is kept
        // for the next update, and a layout that throws is not retried until something marks it
        // again.
        layoutDirty_ = false;
        try {
            LayoutRebuilder::Rebuild(GetEntity());
        } catch (...) {
            LogCurrentException("Canvas layout of '" + GetEntity().GetName() + "'");
        }
        // The result is ignored on purpose: the call brings the signature up to date with the
        // finished layout, so that the rebuild's own changes do not ask for another.
        LayoutRebuilder::NeedsRebuild(GetEntity(), layoutSignature_);
    }
}

void Canvas::ForceUpdateCanvases() {
    // Layout may run code that disables or destroys canvases, so the walk uses a copy of
    // references and skips those that are gone.
    std::vector<Ref<Canvas>> canvases(Registry().begin(), Registry().end());
    for (auto& ref : canvases)
        if (Canvas* c = ref.Get()) c->UpdateCanvas();
}

// ---------------------------------------------------------------------------------------

void Canvas::Submit(RenderQueue& queue, const SortKey& key) {
    Collect(scratch_, false);
    // Reused by all canvases and cleared for each graphic, so Submit must not be entered again
    // from a graphic or run on two threads.
    static UiMesh mesh;
    std::vector<RenderVertex> vertices;
    std::vector<uint32_t> indices;
    for (const CanvasEntry& entry : scratch_) {
        if (!entry.drawn || entry.alpha <= 0.0f) continue;
        if (entry.skeleton) {
            SubmitSkeleton(*entry.skeleton, entry, queue, key);
            continue;
        }
        Graphic* graphic = entry.graphic;
        if (!graphic->GetEntity().GetRectTransform()) continue;
        mesh.Clear();
        try {
            graphic->PopulateMesh(mesh);
            // Modifiers work on the mesh in component order, each on the result of the one before.
            // If anything throws, this graphic alone is dropped and the rest of the canvas is
            // still drawn.
            for (const auto& c : graphic->GetEntity().Components()) {
                auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
                auto* behaviour = dynamic_cast<Behaviour*>(c.get());
                if (modifier && c->IsAlive() && (!behaviour || behaviour->IsEnabled())) modifier->ModifyMesh(mesh);
            }
        } catch (...) {
            LogCurrentException("UI graphic '" + graphic->GetEntity().GetName() + "'");
            continue;
        }
        if (mesh.IsEmpty()) continue;
        const Matrix4x4 toWorld = graphic->GetTransform().LocalToWorldMatrix();
        const auto& meshVertices = mesh.Vertices();
        const auto& meshIndices = mesh.Indices();
        for (const UiMesh::Part& part : mesh.Parts()) {
            if (part.indexCount == 0) continue;
            // Only the span of vertices the part uses is copied, and its indices are shifted to
            // start at 0. Indices 4, 5, 6, 6, 7, 4 give lo 4 and hi 7: four vertices and indices
            // 0, 1, 2, 2, 3, 0.
            uint32_t lo = UINT32_MAX, hi = 0;
            for (uint32_t i = 0; i < part.indexCount; ++i) {
                lo = std::min(lo, meshIndices[part.firstIndex + i]);
                hi = std::max(hi, meshIndices[part.firstIndex + i]);
            }
            vertices.clear();
            indices.clear();
            for (uint32_t v = lo; v <= hi; ++v) {
                RenderVertex out = meshVertices[v];
                out.position = toWorld.MultiplyPoint3x4(out.position);
                // Group alpha multiplies the vertex alpha with rounding, so 255 at 0.5 becomes
                // 128. Below 1 the product cannot leave the byte's range.
                if (entry.alpha < 1.0f) out.color.a = static_cast<uint8_t>(std::lround(out.color.a * entry.alpha));
                vertices.push_back(out);
            }
            for (uint32_t i = 0; i < part.indexCount; ++i) indices.push_back(meshIndices[part.firstIndex + i] - lo);
            DrawItem item;
            item.key = key;
            item.texture = part.texture;
            if (entry.clipped) {
                item.clip = entry.graphic && entry.graphic->DrawsOutsideMask() ? ClipMode::Outside : ClipMode::Inside;
                item.clipRect = entry.clip;
            }
            queue.Submit(item, vertices, indices);
        }
    }
}

void Canvas::SubmitSkeleton(SkeletonGraphic& skeleton, const CanvasEntry& entry, RenderQueue& queue, const SortKey& key) {
    const SkeletonGeometry* geometry = nullptr;
    try {
        geometry = &skeleton.Geometry();
    } catch (...) {
        LogCurrentException("UI skeleton '" + skeleton.GetEntity().GetName() + "'");
        return;
    }
    if (geometry->Empty()) return;
    const Matrix4x4 toWorld = skeleton.GetTransform().LocalToWorldMatrix();
    std::vector<RenderVertex> vertices;
    for (const SkeletonBatch& batch : geometry->Batches()) {
        if (batch.vertexCount == 0 || batch.indexCount == 0) continue;
        // Copied because the transform and fade below must not touch the skeleton's own geometry.
        // The indices go through unshifted, so they have to count from the batch's first vertex.
        vertices.assign(geometry->Vertices().begin() + batch.firstVertex,
                        geometry->Vertices().begin() + batch.firstVertex + batch.vertexCount);
        for (RenderVertex& v : vertices) {
            v.position = toWorld.MultiplyPoint3x4(v.position);
            if (entry.alpha < 1.0f) v.color.a = static_cast<uint8_t>(std::lround(v.color.a * entry.alpha));
        }
        DrawItem item;
        item.key = key;
        item.texture = batch.texture;
        if (entry.clipped) {
            item.clip = ClipMode::Inside;
            item.clipRect = entry.clip;
        }
        queue.Submit(item, vertices,
                     std::span<const uint32_t>(geometry->Indices().data() + batch.firstIndex, batch.indexCount));
    }
}

void Canvas::CollectOverlay(int, int, RenderQueue& queue) {
    if (!IsActiveAndEnabled() || !IsSortingCanvas() || !IsOverlay()) return;
    SortKey key;
    // Group and item fields get the same values, so everything this canvas submits shares one key.
    key.groupLayer = key.layer = EffectiveSortingLayer();
    key.groupOrder = key.order = EffectiveSortOrder();
    key.groupSequence = key.sequence = sequence_;
    Submit(queue, key);
}

void Canvas::CollectForCamera(const Camera& camera, RenderQueue& queue) {
    if (!IsActiveAndEnabled() || !IsSortingCanvas() || IsOverlay()) return;
    const Canvas& root = RootCanvas();
    if (root.renderMode_ == RenderMode::ScreenSpaceCamera) {
        // A camera canvas is drawn only by its own camera, whatever layers that camera sees;
        // world-space canvases go to each camera that sees the layer of this entity.
        if (root.worldCamera_.Get() != &camera) return;
    } else if (!camera.SeesLayer(GetEntity().GetLayer())) {
        return;
    }
    SortKey key;
    key.groupLayer = key.layer = EffectiveSortingLayer();
    key.groupOrder = key.order = EffectiveSortOrder();
    // Distance is measured once, at the canvas position, so its graphics are not sorted by depth
    // among themselves.
    key.groupDistance = key.distance = camera.SortDistance(GetTransform().Position());
    key.groupSequence = key.sequence = sequence_;
    Submit(queue, key);
}

}  // namespace Engine
