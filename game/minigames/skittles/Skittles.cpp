/*
 * Sets up skittles at the points of a formation asset and reuses them between set-ups. Load and
 * Show both go through Fill, which creates what is missing, and then Place, which positions and
 * activates; Hide only deactivates. The instance list grows but never shrinks, and entry i always
 * belongs to point i of the formation in use.
 */
#include "game/minigames/skittles/Skittles.h"

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Game::Bowling {

Engine::Vector3 SkittleFormation::GetPoint(int index) const {
    if (index < 0 || index >= length()) {
        Engine::Log::Error("Skittle formation \"" + GetName() + "\" has no point " + std::to_string(index));
        // An index out of range yields a default vector after the error, so the caller still gets
        // a value to work with.
        return {};
    }
    return m_points[static_cast<size_t>(index)];
}

// A loader without a formation stays silent here, whereas Load logs an error for it.
void SkittleLoader::Awake() {
    if (m_loadOnAwake && m_formation != nullptr) Spawn(m_formation.Get());
}

void SkittleLoader::Load() { Spawn(m_formation.Get()); }

// Tops the list up to `count` and makes nothing when it is already long enough. On failure it
// returns false but keeps the skittles made so far, so the list may be shorter than the formation.
bool SkittleLoader::Fill(int count) {
    if (m_instances.empty()) m_instances.reserve(static_cast<size_t>(count));
    const Engine::EntityTemplate* skittle = m_template.Get();
    while (static_cast<int>(m_instances.size()) < count) {
        if (skittle == nullptr) {
            Engine::Log::Error("The skittle loader \"" + GetEntity().GetName() + "\" has no skittle template");
            return false;
        }
        Engine::Entity* made = Engine::Instantiate(*skittle, m_parent.Get());
        if (made == nullptr) return false;
        m_instances.emplace_back(made);
    }
    return true;
}

void SkittleLoader::Place(const SkittleFormation& formation) {
    // Takes the smaller count because Fill may have stopped early, or an earlier formation may
    // have left more skittles than this one has points.
    const size_t count = std::min(m_instances.size(), static_cast<size_t>(formation.length()));
    for (size_t i = 0; i < count; ++i) {
        Engine::Entity* skittle = m_instances[i].Get();
        // A destroyed skittle keeps its entry and still counts in Fill, so its point stays empty.
        if (skittle == nullptr) continue;
        skittle->GetTransform().SetLocalPosition(formation.m_points[i]);
        skittle->SetActive(true);
    }
}

void SkittleLoader::Spawn(const SkittleFormation* formation) {
    if (formation == nullptr) {
        Engine::Log::Error("Probably missed filling m_formation field.");
        return;
    }
    Fill(formation->length());
    Place(*formation);
    // Switches off the surplus of a larger earlier formation: going from 10 points to 6 creates
    // nothing, places entries 0 to 5 and hides 6 to 9.
    for (size_t i = static_cast<size_t>(formation->length()); i < m_instances.size(); ++i)
        if (Engine::Entity* skittle = m_instances[i].Get()) skittle->SetActive(false);
}

void SkittleLoader::Show() {
    const SkittleFormation* formation = m_formation.Get();
    if (formation == nullptr) {
        Engine::Log::Error("Probably missed filling m_formation field.");
        return;
    }
    Fill(formation->length());
    // Unlike Spawn, this leaves skittles beyond the formation's length in whatever state they
    // were.
    Place(*formation);
}

void SkittleLoader::Hide() {
    for (const Engine::Ref<Engine::Entity>& skittle : m_instances)
        if (Engine::Entity* entity = skittle.Get()) entity->SetActive(false);
}

void SkittleLoader::Register(Engine::TypeRegistry& registry) {
    registry.Asset<SkittleFormation>("Game.Bowling.SkittleFormation")
        .Base("Asset")
        .Field("m_points", &SkittleFormation::m_points);
    registry.Component<SkittleLoader>("Game.Bowling.SkittleLoader")
        .Base("Behaviour")
        .Field("m_loadOnAwake", &SkittleLoader::m_loadOnAwake, true)
        .Field("m_formation", &SkittleLoader::m_formation)
        .Field("m_parent", &SkittleLoader::m_parent)
        .Field("m_template", &SkittleLoader::m_template)
        .Method("Load", &SkittleLoader::Load)
        .Method("Show", &SkittleLoader::Show)
        .Method("Hide", &SkittleLoader::Hide);
}

}  // namespace Game::Bowling
