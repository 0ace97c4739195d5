/*
 * Works out a region attachment's corners and keeps a skin's attachments in a map keyed by slot
 * and name, so lookup, replacement and listing all go by that pair. Combined skins share the
 * attachments instead of copying them.
 */
#include "engine/anim/Skin.h"

#include <cmath>

namespace Engine {

// Scales, turns, then moves: a 4 x 2 region at (0, 0) turned 90 degrees has its first corner go
// from (-2, -1) to (1, -2).
void Attachment::UpdateRegionCorners() {
    const float radians = rotation * 3.14159265358979323846f / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float halfW = width * scaleX * 0.5f, halfH = height * scaleY * 0.5f;
    const Vector2 local[4] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {x + local[i].x * cosine - local[i].y * sine, y + local[i].x * sine + local[i].y * cosine};
}

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment) {
    // Null leaves an existing entry in place; RemoveAttachment is the way to take one out.
    if (!attachment) return;
    entries_[Key(slot, name)] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = entries_.find(Key(slot, std::string(name)));
    return it == entries_.end() ? nullptr : it->second.get();
}

void Skin::RemoveAttachment(int slot, std::string_view name) { entries_.erase(Key(slot, std::string(name))); }

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.entries_) entries_[key] = attachment;
}

std::vector<Skin::Entry> Skin::Entries() const {
    std::vector<Entry> out;
    out.reserve(entries_.size());
    for (const auto& [key, attachment] : entries_) out.push_back({key.first, key.second, attachment});
    return out;
}

}  // namespace Engine
