/*
 * Turns entity documents into live entities, and live entities into documents so that they can be
 * copied. The Instantiate overloads end in Spawn, which calls BuildEntities, places and renames
 * the root, then wakes the result. BuildEntities counts the expanded size first, has Builder
 * create everything below inactive roots, and destroys it again if an error was added. Copying an
 * entity writes its tree with WriteEntityTree, parses that as a template and takes the same path.
 * Roots stay inactive until ActivateBuilt, so components first wake with their fields, references
 * and pose in place.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// Declared in Entity.h; lives here beside the one caller that needs a whole scene to wake
// as one.
void Entity::SetActiveTogether(std::span<Entity* const> entities) {
    // The flags of all entities are set and the affected behaviours gathered before the runtime
    // gets any of them. Waking each entity in turn would let the first one's callbacks find the
    // others still inactive.
    std::vector<Behaviour*> enabling, disabling;
    Runtime* runtime = nullptr;
    for (Entity* e : entities) {
        if (!e || !e->IsAlive() || e->activeSelf_) continue;
        e->activeSelf_ = true;
        if (e->destroying_) continue;
        runtime = e->runtime_;
        e->RefreshActiveInHierarchy(enabling, disabling);
    }
    // Still null when no entity got past the checks. Otherwise it is the runtime of the last one
    // that did, so all entities passed must share one.
    if (!runtime) return;
    runtime->Deactivate(std::move(disabling));
    runtime->Activate(std::move(enabling));
}

namespace {

// The document asked for is depth 0, so 16 levels of instances below it are built and the 17th is
// reported. The limit also ends the recursion if a template contains itself.
constexpr int kMaxTemplateDepth = 16;

// How many entities the document makes with every instance in it expanded, counted before
// anything is built: a few instances per level over a few levels multiply past what a scene
// can hold, and building them would keep the game loading for minutes. Counts stop just past
// the limit, so nothing here overflows or walks more than the limit allows.
class ExpansionCounter {
public:
    uint64_t Count(const EntityDocument& document, int depth) {
        if (depth > kMaxTemplateDepth) return 0;  // the builder reports the depth
        // Results are kept per document, so a template instanced many times is walked once.
        if (auto it = counts_.find(&document); it != counts_.end()) return it->second;
        uint64_t total = 0;
        for (const EntityEntry& e : document.Entities()) {
            // An instance entry adds no entity of its own, only those of its template: three plain
            // entries and two instances of a ten-entity template make 3 + 2 * 10 = 23.
            total += e.instanceOf ? Count(e.instanceOf->Document(), depth + 1) : 1;
            if (total > kMaxEntitiesPerBuild) break;
        }
        total = std::min<uint64_t>(total, kMaxEntitiesPerBuild + 1);
        counts_[&document] = total;
        return total;
    }

    // The innermost document that alone goes past the limit.
    const EntityDocument& Culprit(const EntityDocument& document, int depth) {
        // Goes down into the first instance that is too large by itself. When no instance is, the
        // excess comes from this document's own sum: if the limit were 100, three instances of 40
        // would blame the document that holds them.
        if (depth <= kMaxTemplateDepth)
            for (const EntityEntry& e : document.Entities())
                if (e.instanceOf && Count(e.instanceOf->Document(), depth + 1) > kMaxEntitiesPerBuild)
                    return Culprit(e.instanceOf->Document(), depth + 1);
        return document;
    }

private:
    std::unordered_map<const EntityDocument*, uint64_t> counts_;
};

// Works in two passes per document: first the entities and components, then their values, because
// a field may refer to an entity that stands later in the list. Problems are added to errors_ and
// the work goes on, so one run can report many of them; discarding the result is left to the
// caller.
class Builder {
public:
    Builder(std::vector<DataError>& errors, const std::vector<Ref<Object>>* instances)
        : runtime_(Runtime::Current()), errors_(errors), instances_(instances) {}

    // Creates the document's entities below `parent`; its roots are made inactive and
    // appended to `roots` with their authored flag. Never throws.
    void Build(const EntityDocument& document, Entity* parent, std::vector<BuiltRoot>& roots, int depth) {
        if (depth > kMaxTemplateDepth) {
            errors_.push_back({document.File(), "", "templates are nested more than " + std::to_string(kMaxTemplateDepth) + " deep"});
            return;
        }
        const auto& list = document.Entities();
        std::vector<Entity*> built(list.size(), nullptr);
        std::vector<std::vector<Component*>> components(list.size());
        std::unordered_map<int, Entity*> byId;
        for (size_t i = 0; i < list.size(); ++i) {
            const EntityEntry& e = list[i];
            // e.parent is an index into this list, and negative for a root. Parents must come
            // before their children, as built[] is filled in order.
            Entity* under = e.parent >= 0 ? built[static_cast<size_t>(e.parent)] : parent;
            // The parent could not be made. Passing the null on would ask for an entity without a
            // parent, so the whole branch is left out.
            if (e.parent >= 0 && !under) continue;
            Entity* entity = nullptr;
            if (e.instanceOf) {
                // The template's roots go into a list of their own, inactive, with their authored
                // flags beside them. The instance entry may replace that flag: an entry marked
                // inactive wins over a template whose root is active.
                std::vector<BuiltRoot> inner;
                Build(e.instanceOf->Document(), under, inner, depth + 1);
                if (inner.empty()) continue;
                entity = inner.front().entity;
                const bool active = e.active.value_or(inner.front().active);
                // A root only passes its flag up: activating it here would wake it before its
                // fields are read.
                if (e.parent < 0)
                    roots.push_back({entity, active});
                else
                    entity->SetActive(active);  // below an inactive root: silent
                if (e.name) entity->SetName(*e.name);
            } else {
                entity = &runtime_.CreateEntity(e.name.value_or("Entity"), under, e.rect);
                if (e.parent < 0) {
                    entity->SetActive(false);  // nothing is on it yet, so nothing is told
                    roots.push_back({entity, e.active.value_or(true)});
                } else if (!e.active.value_or(true)) {
                    entity->SetActive(false);
                }
            }
            if (e.tag) entity->SetTag(*e.tag);
            if (e.layer) entity->SetLayer(*e.layer);
            built[i] = entity;
            byId[e.id] = entity;
            // A null from Add is stored too, so that components[i][k] keeps matching
            // e.components[k] in the second pass.
            for (const auto& c : e.components) components[i].push_back(Add(*entity, c, document));
        }

        ReadContext context(document.File(), errors_);
        // The map holds the ids of this document alone. A nested template was built by its own
        // call with its own map, so equal ids in both do not clash.
        context.entities = &byId;
        context.instances = instances_;
        for (size_t i = 0; i < list.size(); ++i) {
            Entity* entity = built[i];
            if (!entity) continue;
            const EntityEntry& e = list[i];
            if (!e.transform.empty()) {
                auto at = context.AtPointer(e.pointer);
                auto transform = context.At("transform");
                ApplyTransform(entity->GetTransform(), e.transform, context);
            }
            for (size_t k = 0; k < e.components.size(); ++k)
                if (Component* component = components[i][k]) ApplyComponent(*component, e.components[k], context);
            // Overrides come last: the template's own values were applied in the nested Build, so
            // what is written here wins.
            for (const auto& o : e.overrides) ApplyOverride(*entity, o, context);
        }
    }

private:
    // Creates one component with its registered defaults, or records the error and returns null.
    // Exceptions are caught here so that one failing constructor leaves the rest of the build
    // running.
    Component* Add(Entity& entity, const ComponentEntry& entry, const EntityDocument& document) {
        const TypeInfo& type = *entry.type;
        try {
            Component& component = entity.AddComponent(type.createComponent(), type.executionOrder, type.callbacks);
            // Defaults go in before the document's values, so a field the document leaves out ends
            // with its default.
            for (const FieldInfo* field : TypeRegistry::Get().Fields(type))
                if (field->applyDefault) field->applyDefault(static_cast<Object*>(&component));
            return &component;
        } catch (const std::exception& e) {
            errors_.push_back({document.File(), entry.pointer, "creating '" + type.name + "' failed: " + e.what()});
        } catch (...) {
            errors_.push_back({document.File(), entry.pointer, "creating '" + type.name + "' failed"});
        }
        return nullptr;
    }

    void ApplyTransform(Transform& transform, const std::vector<FieldValue>& fields, ReadContext& context) {
        const TypeRegistry& registry = TypeRegistry::Get();
        const TypeInfo* type = registry.TypeOf(transform);
        for (const auto& fv : fields) {
            auto key = context.At(fv.name);
            const FieldInfo* field = fv.field;
            if (!field && type) field = registry.FindField(*type, fv.name);
            if (!field) {
                context.Error("unknown field '" + std::string(fv.name) + "' on '" + (type ? type->name : "Transform") + "'");
                continue;
            }
            ApplyField(*field, static_cast<Object*>(&transform), *fv.value, context);
        }
    }

    void ApplyComponent(Component& component, const ComponentEntry& entry, ReadContext& context) {
        auto at = context.AtPointer(entry.pointer);
        if (entry.enabled) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
                behaviour->SetEnabled(*entry.enabled);
            } else {
                auto enabled = context.At("enabled");
                context.Error("'" + entry.type->name + "' has no enabled flag");
            }
        }
        if (entry.fields.empty()) return;
        auto fields = context.At("fields");
        for (const auto& fv : entry.fields) {
            auto key = context.At(fv.name);
            ApplyField(*fv.field, static_cast<Object*>(&component), *fv.value, context);
        }
    }

    void ApplyOverride(Entity& root, const EntityOverride& o, ReadContext& context) {
        Entity* target = o.childPath.empty() ? &root : root.FindChild(o.childPath);
        if (!target) {
            auto at = context.AtPointer(o.pointer);
            context.Error("the template has no child '" + o.childPath + "'");
            return;
        }
        if (o.name) target->SetName(*o.name);
        if (o.active) target->SetActive(*o.active);  // below an inactive root: silent
        if (o.tag) target->SetTag(*o.tag);
        if (o.layer) target->SetLayer(*o.layer);
        if (!o.transform.empty()) {
            auto at = context.AtPointer(o.pointer);
            auto transform = context.At("transform");
            ApplyTransform(target->GetTransform(), o.transform, context);
        }
        for (const auto& entry : o.components) {
            Component* found = nullptr;
            // The first live match is taken, so with two components of one type an override
            // reaches only the first.
            for (const auto& c : target->Components()) {
                if (c->IsAlive() && entry.type->isInstance && entry.type->isInstance(c.get())) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                auto at = context.AtPointer(entry.pointer);
                context.Error("'" + (o.childPath.empty() ? root.GetName() : o.childPath) + "' has no component '" +
                              entry.type->name + "'");
                continue;
            }
            ApplyComponent(*found, entry, context);
        }
    }

    Runtime& runtime_;
    std::vector<DataError>& errors_;
    const std::vector<Ref<Object>>* instances_;
};

// Sets the local scale that yields the wanted world scale: world 2 under a parent scale of 4 gives
// 0.5. The parent must already be set. A parent axis of 0 cannot be undone by division, so the
// wanted value is stored as it is.
void SetWorldScale(Transform& transform, const Vector3& world) {
    Vector3 parentScale = transform.GetParent() ? transform.GetParent()->LossyScale() : Vector3::One();
    auto divide = [](float w, float p) { return p != 0.0f ? w / p : w; };
    transform.SetLocalScale({divide(world.x, parentScale.x), divide(world.y, parentScale.y), divide(world.z, parentScale.z)});
}

Entity* Spawn(const EntityDocument& document, const SpawnOptions& options, const std::vector<Ref<Object>>* instances,
              const Entity* original) {
    if (options.parent && !options.parent->IsAlive()) {
        Log::Error("Instantiate: the parent was destroyed");
        return nullptr;
    }
    std::vector<DataError> errors;
    auto roots = BuildEntities(document, options.parent, errors, instances);
    if (!roots || roots->empty()) {
        LogDataErrors("Instantiate", errors);
        if (errors.empty()) Log::Error("Instantiate: '" + document.File() + "' has no entities");
        return nullptr;
    }
    Entity* root = roots->front().entity;
    Transform& transform = root->GetTransform();
    if (original) {
        // The document holds the original's local pose, which is kept only when the copy goes
        // under a given parent in local terms. An original at local x = 1 below a plain parent at
        // x = 10 stands at 11, and a copy without a parent must be put there.
        if (!options.parent || options.worldPoseStays) {
            const Transform& from = original->GetTransform();
            transform.SetPosition(from.Position());
            transform.SetRotation(from.Rotation());
            SetWorldScale(transform, from.LossyScale());
        }
    } else if (options.parent && options.worldPoseStays) {
        // The authored pose is meant in the world.
        const Vector3 position = transform.LocalPosition();
        const Quaternion rotation = transform.LocalRotation();
        const Vector3 scale = transform.LocalScale();
        // The authored values are read before the first setter changes the transform. The setters
        // take world values, so an authored x = 1 under an unrotated, unscaled parent at x = 10
        // becomes local x = -9.
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        SetWorldScale(transform, scale);
    }
    // Explicit values replace the pose chosen above and are in world space, even with a parent.
    if (options.position) transform.SetPosition(*options.position);
    if (options.rotation) transform.SetRotation(*options.rotation);
    root->SetName(root->GetName() + "(Clone)");
    // With active off the roots stay inactive whatever flag was authored, and waking them is left
    // to the caller.
    if (options.active) ActivateBuilt(*roots);
    return root;
}

// Parents are put before their children, with the root at index 0, as Build requires. Inactive
// children are included; destroyed ones are not.
void CollectTree(const Entity& entity, std::vector<const Entity*>& out) {
    out.push_back(&entity);
    for (const Entity* child : entity.Children())
        if (child->IsAlive()) CollectTree(*child, out);
}

Json WriteFields(const TypeInfo& type, const Object& object, WriteContext& context) {
    Json fields = Json::object();
    for (const FieldInfo* field : TypeRegistry::Get().Fields(type)) fields[field->name] = field->write(&object, context);
    return fields;
}

}  // namespace

std::optional<std::vector<BuiltRoot>> BuildEntities(const EntityDocument& document, Entity* parent,
                                                    std::vector<DataError>& errors,
                                                    const std::vector<Ref<Object>>* instances) {
    if (!Runtime::CurrentOrNull()) {
        errors.push_back({document.File(), "", "entities can only be built while an engine runtime exists"});
        return std::nullopt;
    }
    // errors may already hold entries from the caller; only growth during this build counts as
    // failure.
    const size_t before = errors.size();
    ExpansionCounter counter;
    if (counter.Count(document, 0) > kMaxEntitiesPerBuild) {
        const EntityDocument& culprit = counter.Culprit(document, 0);
        errors.push_back({culprit.File(), "",
                          "its instances expand to more than " + std::to_string(kMaxEntitiesPerBuild) +
                              " entities; nothing of it is built"});
        return std::nullopt;
    }
    std::vector<BuiltRoot> roots;
    Builder(errors, instances).Build(document, parent, roots, 0);
    if (errors.size() != before) {
        // Nothing of it ever woke, so this is silent too.
        for (const auto& root : roots) DestroyImmediate(root.entity);
        return std::nullopt;
    }
    return roots;
}

void ActivateBuilt(std::span<const BuiltRoot> roots) {
    std::vector<Entity*> active;
    active.reserve(roots.size());
    for (const auto& root : roots)
        if (root.active) active.push_back(root.entity);
    Entity::SetActiveTogether(active);
}

// Writes the tree in the form EntityDocument reads. The first loop gives the entities and their
// live registered components an address in context.targets; the second writes the fields, which
// can then refer to a target earlier or later in the tree.
Json WriteEntityTree(const Entity& root, WriteContext& context) {
    const TypeRegistry& registry = TypeRegistry::Get();
    std::vector<const Entity*> tree;
    CollectTree(root, tree);
    std::unordered_map<const Entity*, int> ids;
    for (size_t i = 0; i < tree.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        ids[tree[i]] = id;
        context.targets[tree[i]] = {id, "", 0};
        std::vector<const Component*> seen;
        for (const auto& c : tree[i]->Components()) {
            if (!c->IsAlive()) continue;
            if (const TypeInfo* type = registry.TypeOf(*c)) {
                // Tells components of one type on an entity apart: two of the same type get index
                // 0 and 1.
                int index = 0;
                for (const Component* earlier : seen)
                    if (type->isInstance(earlier)) ++index;
                context.targets[c.get()] = {id, type->name, index};
            }
            seen.push_back(c.get());
        }
    }
    std::unordered_set<std::string> reported;
    Json entities = Json::array();
    for (size_t i = 0; i < tree.size(); ++i) {
        const Entity& e = *tree[i];
        // The root is written without a parent even if the original has one; where the copy goes
        // is decided by the spawn options.
        Json entry{{"id", static_cast<int>(i) + 1},
                   {"name", e.GetName()},
                   {"active", e.IsActiveSelf()},
                   {"tag", e.GetTag()},
                   {"layer", e.GetLayer()},
                   {"parent", i == 0 ? Json(nullptr) : Json(ids[e.GetParent()])}};
        if (e.GetRectTransform()) entry["rect"] = true;
        if (const TypeInfo* type = registry.TypeOf(e.GetTransform()))
            entry["transform"] = WriteFields(*type, e.GetTransform(), context);
        Json components = Json::array();
        for (const auto& c : e.Components()) {
            if (!c->IsAlive() || c.get() == static_cast<const Component*>(&e.GetTransform())) continue;
            const TypeInfo* type = registry.TypeOf(*c);
            // Without a registered type and a factory the builder could not make it again. The set
            // keeps this to one log line per type and copy.
            if (!type || !type->createComponent) {
                std::string what = typeid(*c).name();
                if (reported.insert(what).second)
                    Log::Error("Instantiate: a component of '" + e.GetName() + "' has an unregistered type (" + what +
                               "); the copy goes without it");
                continue;
            }
            Json component{{"type", type->name}};
            if (auto* behaviour = dynamic_cast<const Behaviour*>(c.get())) component["enabled"] = behaviour->IsEnabled();
            component["fields"] = WriteFields(*type, *c, context);
            components.push_back(std::move(component));
        }
        entry["components"] = std::move(components);
        entities.push_back(std::move(entry));
    }
    return Json{{"entities", std::move(entities)}};
}

Entity* Instantiate(const EntityTemplate& source, Entity* parent, bool worldPoseStays) {
    SpawnOptions options;
    options.parent = parent;
    options.worldPoseStays = worldPoseStays;
    return Instantiate(source, options);
}

Entity* Instantiate(const EntityTemplate& source, const Vector3& position, const Quaternion& rotation, Entity* parent) {
    SpawnOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(source, options);
}

Entity* Instantiate(const EntityTemplate& source, const SpawnOptions& options) {
    if (!source.IsAlive()) {
        Log::Error("Instantiate: the template '" + source.GetPath() + "' was unloaded");
        return nullptr;
    }
    return Spawn(source.Document(), options, nullptr, nullptr);
}

Entity* Instantiate(const Entity& original, Entity* parent, bool worldPoseStays) {
    SpawnOptions options;
    options.parent = parent;
    options.worldPoseStays = worldPoseStays;
    return Instantiate(original, options);
}

Entity* Instantiate(const Entity& original, const SpawnOptions& options) {
    if (!original.IsAlive()) {
        Log::Error("Instantiate: the original was destroyed");
        return nullptr;
    }
    WriteContext context;
    // The writer gets this list first and the builder reads from the same one, so it must live
    // until Spawn returns.
    std::vector<Ref<Object>> outside;
    context.instances = &outside;
    Json json = WriteEntityTree(original, context);
    std::vector<DataError> errors;
    auto document = EntityDocument::FromJson(std::move(json), "copy of '" + original.GetName() + "'",
                                             DocumentKind::Template, errors);
    if (!document) {
        LogDataErrors("Instantiate", errors);
        return nullptr;
    }
    return Spawn(*document, options, &outside, &original);
}

}  // namespace Engine
