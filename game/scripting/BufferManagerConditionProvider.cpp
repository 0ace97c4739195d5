/*
 * Reads the flag and compares it with m_invertResult, so an absent key with inversion on gives
 * true.
 */
#include "game/scripting/BufferManagerConditionProvider.h"

#include "framework/core/BufferManager.h"

namespace Doable::Custom {

bool BufferManagerConditionProvider::Execute() {
    return Vorn::BufferManager::GetVar<bool>(m_key, false) != m_invertResult;
}

}  // namespace Doable::Custom
