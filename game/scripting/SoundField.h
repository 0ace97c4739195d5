#pragma once
// A registered field holding a sound clip asset, read and written as an asset reference of
// kind "sound".
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"

namespace Doable {

template <class T>
Engine::TypeBuilder<T>& SoundField(Engine::TypeBuilder<T>& builder, const std::string& name,
                                   std::shared_ptr<Engine::AudioClipAsset> T::*member) {
    return builder.Custom(
        name,
        [member](T& owner, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(owner.*member, json, context, "sound");
        },
        [member](const T& owner, Engine::WriteContext&) { return Engine::WriteAssetField(owner.*member); });
}

}  // namespace Doable
