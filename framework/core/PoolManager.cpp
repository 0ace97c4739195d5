#include "framework/core/PoolManager.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

void PoolCache::UpdateSize(int newSize) {
    Engine::Log::Info("## updating cache for " + poolName + " old value: " + std::to_string(poolSize) +
                      " new val: " + std::to_string(newSize) + " updates count: " + std::to_string(updatesCount));
    poolSize = (poolSize * updatesCount + newSize) / (updatesCount + 1);
    ++updatesCount;
    Engine::Log::Info("## new size: " + std::to_string(poolSize) + " updates count:" + std::to_string(updatesCount));
}

const std::vector<PoolCache>* PoolManagerCache::GetPoolCache(const std::string& levelId) const {
    auto it = poolsCache.find(levelId);
    return it == poolsCache.end() ? nullptr : &it->second;
}

void PoolManager::InitSingletone() {
    if (PoolManager* found = Engine::FindObjectOfType<PoolManager>()) instance = found;
}

Pool* PoolManager::GetPoolByName(const std::string& name) {
    if (!instance) InitSingletone();
    PoolManager* manager = instance.Get();
    if (!manager) return nullptr;
    auto it = manager->poolsDictionary.find(name);
    return it == manager->poolsDictionary.end() ? nullptr : it->second;
}

void PoolManager::Awake() {
    instance = this;
    Initialize();
}

void PoolManager::Initialize() {
    if (poolType == PoolManagerType::Global) Engine::KeepAcrossSceneLoads(GetEntity());
    if (!objectsContainer) {
        Engine::Entity& container = Engine::Entity::Create("PooledObjects");
        if (poolType == PoolManagerType::Global) Engine::KeepAcrossSceneLoads(container);
        objectsContainer = &container;
    }
    poolsDictionary.clear();
    for (Pool& pool : pools) {
        // A second pool of one name is refused on its own; the pools after it still fill.
        if (poolsDictionary.contains(pool.name)) {
            Engine::Log::Error("PoolManager: a pool named \"" + pool.name + "\" exists already; the duplicate is left empty");
            continue;
        }
        pool.InitializePool();
        poolsDictionary[pool.name] = &pool;
    }
    isInited = true;
}

Pool* PoolManager::AddNewPool(const std::string& name, Engine::Ref<Engine::EntityTemplate> objectToPool, int size) {
    if (poolsDictionary.contains(name)) {
        Engine::Log::Error("PoolManager: a pool named \"" + name + "\" exists already");
        return nullptr;
    }
    Pool& pool = pools.emplace_back(name, std::move(objectToPool), size, true);
    pool.InitializePool();
    poolsDictionary[name] = &pool;
    return &pool;
}

Engine::Entity* PoolManager::AddObjectToPool(Pool& pool) {
    Engine::Entity* made = pool.AddObjectToPool();
    PoolManager* current = instance.Get();
    if (made && current && current->objectsContainer) made->SetParent(current->objectsContainer.Get());
    return made;
}

void PoolManager::ReloadPools() {
    for (Pool& pool : pools) pool.ReloadPool();
}

void PoolManager::InitializeCache(const std::string& levelId) {
    currentCacheId = levelId;
    if (cache.GetPoolCache(levelId)) {
        ReloadPools();
    } else {
        Engine::Log::Info("There is no cache");
    }
}

void PoolManager::Register(Engine::TypeRegistry& registry) {
    registry.Enum<PoolManagerType>("PoolManager.PoolManagerType", {{"Global", 0}, {"Local", 1}});
    registry.Record<Pool>("Pool")
        .Field("name", &Pool::name)
        .Field("objectToPool", &Pool::objectToPool)
        .Field("poolSize", &Pool::poolSize, 10)
        .Field("willGrow", &Pool::willGrow, true)
        .Field("parent", &Pool::parent);
    registry.Component<PoolManager>("PoolManager")
        .Base("Behaviour")
        .Field("objectsContainer", &PoolManager::objectsContainer)
        .Property(
            "pools", [](const PoolManager& m) { return std::vector<Pool>(m.pools.begin(), m.pools.end()); },
            [](PoolManager& m, const std::vector<Pool>& value) { m.pools.assign(value.begin(), value.end()); })
        .Field("poolType", &PoolManager::poolType, PoolManagerType::Local)
        .Field("useCache", &PoolManager::useCache, false)
        .Field("debugMode", &PoolManager::debugMode, false);
}
