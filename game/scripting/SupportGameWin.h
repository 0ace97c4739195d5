#pragma once
// Lets one scene serve as several numbered levels: the visit chosen before the scene picks the
// level number and record its completion controller uses; a visit it does not list switches
// that controller off.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "game/scripting/LevelControllers.h"

namespace Velmora {

class SupportGameWin : public Engine::Behaviour {
public:
    // Visit records, compared by identity with the one buffered under "SelectedTask".
    std::vector<Engine::Ref<Engine::Asset>> _tasks;
    std::vector<Engine::Ref<DB::LevelObject>> _levels;
    Engine::Ref<AdditionalSceneController> _completionController;
    std::vector<int> _nameLevel = {7, 13, 14};

    void Start() override;
};

}  // namespace Velmora
