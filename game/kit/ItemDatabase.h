#pragma once
// The skinnable items of the game (the cabinet's instruments), each with the skin variants a
// child can pick: a lock, an icon and the object template of the item in that skin. The
// suitcase stores the chosen template in the variable buffer under the item's key, and the
// cabinet's tasks read it back (ChosenTemplate.h). Item keys are authored strings; the code
// itself names only "instruments/spray". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Singleton.h"
#include "game/kit/ItemLockType.h"

namespace Velmora {

// Every stored value other than Rewarded counts as Unlocked, for the icon and for the choice.
constexpr ItemLockType EffectiveLock(ItemLockType lock) {
    return lock == ItemLockType::Rewarded ? ItemLockType::Rewarded : ItemLockType::Unlocked;
}

// One variant of an item.
class ItemSkinEntry {
public:
    ItemSkinEntry() = default;
    ItemSkinEntry(ItemLockType lockType, std::shared_ptr<Engine::Sprite> sprite,
                  Engine::Ref<Engine::EntityTemplate> objectTemplate)
        : m_lockType(lockType), m_sprite(std::move(sprite)), m_objectTemplate(objectTemplate) {}

    ItemLockType lockType() const { return m_lockType; }
    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_sprite; }
    const Engine::Ref<Engine::EntityTemplate>& objectTemplate() const { return m_objectTemplate; }

    ItemLockType m_lockType = ItemLockType::Unlocked;
    std::shared_ptr<Engine::Sprite> m_sprite;
    Engine::Ref<Engine::EntityTemplate> m_objectTemplate;
};

// One item: its key (also the buffer key of its choice) and its variants in display order.
class ItemEntry {
public:
    ItemEntry() = default;
    explicit ItemEntry(std::string key) : m_key(std::move(key)) {}

    const std::string& key() const { return m_key; }
    int variantsLength() const { return static_cast<int>(m_skins.size()); }
    // The variant at `index`, which must exist.
    const ItemSkinEntry& GetSkin(int index) const { return m_skins.at(static_cast<size_t>(index)); }
    // The variant's icon; none outside 0..variantsLength-1.
    std::shared_ptr<Engine::Sprite> GetSprite(int index) const;
    // The first variant icon named `name`; none (and an error line) when no icon is.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view name) const;

    std::string m_key;
    std::vector<ItemSkinEntry> m_skins;
};

// The database asset, loaded from the resource "Item Database". One database is registered
// at a time: the first one loaded; it is loaded again after Dispose.
class ItemDatabase : public Engine::Asset {
public:
    static constexpr const char* instance_name = "Item Database";
    static constexpr const char* BUFFER_MANAGER_KEY_ENDING = "/sprite";

    using Engine::Asset::Asset;

    // The registered database, loading it when none is; null when the resource is missing.
    static ItemDatabase* GetInstance();
    // The registered database without loading one.
    static ItemDatabase* RegisteredInstance();

    // The first entry with exactly this key; null when none has it.
    const ItemEntry* FindEntry(std::string_view key) const;
    int length() const { return static_cast<int>(m_entries.size()); }
    // The entry at `index`, which must exist.
    const ItemEntry& Item(int index) const { return m_entries.at(static_cast<size_t>(index)); }
    const ItemEntry& operator[](int index) const { return Item(index); }
    // Destroys the registered database (unloading it), so the next GetInstance loads it anew.
    virtual void Dispose();

    void OnAssetLoaded() override;
    void OnAssetUnloaded() override;

    std::vector<ItemEntry> m_entries;
};

// The key under which an item's chosen sprite travels: the item key followed by "/sprite".
inline std::string ItemSpriteKey(const std::string& key) { return key + ItemDatabase::BUFFER_MANAGER_KEY_ENDING; }

struct ItemLockSpritePair {
    ItemLockType lockType = ItemLockType::Unlocked;
    std::shared_ptr<Engine::Sprite> sprite;
};

// The lock icons, one per lock type; found in the scene or made on first use.
class ItemLockData : public Singleton<ItemLockData> {
public:
    // The sprite of the first pair of exactly this type; none when no pair has it.
    std::shared_ptr<Engine::Sprite> GetSprite(ItemLockType lockType) const;
    // The icon a variant or a patient with this lock shows (Rewarded, or Unlocked for any other
    // value); none when the scene has no lock icons.
    static std::shared_ptr<Engine::Sprite> IconFor(ItemLockType lockType);

    std::vector<ItemLockSpritePair> m_pairs;
};

// Shows the sprite an earlier scene chose for an item, else its default.
class ItemSkinLoader : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    std::string m_key;
    std::shared_ptr<Engine::Sprite> m_defaultSprite;
    Engine::Ref<Engine::SpriteRenderer> m_renderer;
};

// Stores a sprite for an item, for the loaders of later scenes.
class ItemSkinSetter : public Engine::Behaviour {
public:
    void Apply();

    std::string m_key;
    std::shared_ptr<Engine::Sprite> m_sprite;
};

}  // namespace Velmora
