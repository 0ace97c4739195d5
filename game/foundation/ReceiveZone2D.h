#pragma once
// A 2D trigger zone that accepts the items listed for it and tweens them into place.
//
// A listed item that cannot be dragged (or any listed item, with `m_forceReceive`) is received
// when it first touches the zone; a listed draggable item is received when the child lets go
// of it while it still touches the zone. Receiving ends the item's drag where the finger left
// it, re-parents it under the zone, tweens it into the entry's pose (move 0.5 s, rotate 0.5 s,
// scale 0.25 s by default, out-sine), runs the item's receive action and raises the zone's
// events. Items not on the list are left to their own release behaviour.
//
// An item with several colliders counts as one: it is registered once, at its first contact,
// and let go when its last contact ends. An item that stays listed after its receipt and
// still touches the zone is received again each time it is released there.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/UnorderedList.h"
#include "game/foundation/IReceiveZone.h"
#include "game/foundation/ReceivableItem.h"
#include "game/foundation/TransformParams.h"

namespace Velmora {

// One accepted item and the pose, in the zone's local space, it is tweened into.
struct ReceivableEntry {
    Engine::Ref<ReceivableItem> m_item;
    TransformParams m_params;

    ReceivableEntry() = default;
    explicit ReceivableEntry(ReceivableItem* item) : m_item(item) {}
    ReceivableEntry(ReceivableItem* item, const TransformParams& params) : m_item(item), m_params(params) {}

    ReceivableItem* item() const { return m_item.Get(); }
    void SetItem(ReceivableItem* item) { m_item = item; }
    const TransformParams& transformParams() const { return m_params; }
    void SetParams(const TransformParams& params) { m_params = params; }
};

class ReceiveZone2D : public Engine::Behaviour, public IReceiveZone, public Engine::ITriggerHandler2D {
public:
    // ---- the interface ----
    Engine::Event<ReceivableItem*>& itemReceived() override { return m_itemReceived; }
    Engine::Event<>& zoneEmptied() override { return m_zoneEmptied; }
    Engine::Entity& gameObject() override { return GetEntity(); }
    Engine::Transform& transform() override { return GetTransform(); }
    void AddItem(ReceivableItem* item) override;
    void AddItem(ReceivableItem* item, const TransformParams& params);
    bool RemoveItem(ReceivableItem* item) override;
    int32_t RemoveAll() override;
    bool ContainsItem(const ReceivableItem* item) const override;

    // Replaces the item of the entry at `index`, keeping its pose; throws std::out_of_range.
    void SetItem(int32_t index, ReceivableItem* item);
    // The first entry index of the item, or -1.
    int32_t IndexOf(const ReceivableItem* item) const;
    int32_t itemCount() const { return static_cast<int32_t>(m_receiveItems.size()); }
    const std::vector<ReceivableEntry>& entries() const { return m_receiveItems; }
    int32_t pendingCount() const { return m_pendingItems.Count(); }

    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    // ---- set in data ----
    Engine::Ref<Engine::Collider2D> m_collider;
    std::vector<ReceivableEntry> m_receiveItems;
    bool m_removeFromListOnRecieved = false;
    bool m_forceReceive = false;
    float m_itemMoveTime = 0.5f;
    float m_itemRotateTime = 0.5f;
    float m_itemScaleTime = 0.25f;

protected:
    // The placement: re-parent under the zone, then tween into the entry's pose.
    virtual void OnReceived(const ReceivableEntry& entry);

private:
    using ReleaseListener = Engine::Delegate<void()>;
    // What the zone keeps per pending item, at the pending item's index: the listener on the
    // item's own draggable, that draggable (to unsubscribe from it even after the item moved
    // under another parent) and how many of the item's colliders touch the zone.
    struct Pending {
        ReleaseListener listener;
        Engine::Ref<Engine::Behaviour> draggable;
        int contacts = 0;
    };
    // Listed items in contact that were received on contact (not pending), with their count.
    struct Touching {
        Engine::Ref<ReceivableItem> item;
        int contacts = 0;
    };
    enum class Path { Immediate, Release };

    static IDraggableItem* FindDraggable(const ReceivableItem& item);
    int PendingIndexOf(const ReceivableItem* item) const;
    int TouchingIndexOf(const ReceivableItem* item) const;
    void RemovePendingAt(int index);
    void DropDeadContacts();
    void Receive(ReceivableItem& item, Path path, IDraggableItem* draggable);

    Engine::Event<ReceivableItem*> m_itemReceived;
    Engine::Event<> m_zoneEmptied;
    Zarn::UnorderedList<Engine::Ref<ReceivableItem>> m_pendingItems{2};
    Zarn::UnorderedList<Pending> m_actions{2};
    Zarn::UnorderedList<Touching> m_touching{2};
    Zarn::UnorderedList<Engine::Tween> m_itemTweens{4};
};

}  // namespace Velmora
