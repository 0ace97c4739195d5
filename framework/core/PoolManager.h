#pragma once
// A scene component holding authored pools by name. At its creation it becomes the current
// manager and fills every pool; instances without a parent of their own go into its
// container "PooledObjects". A Global manager and its container survive scene loads; a
// Local one (the default) ends with its scene. Main thread only.
//
//   Pool* stars = PoolManager::GetPoolByName("Stars");
//   if (stars) stars->GetPooledObject(true);
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "framework/core/Pool.h"

namespace Engine {
class TypeRegistry;
}

// One pool's size as seen across plays of a level.
class PoolCache {
public:
    PoolCache() = default;
    PoolCache(std::string poolName, int poolSize) : poolName(std::move(poolName)), poolSize(poolSize) {}
    // The size becomes the running average of all sizes seen (integer division).
    void UpdateSize(int newSize);

    std::string poolName;
    int poolSize = 0;
    int updatesCount = 1;
};

// Pool sizes per level id. Nothing fills or stores it yet; InitializeCache reads it.
class PoolManagerCache {
public:
    // The level's list, or null.
    const std::vector<PoolCache>* GetPoolCache(const std::string& levelId) const;
    bool IsEmpty() const { return poolsCache.empty(); }
    bool ContainsLevel(const std::string& levelId) const { return poolsCache.contains(levelId); }
    void UpdateCache(const std::string& levelId, std::vector<PoolCache> caches) { poolsCache[levelId] = std::move(caches); }

    std::map<std::string, std::vector<PoolCache>> poolsCache;
};

class PoolManager : public Engine::Behaviour {
public:
    enum class PoolManagerType { Global = 0, Local = 1 };

    static constexpr const char* CACHE_FILE_NAME = "PoolManagerCache";

    // The current manager; also the container owner of pools without a parent.
    static inline Engine::Ref<PoolManager> instance;

    // Finds a manager among the loaded scene objects and makes it current.
    static void InitSingletone();
    // The current manager's pool of that name (looking for a manager first when none is
    // current), or null. Pools keep their address for the manager's life.
    static Pool* GetPoolByName(const std::string& name);

    // A new pool that may grow, filled and registered; null when the name is taken.
    Pool* AddNewPool(const std::string& name, Engine::Ref<Engine::EntityTemplate> objectToPool, int size);
    // An inactive instance of the pool's template, appended to it and put in the current
    // manager's container.
    Engine::Entity* AddObjectToPool(Pool& pool);
    void ReloadPools();
    // Reloads the pools when the cache holds the level; otherwise "There is no cache".
    void InitializeCache(const std::string& levelId);
    void OnCachedLevelComplete() { currentCacheId.clear(); }

    void Awake() override;

    static void Register(Engine::TypeRegistry& registry);

    // ---- authored ----
    Engine::Ref<Engine::Entity> objectsContainer;
    std::deque<Pool> pools;
    PoolManagerType poolType = PoolManagerType::Local;
    bool useCache = false;
    bool debugMode = false;

    PoolManagerCache cache;
    std::string currentCacheId;

private:
    void Initialize();

    std::unordered_map<std::string, Pool*> poolsDictionary;
    bool isInited = false;
};
