#include "framework/core/Pool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "framework/core/PoolManager.h"

Pool::Pool(std::string name_, Engine::Ref<Engine::EntityTemplate> objectToPool_, int poolSize_, bool willGrow_)
    : name(std::move(name_)), objectToPool(std::move(objectToPool_)), poolSize(poolSize_), willGrow(willGrow_) {}

void Pool::InitializePool() {
    pooledObjects.clear();
    if (!objectToPool) {
        Engine::Log::Error("There's no attached prefab at pool: \"" + name + "\"");
        return;
    }
    for (int i = 0; i < poolSize; ++i)
        if (!AddObjectToPool()) break;
}

Engine::Entity* Pool::AddObjectToPool() { return Make(nullptr, false); }

Engine::Entity* Pool::AddObjectToPool(bool activate) { return Make(nullptr, activate); }

Engine::Entity* Pool::AddObjectToPool(const Engine::Vector3& position, bool activate) { return Make(&position, activate); }

Engine::Entity* Pool::Make(const Engine::Vector3* position, bool activate) {
    if (!objectToPool) {
        Engine::Log::Error("There's no attached prefab at pool: \"" + name + "\"");
        return nullptr;
    }
    Engine::Entity* instance = Engine::Instantiate(*objectToPool);
    if (!instance) return nullptr;
    if (!position) instance->SetActive(false);
    pooledObjects.emplace_back(instance);
    if (position) instance->GetTransform().SetPosition(*position);
    ParentInstance(*instance);
    instance->SetActive(activate);
    return instance;
}

void Pool::ParentInstance(Engine::Entity& instance) const {
    if (Engine::Transform* target = parent.Get()) {
        instance.SetParent(&target->GetEntity());
        return;
    }
    PoolManager* manager = PoolManager::instance.Get();
    if (manager && manager->objectsContainer) {
        instance.SetParent(manager->objectsContainer.Get());
        return;
    }
    // Nowhere to put it: it stays at the scene root rather than failing the request.
    Engine::Log::Warning("Pool \"" + name + "\": no parent and no PoolManager container; the instance stays at the scene root");
}

Engine::Entity* Pool::FirstFree() {
    Engine::Entity* free = nullptr;
    bool dead = false;
    for (const auto& instance : pooledObjects) {
        Engine::Entity* entity = instance.Get();
        if (!entity) {
            dead = true;
        } else if (!entity->IsActiveInHierarchy()) {
            free = entity;
            break;
        }
    }
    // Instances destroyed from outside (with their scene, by game code) are forgotten.
    if (dead) std::erase_if(pooledObjects, [](const Engine::Ref<Engine::Entity>& e) { return e == nullptr; });
    return free;
}

Engine::Entity* Pool::GetPooledObject() {
    if (Engine::Entity* free = FirstFree()) return free;
    return willGrow ? AddObjectToPool() : nullptr;
}

Engine::Entity* Pool::GetPooledObject(bool activate) {
    if (Engine::Entity* free = FirstFree()) {
        free->SetActive(activate);
        return free;
    }
    return willGrow ? AddObjectToPool(activate) : nullptr;
}

Engine::Entity* Pool::GetPooledObject(const Engine::Vector3& position, bool activate) {
    if (Engine::Entity* free = FirstFree()) {
        free->GetTransform().SetPosition(position);
        free->SetActive(activate);
        return free;
    }
    return willGrow ? AddObjectToPool(position, activate) : nullptr;
}

void Pool::ReloadPool() {
    std::erase_if(pooledObjects, [](const Engine::Ref<Engine::Entity>& e) { return e == nullptr; });
    const auto target = static_cast<size_t>(poolSize < 0 ? 0 : poolSize);
    while (pooledObjects.size() < target)
        if (!AddObjectToPool()) return;
    while (pooledObjects.size() > target) {
        Engine::Destroy(pooledObjects.back().Get());
        pooledObjects.pop_back();
    }
}

void Pool::ClearPool() {
    for (const auto& instance : pooledObjects) Engine::Destroy(instance.Get());
    // Keeping the destroyed entries would hand out dead instances; an empty pool grows again.
    pooledObjects.clear();
}
