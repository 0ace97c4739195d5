#pragma once
// Skittle formations: a record holds the places of one formation (local to the loader's
// parent), and a loader stands skittles made from its template on those places, reusing the
// skittles it made before.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Entity;
class EntityTemplate;
class TypeRegistry;
}  // namespace Engine

namespace Game::Bowling {

class SkittleFormation : public Engine::Asset {
public:
    int length() const { return static_cast<int>(m_points.size()); }
    // The point at `index`; the origin (with an error line) outside the formation.
    Engine::Vector3 GetPoint(int index) const;

    std::vector<Engine::Vector3> m_points;
};

class SkittleLoader : public Engine::Behaviour {
public:
    void Awake() override;

    // Stands the loader's own formation.
    void Load();
    // Stands skittles on the points of `formation`, making only the missing ones and hiding
    // those the formation has no point for.
    void Spawn(const SkittleFormation* formation);
    // Stands the first skittles on the loader's formation again (making the missing ones).
    void Show();
    void Hide();

    const std::vector<Engine::Ref<Engine::Entity>>& Instances() const { return m_instances; }

    static void Register(Engine::TypeRegistry& registry);

    // ---- authored ----
    bool m_loadOnAwake = true;
    Engine::Ref<SkittleFormation> m_formation;
    Engine::Ref<Engine::Entity> m_parent;
    Engine::Ref<Engine::EntityTemplate> m_template;

private:
    // Makes skittles until the list holds `count`; false when the template cannot give one.
    bool Fill(int count);
    void Place(const SkittleFormation& formation);

    std::vector<Engine::Ref<Engine::Entity>> m_instances;
};

}  // namespace Game::Bowling
