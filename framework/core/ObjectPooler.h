#pragma once
// Tag-keyed queues of ready-made objects, each handed out once: when first started the
// component makes `size` inactive instances per authored pool; SpawnFromPool takes the next
// one of a tag, activates it, places it and tells its IPooledObject component. A tag's queue
// only shrinks. Main thread only.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class TypeRegistry;
}

// Told when ObjectPooler hands its object out.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn(const std::string& itemName) = 0;
};

class ObjectPooler : public Engine::Behaviour {
public:
    struct Pool {
        std::string tag;
        Engine::Ref<Engine::EntityTemplate> prefab;
        int size = 0;
    };

    static inline Engine::Ref<ObjectPooler> Instance;

    // The next object of the tag, active at the position; null once the tag's objects are
    // all handed out. Throws std::invalid_argument naming "tag" for a tag with no pool.
    Engine::Entity* SpawnFromPool(const std::string& tag, const std::string& itemName, const Engine::Vector3& position);

    // How many objects of the tag are still to be handed out (0 for a tag with no pool).
    int Remaining(const std::string& tag) const;

    void Awake() override;
    void Start() override;

    static void Register(Engine::TypeRegistry& registry);

    std::vector<Pool> pools;

private:
    std::unordered_map<std::string, std::deque<Engine::Ref<Engine::Entity>>> poolDictionary;
};
