#pragma once
// Readers and writers of the asset fields the mini-games' components carry (a sound clip, a
// list of sprites), for TypeBuilder::Custom:
//   auto [read, write] = ClipField(&Scaner::m_dragClip);
//   registry.Component<Scaner>("Scaner").Custom("m_dragClip", read, write);
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/render/Sprite.h"

namespace Velmora::MiniGames {

template <class T, class Value>
auto AssetField(Value T::*slot, const char* kind) {
    return std::pair{[slot, kind](T& owner, const Engine::Json& json, Engine::ReadContext& context) {
                         return Engine::ReadAssetField(owner.*slot, json, context, kind);
                     },
                     [slot](const T& owner, Engine::WriteContext&) { return Engine::WriteAssetField(owner.*slot); }};
}

template <class T>
auto ClipField(std::shared_ptr<Engine::AudioClipAsset> T::*slot) {
    return AssetField(slot, "sound");
}

template <class T>
auto SpriteField(std::shared_ptr<Engine::Sprite> T::*slot) {
    return AssetField(slot, "sprite");
}

template <class T>
auto SpriteListField(std::vector<std::shared_ptr<Engine::Sprite>> T::*slot) {
    return std::pair{[slot](T& owner, const Engine::Json& json, Engine::ReadContext& context) {
                         return Engine::ReadAssetListField(owner.*slot, json, context, "sprite");
                     },
                     [slot](const T& owner, Engine::WriteContext&) { return Engine::WriteAssetListField(owner.*slot); }};
}

}  // namespace Velmora::MiniGames
