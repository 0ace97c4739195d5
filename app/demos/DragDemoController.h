#pragma once
// The drag demo's scene controller: the scene's gameplay ends when its receive zone has taken
// every item it lists (the crown is seated), and the controller then leaves for its next scene.
#include "engine/core/Object.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/ReceiveZone2D.h"

namespace App {

class DragDemoController : public Velmora::BaseSceneController {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartScene(); }

    Engine::Ref<Velmora::ReceiveZone2D> m_zone;

private:
    void OnZoneEmptied() { FinishScene(); }
};

}  // namespace App
