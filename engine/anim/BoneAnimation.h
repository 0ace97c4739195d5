#pragma once
// One authored animation of a skeleton: keyed timelines on bones (rotate, translate, scale)
// and slots (attachment, colour), optional draw-order keys and named user events. Keys hold
// values relative to the setup pose: rotations and translations are added to it, scales
// multiply it. Between keys a timeline moves linearly, steps, or follows a bezier ease;
// before the first and after the last key it holds that key's value. The duration is the
// time of the last key or event.
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

class Skeleton;

// The shape of the change from one key to the next, as a 0..1 to 0..1 mapping.
struct KeyCurve {
    enum class Type { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // bezier control points

    float Apply(float t) const;
};

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneKey {
    float time = 0;
    float x = 0;  // the angle for rotate keys
    float y = 0;
    KeyCurve curve;
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys;

    // The keyed value at `time` (x only for rotations).
    void Sample(float time, float& x, float& y) const;
};

struct ColorKey {
    float time = 0;
    Color color = Color::White();
    KeyCurve curve;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
    Color Sample(float time) const;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
    const std::string& Sample(float time) const;
};

struct DrawOrderKey {
    float time = 0;
    std::vector<int> order;  // slot indices back to front; empty: the setup order
};

class BoneAnimation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<SkeletonEvent> events;  // by time

    // Poses the skeleton fully at `time` (seconds, wrapped when `loop`), over its setup pose;
    // what the animation does not key is left as it is. Call UpdateWorldTransform afterwards.
    void Apply(Skeleton& skeleton, float time, bool loop) const;
    // The key of the last draw-order change at or before `time`; null before the first.
    const DrawOrderKey* DrawOrderAt(float time) const;
    // Sets `duration` from the last key and event.
    void ComputeDuration();
};

}  // namespace Engine
