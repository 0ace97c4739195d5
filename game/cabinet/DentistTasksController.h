#pragma once
// Plays the visit: one task controller per entry, in entry order, 1 s apart (scaled time), from
// the moment the cabinet's gameplay starts; then it finishes the cabinet scene. Entries
// without a controller in the scene are skipped, and so is a controller already completed
// when its turn comes. When nothing is left to run the scene finishes at once, so a visit
// never leaves the child in a cabinet with nothing to do.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioSource.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/foundation/IVisitTaskRunner.h"

namespace Velmora::DentistCabinet {

class DentistTasksController : public Engine::Behaviour, public IVisitTaskRunner {
public:
    static constexpr int kExecutionOrder = 10;

    static DentistTasksController* Instance() { return s_instance.Get(); }

    // Becomes the instance and reads the visit (storing the default one when none is buffered).
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    DentistTask* dentistTask() const { return m_task.Get(); }
    Engine::Event<>& allTasksFinished() override { return m_allTasksFinishedEvent; }
    // The controllers still to run, the running one first.
    const std::deque<Engine::Ref<DentistTaskController>>& currentControllers() const { return m_currentControllers; }

    Engine::EventList<> m_allTasksFinished;
    Engine::Ref<DentistTask> m_defaultTask;
    float m_delayBetweenTasks = 1.0f;
    std::vector<Engine::Ref<DentistTaskController>> m_taskControllers;
    std::shared_ptr<Engine::AudioClipAsset> m_taskFinishedClip;

private:
    void BuildRunList();
    void OnGameplayStarted();
    void OnControllerCompleted();
    void StartHead();
    void DropCompleted();
    void Finish();
    void Listen(DentistTaskController& controller, bool listen);

    static Engine::Ref<DentistTasksController> s_instance;

    Engine::Ref<DentistTask> m_task;
    std::deque<Engine::Ref<DentistTaskController>> m_currentControllers;
    Engine::RoutineHandle m_pendingStart;
    Engine::Event<> m_allTasksFinishedEvent;
    bool m_listening = false;
    bool m_runListBuilt = false;
};

}  // namespace Velmora::DentistCabinet
