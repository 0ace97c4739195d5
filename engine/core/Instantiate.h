#pragma once
// Entities from authored documents and copies of live entities.
//
// Every path here builds the same way: all entities and components are created inactive,
// without any callback; then field values are set (references resolve once every object of
// the instance exists); then the whole instance is activated in one pass, so Awake and
// OnEnable run in execution order across it. If anything fails, nothing stays behind and the
// problems are logged with their file and JSON path.
//
// Copies and instances are named like their original with "(Clone)" appended.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/EntityTemplate.h"
#include "engine/core/Serialization.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

struct SpawnOptions {
    Entity* parent = nullptr;
    // With a parent: false keeps the authored (or original's) local pose below it; true
    // keeps the world pose. A copy without a parent always keeps the original's world pose.
    bool worldPoseStays = false;
    std::optional<Vector3> position;     // world position of the root
    std::optional<Quaternion> rotation;  // world rotation of the root
    // False leaves the root inactive (nothing is awake until it is activated).
    bool active = true;
};

// Null (and the problems logged) when the template cannot be built.
Entity* Instantiate(const EntityTemplate& source, Entity* parent = nullptr, bool worldPoseStays = false);
Entity* Instantiate(const EntityTemplate& source, const Vector3& position, const Quaternion& rotation,
                    Entity* parent = nullptr);
Entity* Instantiate(const EntityTemplate& source, const SpawnOptions& options);
// Copies a live entity with its children through the registered fields. References inside
// the copied tree point into the copy; references outside it keep their targets. Components
// of unregistered types are left out (logged).
Entity* Instantiate(const Entity& original, Entity* parent = nullptr, bool worldPoseStays = false);
Entity* Instantiate(const Entity& original, const SpawnOptions& options);

// ---- the parts, for loaders of whole scenes ----

struct BuiltRoot {
    Entity* entity = nullptr;
    bool active = true;  // the authored active flag, applied by ActivateBuilt
};

// The most entities one scene, template or instance may build, its instances expanded.
inline constexpr uint64_t kMaxEntitiesPerBuild = 20000;

// Creates a document's entities below `parent` (or at the root of the active scene), all
// silent: roots are left inactive and returned with their authored flag. On any problem
// nothing stays behind and the result is empty; problems are added to `errors`.
std::optional<std::vector<BuiltRoot>> BuildEntities(const EntityDocument& document, Entity* parent,
                                                    std::vector<DataError>& errors,
                                                    const std::vector<Ref<Object>>* instances = nullptr);
// Activates the roots whose authored flag is on, as one pass.
void ActivateBuilt(std::span<const BuiltRoot> roots);

// The entity tree in document form: {"entities": [...]}, ids from 1 in hierarchy order.
// Objects outside the tree are written by path (assets) or, with context.instances set, by
// number into that list; otherwise as null.
Json WriteEntityTree(const Entity& root, WriteContext& context);

}  // namespace Engine
