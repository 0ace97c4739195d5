#include "game/kit/Register.h"

#include "game/kit/ItemDatabase.h"
#include "game/kit/KitFields.h"

namespace Velmora::Kit {

namespace {

void RegisterItems(Engine::TypeRegistry& registry) {
    registry.Enum<ItemLockType>("ItemLockType", {{"Unlocked", 0}, {"Rewarded", 1}});
    auto skin = registry.Record<ItemSkinEntry>("ItemSkinEntry");
    skin.Field("m_lockType", &ItemSkinEntry::m_lockType);
    SpriteMember(skin, "m_sprite", &ItemSkinEntry::m_sprite);
    skin.Field("m_objectTemplate", &ItemSkinEntry::m_objectTemplate);
    registry.Record<ItemEntry>("ItemEntry").Field("m_key", &ItemEntry::m_key).Field("m_skins", &ItemEntry::m_skins);
    registry.Asset<ItemDatabase>("ItemDatabase").Field("m_entries", &ItemDatabase::m_entries);

    auto pair = registry.Record<ItemLockSpritePair>("ItemLockSpritePair");
    pair.Field("lockType", &ItemLockSpritePair::lockType);
    SpriteMember(pair, "sprite", &ItemLockSpritePair::sprite);
    registry.Component<ItemLockData>("ItemLockData").Base("Behaviour").Field("m_pairs", &ItemLockData::m_pairs);

    auto loader = registry.Component<ItemSkinLoader>("ItemSkinLoader");
    loader.Base("Behaviour").Field("m_key", &ItemSkinLoader::m_key).Field("m_renderer", &ItemSkinLoader::m_renderer);
    SpriteMember(loader, "m_defaultSprite", &ItemSkinLoader::m_defaultSprite);
    auto setter = registry.Component<ItemSkinSetter>("ItemSkinSetter");
    setter.Base("Behaviour").Field("m_key", &ItemSkinSetter::m_key).Method("Apply", &ItemSkinSetter::Apply);
    SpriteMember(setter, "m_sprite", &ItemSkinSetter::m_sprite);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) { RegisterItems(registry); }

}  // namespace Velmora::Kit
