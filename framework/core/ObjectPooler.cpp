/*
 * Fills one queue per tag in Start and hands objects out from the front in SpawnFromPool, with
 * nothing putting them back. The queues hold references that compare equal to null once their
 * object is destroyed, so both Remaining and SpawnFromPool pass over such entries. Spawning before
 * Start has run finds no tags and throws.
 */
#include "framework/core/ObjectPooler.h"

#include <stdexcept>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

void ObjectPooler::Awake() { Instance = this; }

void ObjectPooler::Start() {
    for (const Pool& pool : pools) {
        if (poolDictionary.contains(pool.tag)) {
            Engine::Log::Error("ObjectPooler: a pool tagged \"" + pool.tag + "\" exists already; the duplicate is left out");
            continue;
        }
        // The tag is entered before the prefab check, so a pool without a prefab still counts as
        // known: SpawnFromPool returns null for it and does not throw.
        auto& queue = poolDictionary[pool.tag];
        if (!pool.prefab) {
            Engine::Log::Error("ObjectPooler: the pool tagged \"" + pool.tag + "\" has no prefab");
            continue;
        }
        // A size of zero or less makes no instances and leaves the queue empty.
        for (int i = 0; i < pool.size; ++i) {
            Engine::Entity* instance = Engine::Instantiate(*pool.prefab);
            if (!instance) break;
            instance->SetActive(false);
            queue.emplace_back(instance);
        }
    }
}

int ObjectPooler::Remaining(const std::string& tag) const {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return 0;
    // Counts live references, not queue length: five entries with two destroyed give 3.
    int count = 0;
    for (const auto& object : it->second)
        if (object != nullptr) ++count;
    return count;
}

Engine::Entity* ObjectPooler::SpawnFromPool(const std::string& tag, const std::string& itemName,
                                            const Engine::Vector3& position) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) throw std::invalid_argument("tag: no pool tagged \"" + tag + "\"");
    auto& queue = it->second;
    // Objects destroyed meanwhile (by game code, with a scene) are skipped.
    while (!queue.empty() && queue.front() == nullptr) queue.pop_front();
    if (queue.empty()) return nullptr;
    Engine::Entity* object = queue.front().Get();
    queue.pop_front();
    object->SetActive(true);
    // Placed before OnObjectSpawn runs, so the handler sees the new position.
    object->GetTransform().SetPosition(position);
    if (auto* pooled = object->GetComponent<IPooledObject>()) {
        try {
            pooled->OnObjectSpawn(itemName);
        } catch (...) {
            // When the handler throws, the object is still returned, active and already out of its
            // queue.
            Engine::LogCurrentException("ObjectPooler");
        }
    }
    return object;
}

void ObjectPooler::Register(Engine::TypeRegistry& registry) {
    registry.Record<Pool>("ObjectPooler.Pool")
        .Field("tag", &Pool::tag)
        .Field("prefab", &Pool::prefab)
        .Field("size", &Pool::size);
    registry.Component<ObjectPooler>("ObjectPooler").Base("Behaviour").Field("pools", &ObjectPooler::pools);
}
