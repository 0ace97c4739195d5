#pragma once
// A condition read from the variable buffer: the boolean under a key (absent, or of another
// type, reads as false), inverted on request.
#include <string>

#include "engine/core/Component.h"
#include "game/scripting/IConditionProvider.h"

namespace Doable::Custom {

class BufferManagerConditionProvider : public Engine::Behaviour, public IConditionProvider {
public:
    bool Execute() override;

    std::string m_key;
    bool m_invertResult = false;
};

}  // namespace Doable::Custom
