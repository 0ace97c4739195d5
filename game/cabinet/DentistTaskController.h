#pragma once
// The bases of the cabinet's treatments. A DentistTaskController knows its treatment kind and
// says its start and finish lines; a TeethTaskController picks teeth at random, makes them sick
// and finishes when every one of them is healthy again.
#include <string>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/core/BufferManager.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/UnorderedList.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Tooth.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/TaskController.h"
#include "game/scripting/DoableTweenNode.h"

namespace Velmora::DentistCabinet {

class DentistTaskController : public TaskController {
public:
    virtual DentistTaskType taskType() const = 0;

    const std::string& _startClip() const { return m_startClip; }
    const std::string& _finishClip() const { return m_finishClip; }

    // Voice clip paths; only the last segment names the sound. Empty for none.
    std::string m_startClip;
    std::string m_finishClip;

protected:
    // The started event, then the start line.
    void OnTaskStarted() override;
    // The completed event first (the runner moves on), then the start line is cut and the
    // finish line said.
    void OnTaskFinished() override;

private:
    void Say(const std::string& clip);

    Vorn::Audio::PlayingSound m_playingClip;
};

class TeethTaskController : public DentistTaskController {
public:
    // Picks the teeth, before the first frame. Not needed this visit (no entry, a count of 0
    // or less) or nothing to pick: the task is Completed at once, so the runner skips it.
    void Start() override;
    void OnDestroy() override;

    virtual ToothState m_toothState() const = 0;

    void ShowHolder();
    void HideHolder();
    // The position of `tooth` in the list of teeth still sick, or -1.
    int IndexOf(const PatientTooth* tooth) const;
    const Zarn::UnorderedList<int>& activeTeeth() const { return m_activeTeeth; }

    TeethLoader* m_Loader() const { return m_loader.Get(); }
    int m_DefaultCount() const { return m_defaultCount; }

    int m_defaultCount = 0;
    Engine::Ref<TeethLoader> m_loader;
    Engine::Ref<Doable::DoableTweenNode> m_showHolderNode;
    Engine::Ref<Doable::DoableTweenNode> m_hideHolderNode;
    Engine::Ref<Engine::ParticleSystem> m_toothParticles;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_completeParticles;

protected:
    // Called for each healed tooth once it has left the list.
    virtual void OnToothRemovedFromList(PatientTooth& tooth) = 0;
    virtual void OnToothStateChanged(ToothState previous, ToothState current);

    // The most teeth the task can treat at once (its places for items); more are not picked.
    virtual int MaxTeeth() const;
    // How many teeth this visit asks for; -1 when the task is not needed.
    int RequestedCount() const;

    // Takes a tooth off the list without healing it (a pulled tooth); false when not listed.
    bool RemoveActiveTooth(PatientTooth& tooth);
    Zarn::UnorderedList<int> m_activeTeeth;

private:
    void Unsubscribe(PatientTooth& tooth);
};

// A task's instrument template: the suitcase's choice under `key` when it carries a T, else
// the task's default.
template <class T>
const Engine::EntityTemplate* ChooseInstrumentTemplate(const std::string& key, const Engine::EntityTemplate* fallback) {
    if (!key.empty())
        if (auto chosen = Vorn::BufferManager::GetVar<Engine::Ref<Engine::EntityTemplate>>(key))
            if (chosen->HasComponent<T>()) return chosen.Get();
    return fallback;
}

// Sends an instrument home (released, back to its rest pose) and hides it `delay` seconds
// later; the call dies with `owner`.
Engine::RoutineHandle PutAway(DraggableItem2D& instrument, float delay, bool realtime, const Engine::Object* owner);

// Puts a task's instrument under its holder (the suitcase's choice or the default), named
// `name`; null, with an error naming `owner`, when there is no template or it lacks a T.
template <class T>
T* PlaceInstrument(const std::string& key, const Engine::EntityTemplate* fallback, Engine::Entity* holder,
                   const std::string& name, const Engine::Entity& owner) {
    const Engine::EntityTemplate* chosen = ChooseInstrumentTemplate<T>(key, fallback);
    if (!chosen) {
        Engine::Log::Error(owner.GetName() + ": no " + name + " template");
        return nullptr;
    }
    Engine::Entity* made = Engine::Instantiate(*chosen, holder);
    T* instrument = made ? made->GetComponent<T>() : nullptr;
    if (!instrument) {
        Engine::Log::Error(owner.GetName() + ": the " + name + " template has no " + name);
        return nullptr;
    }
    made->SetName(name);
    return instrument;
}

}  // namespace Velmora::DentistCabinet
