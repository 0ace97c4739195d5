#pragma once
// Caries: a close-up of a decayed tooth is shown beside the patient and its dark zones are
// drilled away. The drilled cavity is filled and sealed by the tasks that follow.
#include <string>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/UnorderedList.h"
#include "game/cabinet/Caries.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/Drill.h"

namespace Velmora::DentistCabinet {

class CariesController : public TeethTaskController {
public:
    DentistTaskType taskType() const override { return DentistTaskType::Caries; }
    ToothState m_toothState() const override { return ToothState::Caries; }

    // Uses no tooth of the patient: not needed without a Caries entry; else the drill is put
    // in its holder, hidden.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Drill* instrument() const { return m_instrument.Get(); }
    CariesTask* cariesTask() const { return m_cariesTask.Get(); }
    int zonesLeft() const { return m_zoneInstances.Count(); }

    Engine::Ref<Engine::Entity> m_instrumentHolderSpace;
    Engine::Ref<Doable::DoableTweenNode> m_showNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideNode;
    Engine::Ref<Engine::Transform> m_cariesTaskPosition;
    Engine::Ref<Engine::EntityTemplate> m_defaultTemplate;
    Engine::Ref<Engine::EntityTemplate> m_cariesTaskTemplate;
    std::string m_key;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;
    void OnToothRemovedFromList(PatientTooth&) override {}

private:
    void SpawnCloseUp();
    void OnCariesTaskStarted();
    void OnInstrumentPicked();
    void OnZoneFinished();
    void ListenPicked(bool listen);
    void ZonesDone();

    Zarn::UnorderedList<Engine::Ref<CariesZone>> m_zoneInstances;
    Engine::Ref<Drill> m_instrument;
    Engine::Ref<CariesTask> m_cariesTask;
    bool m_picked = false;
    Engine::RoutineHandle m_spawnCall, m_showCall, m_hideCall;
};

}  // namespace Velmora::DentistCabinet
