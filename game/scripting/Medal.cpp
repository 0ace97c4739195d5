/*
 * Picks one medal from the star count as it stands at Start; later stars change nothing.
 */
#include "game/scripting/Medal.h"

#include <algorithm>

#include "game/scripting/PraiseSound.h"

namespace Velmora {

void Medal::Start() {
    const StarsController* stars = _startController.Get();
    if (!stars || _medalsList.empty()) return;
    // With three medals, 20 stars give 5, capped to 3, hence index 2.
    const int reached = std::min(stars->GetStarsCount() / kStarsPerMedal, static_cast<int>(_medalsList.size()));
    if (reached < 1) return;
    if (Engine::Entity* medal = _medalsList[static_cast<size_t>(reached - 1)].Get()) {
        medal->SetActive(true);
        PraiseSound::Play(m_finishSound);
    }
}

}  // namespace Velmora
