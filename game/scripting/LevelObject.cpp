/*
 * Reads progress straight from the preference store on each call, with no copy held in the object.
 */
#include "game/scripting/LevelObject.h"

#include "engine/core/Prefs.h"
#include "framework/core/NextFrameCall.h"

namespace Velmora::DB {

int LevelObject::StarsCount() const { return Engine::Prefs::GetInt(StarsKey(), 0); }

bool LevelObject::IsCompleted() const { return Engine::Prefs::GetInt(CompletedKey(), 0) == 1; }

void LevelObject::Complete(int stars) {
    if (!IsCompleted()) Engine::Prefs::SetInt(CompletedKey(), 1);
    // A replay worth 1 star leaves a stored 3 untouched.
    if (StarsCount() < stars) Engine::Prefs::SetInt(StarsKey(), stars);
    Vorn::NextFrameCall::SavePrefs();
}

}  // namespace Velmora::DB
