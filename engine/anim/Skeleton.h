#pragma once
// A posable instance of SkeletonData: bones with local poses and world transforms, slots with
// their colours and attachments, a draw order and a skin. Poses are in skeleton space (y up);
// the owner places the whole skeleton in the world.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

struct Bone {
    const BoneData* data = nullptr;
    Bone* parent = nullptr;
    // Local pose relative to the parent.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform in skeleton space, set by Skeleton::UpdateWorldTransform: a 2x2 matrix
    // (a b / c d) and a translation.
    float a = 1, b = 0, c = 0, d = 1;
    float worldX = 0, worldY = 0;

    void SetToSetupPose();
    float WorldRotation() const;  // degrees
    float WorldScaleX() const;
    float WorldScaleY() const;  // negative when the bone is mirrored
    Vector2 WorldPosition() const { return {worldX, worldY}; }
    Vector2 LocalToWorld(Vector2 local) const { return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY}; }
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    Color color = Color::White();
    const Attachment* attachment = nullptr;  // null: shows nothing
};

class Skeleton {
public:
    // Throws std::invalid_argument for null data.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& GetData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& GetDataShared() const { return data_; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    // Slot indices, back to front.
    std::vector<int>& DrawOrder() { return drawOrder_; }
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    Bone* GetRootBone() { return bones_.empty() ? nullptr : &bones_[0]; }

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const { return data_->FindSkin(name); }
    const BoneAnimation* FindAnimation(std::string_view name) const { return data_->FindAnimation(name); }

    // ---- skins ----
    // A skin of the data by name; false, with a warning, when there is none.
    bool SetSkin(std::string_view name);
    // Any skin, also one composed at run time; null leaves only the default skin. Slots that
    // show an attachment of the old skin switch to the new skin's attachment of the same name;
    // without an old skin, slots take their setup attachments from the new one.
    void SetSkin(std::shared_ptr<const Skin> skin);
    const Skin* GetSkin() const { return skin_.get(); }
    // From the current skin, else the default skin; null when neither has it.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    // Shows the named attachment in the slot; an empty name clears it. False, with a
    // warning, for an unknown slot or attachment (the slot is then left as it was).
    bool SetAttachment(std::string_view slot, std::string_view attachment);

    // ---- poses ----
    void SetBonesToSetupPose();
    // Colours, setup attachments and the setup draw order.
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    // World transforms of every bone, parents first.
    void UpdateWorldTransform();

    // Where the root sits in skeleton space and its scale (negative flips).
    Vector2 GetPosition() const { return {x_, y_}; }
    void SetPosition(Vector2 position) { x_ = position.x; y_ = position.y; }
    Vector2 GetScale() const { return {scaleX_, scaleY_}; }
    void SetScale(Vector2 scale) { scaleX_ = scale.x; scaleY_ = scale.y; }
    // Tints every slot.
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::shared_ptr<const Skin> skin_;
    float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1;
    Color color_ = Color::White();
};

}  // namespace Engine
