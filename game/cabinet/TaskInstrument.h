#pragma once
// Pieces every treatment with its own instrument shares: the instrument made from the
// suitcase's choice (or the task's default), the holder's slide nodes and the hints.
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/core/BufferManager.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/FocusOnController.h"

namespace Velmora::DentistCabinet {

// The template stored under `key` by the suitcase when its root carries T, else `fallback`.
template <class T>
const Engine::EntityTemplate* ChosenTemplate(const std::string& key, const Engine::EntityTemplate* fallback) {
    if (!key.empty())
        if (auto chosen = Vorn::BufferManager::GetVar<Engine::Ref<Engine::EntityTemplate>>(key))
            if (chosen->HasComponent<T>()) return chosen.Get();
    return fallback;
}

// The task's instrument, made under `holder` and deactivated; none (logged against `owner`)
// without a template or when the template's root has no T.
template <class T>
T* MakeInstrument(const std::string& key, const Engine::EntityTemplate* fallback, Engine::Entity* holder,
                  const Engine::Component& owner) {
    const Engine::EntityTemplate* source = ChosenTemplate<T>(key, fallback);
    if (!source) {
        Engine::Log::Error(owner.GetEntity().GetName() + ": no instrument template");
        return nullptr;
    }
    Engine::Entity* made = Engine::Instantiate(*source, holder);
    T* instrument = made ? made->GetComponent<T>() : nullptr;
    if (!instrument) {
        Engine::Log::Error(owner.GetEntity().GetName() + ": the instrument template's root lacks the instrument");
        if (made) Engine::Destroy(made);
        return nullptr;
    }
    made->SetActive(false);
    return instrument;
}

// Follows (or stops following) an instrument's pick and release with two methods of `owner`.
template <class T>
void ListenPickAndRelease(DraggableItem2D* instrument, T* owner, void (T::*picked)(), void (T::*released)(), bool listen) {
    if (!instrument) return;
    const auto onPicked = Engine::Delegate<void()>::Bind(owner, picked);
    const auto onReleased = Engine::Delegate<void()>::Bind(owner, released);
    instrument->picked().RemoveListener(onPicked);
    instrument->released().RemoveListener(onReleased);
    if (!listen) return;
    instrument->picked().AddListener(onPicked);
    instrument->released().AddListener(onReleased);
}

// Cancels one node and runs the other (a holder or panel sliding in or out).
inline void Swap(Doable::DoableNode* cancel, Doable::DoableNode* run) {
    if (cancel) cancel->Cancel();
    if (run) run->Do();
}

inline bool IsRunning(const Doable::DoableNode* node) { return node && node->isUsed(); }

// Removes every attention highlight, without making a highlight controller.
inline void UnfocusAll() {
    if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->UnfocusAll();
}

}  // namespace Velmora::DentistCabinet
