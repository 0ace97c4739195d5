/*
 * Poses a skeleton from keyed timelines. Apply wraps the time if asked, samples each timeline and
 * writes the results into the skeleton's bones, slots and draw order, combining bone values with
 * the setup pose. Sampling goes through two helpers: KeyAt picks the key in force and Between
 * turns the time into a curved fraction towards the next one. Both need keys sorted by time.
 * Nothing is remembered between calls.
 */
#include "engine/anim/BoneAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"

namespace Engine {

namespace {

// Index of the last key at or before `time`, 0 before the first.
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
    // With keys at 0, 1 and 2, a time of 1.5 finds the key at 2 and steps back to index 1. When
    // keys share a time, the last of them wins.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// Where `time` lies between key i and the next, shaped by key i's curve; -1 when it holds key i.
template <class Key>
float Between(const std::vector<Key>& keys, size_t i, float time) {
    // The -1 tells callers not to read key i + 1, which doesn't exist past the last key.
    if (i + 1 >= keys.size() || time <= keys[i].time) return -1.0f;
    const float span = keys[i + 1].time - keys[i].time;
    if (span <= 0.0f) return 1.0f;
    return keys[i].curve.Apply((time - keys[i].time) / span);
}

}  // namespace

float KeyCurve::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case Type::Linear: return t;
        case Type::Stepped: return t >= 1.0f ? 1.0f : 0.0f;
        case Type::Bezier: break;
    }
    // The bezier from (0, 0) to (1, 1): find the parameter whose x is t, then answer its y.
    auto bezier = [](float p, float c1, float c2) {
        const float u = 1.0f - p;
        return 3.0f * u * u * p * c1 + 3.0f * u * p * p * c2 + p * p * p;
    };
    // Bisection halves the range 24 times, which relies on x rising with p. With the default
    // control points x and y are the same polynomial, so the answer is t itself.
    float low = 0.0f, high = 1.0f, p = t;
    for (int i = 0; i < 24; ++i) {
        p = (low + high) * 0.5f;
        if (bezier(p, cx1, cx2) < t) low = p;
        else high = p;
    }
    return bezier(p, cy1, cy2);
}

void BoneTimeline::Sample(float time, float& x, float& y) const {
    // Without keys x and y stay untouched, so the caller must preset them to neutral values.
    if (keys.empty()) return;
    const size_t i = KeyAt(keys, time);
    const float t = Between(keys, i, time);
    if (t < 0.0f) {
        x = keys[i].x;
        y = keys[i].y;
        return;
    }
    x = keys[i].x + (keys[i + 1].x - keys[i].x) * t;
    y = keys[i].y + (keys[i + 1].y - keys[i].y) * t;
}

Color SlotColorTimeline::Sample(float time) const {
    if (keys.empty()) return Color::White();
    const size_t i = KeyAt(keys, time);
    const float t = Between(keys, i, time);
    if (t < 0.0f) return keys[i].color;
    return Color::LerpUnclamped(keys[i].color, keys[i + 1].color, t);
}

const std::string& SlotAttachmentTimeline::Sample(float time) const {
    static const std::string none;
    if (keys.empty()) return none;
    return keys[KeyAt(keys, time)].name;
}

const DrawOrderKey* BoneAnimation::DrawOrderAt(float time) const {
    // Unlike the other timelines, draw order has no hold before its first key: null leaves the
    // current order alone.
    if (drawOrder.empty() || time < drawOrder.front().time) return nullptr;
    return &drawOrder[KeyAt(drawOrder, time)];
}

// Reads just the last key of each list, so lists must be sorted first. Without keys or events the
// result is 0, which also turns off wrapping in Apply.
void BoneAnimation::ComputeDuration() {
    duration = 0.0f;
    for (const auto& t : bones)
        if (!t.keys.empty()) duration = std::max(duration, t.keys.back().time);
    for (const auto& t : colors)
        if (!t.keys.empty()) duration = std::max(duration, t.keys.back().time);
    for (const auto& t : attachments)
        if (!t.keys.empty()) duration = std::max(duration, t.keys.back().time);
    if (!drawOrder.empty()) duration = std::max(duration, drawOrder.back().time);
    if (!events.empty()) duration = std::max(duration, events.back().time);
}

void BoneAnimation::Apply(Skeleton& skeleton, float time, bool loop) const {
    // With a duration of 2, time 5 becomes 1 and time 2 becomes 0, so a loop never shows its exact
    // end.
    if (loop && duration > 0.0f) time = std::fmod(time, duration);
    for (const auto& timeline : bones) {
        Bone& bone = skeleton.Bones()[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        // Neutral start values: 1 for factors, 0 for offsets. A timeline without keys then yields
        // the setup pose.
        float x = timeline.property == BoneProperty::Scale ? 1.0f : 0.0f, y = x;
        timeline.Sample(time, x, y);
        switch (timeline.property) {
            case BoneProperty::Rotate: bone.rotation = setup.rotation + x; break;
            case BoneProperty::Translate:
                bone.x = setup.x + x;
                bone.y = setup.y + y;
                break;
            case BoneProperty::Scale:
                bone.scaleX = setup.scaleX * x;
                bone.scaleY = setup.scaleY * y;
                break;
        }
    }
    for (const auto& timeline : colors)
        skeleton.Slots()[static_cast<size_t>(timeline.slot)].color = timeline.Sample(time);
    for (const auto& timeline : attachments) {
        Slot& slot = skeleton.Slots()[static_cast<size_t>(timeline.slot)];
        const std::string& name = timeline.Sample(time);
        slot.attachment = name.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, name);
    }
    if (const DrawOrderKey* key = DrawOrderAt(time)) {
        auto& order = skeleton.DrawOrder();
        // An empty key restores the setup order by numbering the slots 0, 1, 2 and so on.
        if (key->order.empty())
            for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        else
            order = key->order;
    }
}

}  // namespace Engine
