#pragma once
// The instrument a cabinet task plays with: the template the suitcase stored under the task's
// item key when it carries the task's instrument component, else the task's own default.
// Nothing removes the stored choice, so a skin chosen in one visit stays in force in later
// visits of the same run until the suitcase stores another one for that key.
//
//   const Engine::EntityTemplate* drill = Velmora::ChosenTemplate<Drill>(m_key, m_defaultTemplate);
//   if (drill) Engine::Instantiate(*drill, m_instrumentHolderSpace.Get());
//
// Header only, so the cabinet needs no link to the kit's library.
#include <string>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "framework/core/BufferManager.h"

namespace Velmora {

template <class Instrument>
const Engine::EntityTemplate* ChosenTemplate(const std::string& key,
                                             const Engine::Ref<Engine::EntityTemplate>& defaultTemplate) {
    if (!key.empty())
        if (auto chosen = Vorn::BufferManager::GetVar<Engine::Ref<Engine::EntityTemplate>>(key))
            if (chosen->HasComponent<Instrument>()) return chosen.Get();
    return defaultTemplate.Get();
}

}  // namespace Velmora
