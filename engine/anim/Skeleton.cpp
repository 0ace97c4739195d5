/*
 * Turns shared, read-only skeleton data into one posable instance and computes where its bones end
 * up. The constructor wires bones and slots to their data by index, applies the setup pose and
 * works out the transforms once. After that, code changes local poses, position or scale, and the
 * world values stay stale until UpdateWorldTransform runs again. Attachment names resolve through
 * the current skin first and the default skin second.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265358979323846f;
constexpr float kRadians = 3.14159265358979323846f / 180.0f;
}  // namespace

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

// The column (a, c) is where the local x axis points, so its angle is the rotation: a = 0, c = 1
// gives 90. The result lies within -180 to 180; full turns are lost.
float Bone::WorldRotation() const { return std::atan2(c, a) * kDegrees; }
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
// A length has no sign, so mirroring is read from the determinant: a = 1, d = -1 with b = c = 0
// gives -1. A flip along x shows up here too, because WorldScaleX is never negative.
float Bone::WorldScaleY() const {
    const float length = std::sqrt(b * b + d * d);
    return a * d - b * c < 0.0f ? -length : length;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("data: a skeleton needs skeleton data");
    // Sized once, before any pointer into it is taken: parents and slots hold raw pointers to
    // these elements, so growing the vector later would leave them dangling.
    bones_.resize(data_->Bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& boneData = data_->Bones()[i];
        bones_[i].data = &boneData;
        bones_[i].parent = boneData.parent >= 0 ? &bones_[static_cast<size_t>(boneData.parent)] : nullptr;
    }
    slots_.resize(data_->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->Slots()[i];
        slots_[i].bone = &bones_[static_cast<size_t>(data_->Slots()[i].bone)];
    }
    // The order matters: the transforms are computed from the local values that the setup pose
    // fills in.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[static_cast<size_t>(index)];
}

bool Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkin(name);
    if (!skin) {
        Log::Warning("Skeleton: " + data_->GetName() + " has no skin \"" + std::string(name) + "\"");
        return false;
    }
    SetSkin(std::move(skin));
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    if (skin == skin_) return;
    if (skin) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            const int index = static_cast<int>(i);
            // The comparison is by pointer, not by name, because the default skin can hold a
            // different attachment of the same name.
            if (skin_) {
                // Only what the old skin put on is exchanged; attachments set by hand or from
                // the default skin stay.
                if (!slot.attachment || skin_->GetAttachment(index, slot.attachment->name) != slot.attachment) continue;
                if (const Attachment* replacement = skin->GetAttachment(index, slot.attachment->name))
                    slot.attachment = replacement;
            } else if (!slot.data->attachment.empty()) {
                // With no old skin to compare against, each slot with a setup attachment takes the
                // new skin's version, whatever it shows at that moment.
                if (const Attachment* setup = skin->GetAttachment(index, slot.data->attachment)) slot.attachment = setup;
            }
        }
    }
    // Assigned last, since the loop needs the old and the new skin side by side.
    skin_ = std::move(skin);
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slot, name)) return a;
    if (const auto& fallback = data_->DefaultSkin()) return fallback->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int index = data_->FindSlot(slotName);
    if (index < 0) {
        Log::Warning("Skeleton: " + data_->GetName() + " has no slot \"" + std::string(slotName) + "\"");
        return false;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (attachmentName.empty()) {
        slot.attachment = nullptr;
        return true;
    }
    const Attachment* attachment = GetAttachment(index, attachmentName);
    if (!attachment) {
        Log::Warning("Skeleton: " + data_->GetName() + " has no attachment \"" + std::string(attachmentName) +
                     "\" for slot \"" + std::string(slotName) + "\"");
        return false;
    }
    slot.attachment = attachment;
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        drawOrder_[i] = static_cast<int>(i);
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        // Looked up through the current skin, so a reset keeps the chosen skin's look.
        slot.attachment = slot.data->attachment.empty() ? nullptr : GetAttachment(static_cast<int>(i), slot.data->attachment);
    }
}

// Relies on parents standing before their children in bones_, so a parent's matrix is already this
// pass's when a child reads it. A parent turned by 90 degrees has a = 0, b = -1, c = 1, d = 0,
// which puts a child at local (10, 0) at (0, 10) from it.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        const float radians = bone.rotation * kRadians;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        const float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
        const float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        if (const Bone* p = bone.parent) {
            bone.a = p->a * la + p->b * lc;
            bone.b = p->a * lb + p->b * ld;
            bone.c = p->c * la + p->d * lc;
            bone.d = p->c * lb + p->d * ld;
            bone.worldX = p->a * bone.x + p->b * bone.y + p->worldX;
            bone.worldY = p->c * bone.x + p->d * bone.y + p->worldY;
        } else {
            // The skeleton's scale multiplies whole rows, so it acts after the root's own
            // rotation: scaleX_ = -1 mirrors the finished pose left to right. The skeleton's
            // position is added unscaled.
            bone.a = la * scaleX_;
            bone.b = lb * scaleX_;
            bone.c = lc * scaleY_;
            bone.d = ld * scaleY_;
            bone.worldX = bone.x * scaleX_ + x_;
            bone.worldY = bone.y * scaleY_ + y_;
        }
    }
}

}  // namespace Engine
