/*
 * Writes the chosen value to the shared buffer under its sprite key.
 */
#include "game/cabinet/ItemSetter.h"

#include "framework/core/BufferManager.h"

namespace Velmora::DentistCabinet {

void ItemSetter::Apply() { Vorn::BufferManager::SetVar(SpriteKey(m_key), m_value); }

}  // namespace Velmora::DentistCabinet
