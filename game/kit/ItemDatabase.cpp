/*
 * Keeps one item database registered through a weak reference and carries a chosen sprite from one
 * scene to the next. GetInstance loads the asset when none is registered; the load hook registers
 * the first database and destroys a later one, and the unload hook clears the registration.
 * ItemSkinSetter writes its sprite to the variable buffer and ItemSkinLoader reads it in Start
 * under the same ItemSpriteKey, so Apply has to run before that Start.
 */
#include "game/kit/ItemDatabase.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/BufferManager.h"

namespace Velmora {

namespace {
// Held weakly: the resource cache owns the database, and Dispose or an unload ends it.
Engine::Ref<ItemDatabase>& Registered() {
    static Engine::Ref<ItemDatabase> instance;
    return instance;
}
}  // namespace

std::shared_ptr<Engine::Sprite> ItemEntry::GetSprite(int index) const {
    if (index < 0 || index >= variantsLength()) return nullptr;
    return m_skins[static_cast<size_t>(index)].sprite();
}

std::shared_ptr<Engine::Sprite> ItemEntry::GetSprite(std::string_view name) const {
    // An empty name means no icon was asked for, so it returns without the error line.
    if (name.empty()) return nullptr;
    for (const ItemSkinEntry& skin : m_skins)
        if (skin.sprite() && skin.sprite()->GetName() == name) return skin.sprite();
    Engine::Log::Error("Sprite with name \"" + std::string(name) + "\" for \"" + m_key + "\" item not found!");
    return nullptr;
}

ItemDatabase* ItemDatabase::GetInstance() {
    if (!Registered()) {
        auto loaded = Engine::Resources::Load<ItemDatabase>(instance_name);
        // Loading registers it; a database loaded before any was registered is taken too.
        if (loaded && !Registered()) Registered() = loaded.get();
    }
    return Registered().Get();
}

ItemDatabase* ItemDatabase::RegisteredInstance() { return Registered().Get(); }

const ItemEntry* ItemDatabase::FindEntry(std::string_view key) const {
    for (const ItemEntry& entry : m_entries)
        if (entry.key() == key) return &entry;
    return nullptr;
}

void ItemDatabase::Dispose() {
    if (ItemDatabase* registered = Registered().Get()) Engine::DestroyImmediate(registered);
    // Cleared here as well, so the next GetInstance loads again whatever the unload hook did.
    Registered().Reset();
}

void ItemDatabase::OnAssetLoaded() {
    ItemDatabase* registered = Registered().Get();
    if (!registered || registered == this) {
        Registered() = this;
        return;
    }
    Engine::Log::Warning("A second item database (" + GetName() + ") was loaded; the first one stays in use.");
    // Stays the last statement: the object is destroyed here, so no member may be used after it.
    Engine::DestroyImmediate(this);
}

void ItemDatabase::OnAssetUnloaded() {
    // A rejected second database also unloads, and must not clear the registration of the first.
    if (Registered().Get() == this) Registered().Reset();
}

std::shared_ptr<Engine::Sprite> ItemLockData::GetSprite(ItemLockType lockType) const {
    for (const ItemLockSpritePair& pair : m_pairs)
        if (pair.lockType == lockType) return pair.sprite;
    return nullptr;
}

std::shared_ptr<Engine::Sprite> ItemLockData::IconFor(ItemLockType lockType) {
    ItemLockData* data = Instance();
    // Folding the lock first means a stored value such as 7 finds the Unlocked pair.
    return data ? data->GetSprite(EffectiveLock(lockType)) : nullptr;
}

void ItemSkinLoader::Awake() {
    if (!m_renderer) m_renderer = GetEntity().GetComponent<Engine::SpriteRenderer>();
}

void ItemSkinLoader::Start() {
    if (!m_renderer) {
        Engine::Log::Error("ItemSkinLoader: " + GetEntity().GetName() + " has no SpriteRenderer to show the item in");
        return;
    }
    auto stored = Vorn::BufferManager::GetVar<Engine::Ref<Engine::Sprite>>(ItemSpriteKey(m_key));
    // Stays in place when nothing was stored, the stored sprite is gone, or its path no longer
    // loads as a sprite.
    std::shared_ptr<Engine::Sprite> shown = m_defaultSprite;
    if (stored) {
        // The buffer holds sprites weakly; the resource cache keeps the shared one.
        if (auto cached = std::dynamic_pointer_cast<Engine::Sprite>(Engine::Resources::Load(Engine::Resources::PathOf(*stored))))
            shown = cached;
    }
    m_renderer->SetSprite(shown);
}

void ItemSkinSetter::Apply() { Vorn::BufferManager::SetVar(ItemSpriteKey(m_key), Engine::Ref<Engine::Sprite>(m_sprite.get())); }

}  // namespace Velmora
