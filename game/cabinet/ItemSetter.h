#pragma once
// A tap on the object chooses its item's sprite: the value is stored under the item key
// followed by "/sprite", where the item skin loader reads it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/MouseMessages.h"

namespace Velmora::DentistCabinet {

class ItemSetter : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static std::string SpriteKey(const std::string& key) { return key + "/sprite"; }

    virtual void Apply();
    void OnMouseUpAsButton() override { Apply(); }

    std::string m_key;
    Engine::Ref<Engine::Object> m_value;
};

}  // namespace Velmora::DentistCabinet
