#pragma once
// What a skeleton's slots can show: region (a sprite rectangle) and mesh (a sprite over
// triangles that bones can bend) attachments, and skins, the sets of attachments a skeleton
// wears. A skin can be put together from part skins (a hat, a shirt) at run time.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

enum class AttachmentType { Region, Mesh };

struct Attachment {
    struct Influence {
        int bone = 0;     // bone index
        float x = 0, y = 0;  // in that bone's space
        float weight = 1;
    };

    std::string name;
    AttachmentType type = AttachmentType::Region;
    std::string image;  // as authored: relative to the skeleton file, or a content path
    Color color = Color::White();

    // ---- region: a width x height rectangle centred on (x, y) of the slot's bone ----
    float x = 0, y = 0, rotation = 0;
    float width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
    // Corners in the bone's space, counter-clockwise from the bottom-left.
    std::array<Vector2, 4> corners{};

    // ---- mesh ----
    std::vector<float> uvs;           // u, v per vertex, 0..1 over the image, v up from its bottom
    std::vector<uint32_t> triangles;  // vertex indices, three per triangle
    std::vector<float> vertices;      // plain meshes: x, y per vertex in the slot's bone space
    std::vector<std::vector<Influence>> weights;  // weighted meshes: the bones each vertex follows

    bool IsWeighted() const { return !weights.empty(); }
    size_t VertexCount() const { return type == AttachmentType::Region ? 4 : uvs.size() / 2; }
    // Fills `corners` from the region fields.
    void UpdateRegionCorners();
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }

    // Replaces an attachment of the same slot and name.
    void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    void RemoveAttachment(int slot, std::string_view name);
    // Adds every attachment of `other`, replacing those of the same slot and name: part skins
    // composed into one ("body/blue" + "hat/cap").
    void AddSkin(const Skin& other);
    size_t Count() const { return entries_.size(); }

    struct Entry {
        int slot;
        std::string name;
        std::shared_ptr<const Attachment> attachment;
    };
    std::vector<Entry> Entries() const;

private:
    using Key = std::pair<int, std::string>;
    std::string name_;
    std::map<Key, std::shared_ptr<const Attachment>> entries_;
};

}  // namespace Engine
