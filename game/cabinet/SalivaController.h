#pragma once
// Saliva: saliva gathers in the mouth and the child drops the suction tube into it. One of the
// mouth's receive zones is drawn and highlighted as the hint; any zone that receives the tube
// finishes the task, and the tube stays where the zone put it.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceiveZone2D.h"
#include "game/scripting/DoableTweenNode.h"

namespace Velmora::DentistCabinet {

class SalivaController : public DentistTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::Saliva; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    DraggableItem2D* tube() const { return m_salivaTube.Get(); }
    int currentIndex() const { return m_currentIndex; }

    int m_defaultCollectIndex = -1;
    std::vector<Engine::Ref<ReceiveZone2D>> m_zones;
    Engine::Ref<Doable::DoableTweenNode> m_showNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideNode;
    float m_helperDelay = 3.0f;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    std::string m_key;
    Engine::Ref<CameraSpacePosition> m_tubeHolderSpace;
    Engine::Ref<Doable::DoableTweenNode> m_showHolderNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideHolderNode;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

private:
    void ListenTube(bool listen);
    void ListenZones(bool listen);
    void OnTubePicked();
    void OnTubeReleased();
    void OnTubeReceived(ReceivableItem* item);
    void RemoveHint();

    Engine::Ref<DraggableItem2D> m_salivaTube;
    int m_currentIndex = -1;
    Engine::RoutineHandle m_tween;
    Engine::RoutineHandle m_showHolderCall;
    int m_focusIndex = -1;
};

}  // namespace Velmora::DentistCabinet
