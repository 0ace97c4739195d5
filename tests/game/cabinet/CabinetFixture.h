#pragma once
// A cabinet built in code: a visit, teeth, stand-in treatments and the runner.
#include <memory>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/DentistTasksController.h"
#include "game/cabinet/Register.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/Register.h"
#include "game/scripting/Register.h"

namespace CabinetTests {

// The game's types up to the cabinet's, registered once per process.
inline void RegisterCabinetTypesOnce() {
    static bool registered = false;
    if (registered) return;
    Velmora::Register(Engine::TypeRegistry::Get());
    Doable::Register(Engine::TypeRegistry::Get());
    Velmora::DentistCabinet::Register(Engine::TypeRegistry::Get());
    registered = true;
}

using Velmora::DentistTask;
using Velmora::DentistTaskData;
using Velmora::DentistTaskType;
using Velmora::ToothState;

inline std::shared_ptr<DentistTask> Visit(std::vector<DentistTaskData> tasks) {
    auto visit = std::make_shared<DentistTask>("Visit");
    visit->m_tasks = std::move(tasks);
    return visit;
}

// A treatment the test finishes by hand.
class FakeTask : public Velmora::DentistCabinet::DentistTaskController {
public:
    DentistTaskType taskType() const override { return type; }
    void MarkCompleted() { m_state = Velmora::TaskState::Completed; }
    DentistTaskType type = DentistTaskType::Garbage;
    int starts = 0;

protected:
    void OnTaskStarted() override {
        ++starts;
        DentistTaskController::OnTaskStarted();
    }
};

// A tooth task of any state over `teeth` teeth, each a tooth entity under the loader.
class FakeTeethTask : public Velmora::DentistCabinet::TeethTaskController {
public:
    DentistTaskType taskType() const override { return type; }
    ToothState m_toothState() const override { return state; }
    DentistTaskType type = DentistTaskType::BrokenTeeth;
    ToothState state = ToothState::Broken_Root;
    std::vector<int> healed;

protected:
    void OnToothRemovedFromList(Velmora::PatientTooth& tooth) override { healed.push_back(m_loader->IndexOf(&tooth)); }
};

inline Velmora::TeethLoader& MakeTeeth(int count) {
    Engine::Entity& patient = Engine::Entity::Create("Patient");
    auto& loader = patient.AddComponent<Velmora::TeethLoader>();
    for (int i = 0; i < count; ++i) {
        Engine::Entity& tooth = Engine::Entity::Create("Tooth" + std::to_string(i));
        tooth.GetTransform().SetParent(&patient.GetTransform());
        loader.m_teeth.push_back(&tooth.AddComponent<Velmora::PatientTooth>());
    }
    loader.OnEnable();
    return loader;
}

// The buffer holds the visit weakly: the last one buffered is kept alive here.
inline void Buffer(const std::shared_ptr<DentistTask>& visit) {
    static std::shared_ptr<DentistTask> kept;
    kept = visit;
    if (visit)
        Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<DentistTask>(visit.get()));
    else
        Vorn::BufferManager::RemoveVar(Constants::taskKey);
}

}  // namespace CabinetTests
