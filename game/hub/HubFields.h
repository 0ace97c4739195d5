#pragma once
// Registration helpers of the hub: asset members and asset lists read and written as asset
// references ({"asset": "Path"}), and the components a content check looks at.
#include "game/hub/ContentQueries.h"
#include <memory>
#include <vector>

#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora::Reception {

template <class T, class A>
void AssetMember(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member, const char* what) {
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

template <class T, class A>
void AssetListMember(Engine::TypeBuilder<T>& builder, const char* name, std::vector<std::shared_ptr<A>> T::*member,
                     const char* what) {
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetListField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetListField(target.*member); });
}


}  // namespace Velmora::Reception
