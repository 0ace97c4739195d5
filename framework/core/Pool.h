#pragma once
// A named pool of instances of one object template, filled up front, handing out inactive
// instances and growing on demand. An instance is free while it is not active in the
// hierarchy: callers take an instance by activating it and give it back by deactivating it.
// Instances are parented to `parent`, or else to the current PoolManager's container.
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

class Pool {
public:
    Pool() = default;
    Pool(std::string name, Engine::Ref<Engine::EntityTemplate> objectToPool, int poolSize = 10, bool willGrow = true);

    // Makes poolSize inactive instances; a pool without template logs
    // There's no attached prefab at pool: "<name>" and holds none.
    void InitializePool();

    // A new instance, inactive (or in the given state), appended and parented; null without
    // a template or when the template cannot be built.
    Engine::Entity* AddObjectToPool();
    Engine::Entity* AddObjectToPool(bool activate);
    Engine::Entity* AddObjectToPool(const Engine::Vector3& position, bool activate = true);

    // The first free instance in list order, left inactive (or set to `activate`, and placed
    // at the position); when none is free, a new one if the pool may grow, else null.
    Engine::Entity* GetPooledObject();
    Engine::Entity* GetPooledObject(bool activate);
    Engine::Entity* GetPooledObject(const Engine::Vector3& position, bool activate = true);

    // Brings the instance count to poolSize: adds inactive instances, or destroys the surplus
    // from the end of the list.
    void ReloadPool();
    // Destroys every instance and empties the list.
    void ClearPool();

    const std::vector<Engine::Ref<Engine::Entity>>& Instances() const { return pooledObjects; }

    // ---- authored ----
    std::string name;
    Engine::Ref<Engine::EntityTemplate> objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    Engine::Ref<Engine::Transform> parent;

private:
    Engine::Entity* Make(const Engine::Vector3* position, bool activate);
    Engine::Entity* FirstFree();
    void ParentInstance(Engine::Entity& instance) const;

    std::vector<Engine::Ref<Engine::Entity>> pooledObjects;
};
