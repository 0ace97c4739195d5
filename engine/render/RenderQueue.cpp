/*
 * Gathers the geometry of submitted items into shared vertex and index arrays, and sorts only the
 * entries that hold offsets into them. Clear therefore has to empty all three arrays together. The
 * registered sources form one process-wide list, separate from any queue.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace Engine {

bool DrawsBefore(const SortKey& a, const SortKey& b) {
    if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
    if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
    if (a.groupDistance != b.groupDistance) return a.groupDistance > b.groupDistance;
    if (a.groupSequence != b.groupSequence) return a.groupSequence < b.groupSequence;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.sequence < b.sequence;
}

void RenderQueue::Submit(const DrawItem& item, std::span<const RenderVertex> vertices, std::span<const uint32_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    // Offsets are read before the appends below, so they mark where this item's data starts.
    // Indices left over after the last whole triangle are dropped: 8 become 6.
    Entry entry{item, static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(vertices.size()),
                static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(indices.size() - indices.size() % 3),
                static_cast<uint32_t>(items_.size())};
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (size_t i = 0; i < entry.indexCount; ++i) {
        // An index outside the item's vertices would read another item's geometry.
        indices_.push_back(indices[i] < vertices.size() ? indices[i] : 0);
    }
    items_.push_back(entry);
}

void RenderQueue::SubmitQuad(const DrawItem& item, const RenderVertex (&corners)[4]) {
    // Splits along the 0-2 diagonal; RenderSystem::SplitAlongScreenDiagonal recognises this exact
    // index pattern and skips its corner merging.
    static const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    Submit(item, std::span<const RenderVertex>(corners, 4), std::span<const uint32_t>(quad, 6));
}

void RenderQueue::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

void RenderQueue::Sort() {
    // std::sort is not stable, so the submission number keeps items with equal keys in the order
    // they came.
    std::sort(items_.begin(), items_.end(), [](const Entry& a, const Entry& b) {
        if (DrawsBefore(a.item.key, b.item.key)) return true;
        if (DrawsBefore(b.item.key, a.item.key)) return false;
        return a.submission < b.submission;
    });
}

namespace {
std::vector<IRenderSource*>& Sources() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* sources = new std::vector<IRenderSource*>;
    return *sources;
}
}  // namespace

void IRenderSource::Register(IRenderSource* source) {
    // Null and repeated registrations are ignored, so no source is collected twice in a pass.
    if (source && std::find(Sources().begin(), Sources().end(), source) == Sources().end()) Sources().push_back(source);
}

void IRenderSource::Unregister(IRenderSource* source) { std::erase(Sources(), source); }

// This is the live list: loop over a copy if sources may register or unregister meanwhile, as
// RenderSystem does.
const std::vector<IRenderSource*>& IRenderSource::All() { return Sources(); }

}  // namespace Engine
