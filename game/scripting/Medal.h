#pragma once
// The map's medals: one for every four stars shown. The medal of the highest multiple reached
// shows (8 or 9 stars show the second), with one sound.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "game/scripting/StarsController.h"

namespace Velmora {

class Medal : public Engine::Behaviour {
public:
    static constexpr int kStarsPerMedal = 4;

    std::vector<Engine::Ref<Engine::Entity>> _medalsList;
    Engine::Ref<StarsController> _startController;
    std::shared_ptr<Engine::AudioClipAsset> m_finishSound;

    void Start() override;
};

}  // namespace Velmora
