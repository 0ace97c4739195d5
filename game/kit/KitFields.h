#pragma once
// Registration helpers of the kit: sprite members and sprite lists read and written as asset
// references ({"asset": "Path"}), as the engine's own components read theirs.
#include <memory>
#include <vector>

#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace Velmora::Kit {

template <class T>
void SpriteMember(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<Engine::Sprite> T::*member) {
    builder.Custom(
        name,
        [member](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, "sprite");
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

template <class T>
void SpriteList(Engine::TypeBuilder<T>& builder, const char* name,
                std::vector<std::shared_ptr<Engine::Sprite>> T::*member) {
    builder.Custom(
        name,
        [member](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetListField(target.*member, json, context, "sprite");
        },
        [member](const T& target, Engine::WriteContext&) {
            Engine::Json list = Engine::Json::array();
            for (const auto& sprite : target.*member) list.push_back(Engine::WriteAssetField(sprite));
            return list;
        });
}

}  // namespace Velmora::Kit
