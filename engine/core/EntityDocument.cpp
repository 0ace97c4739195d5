/*
 * Turns scene or template JSON into a flat list of entity entries with types, field names, parents
 * and nested templates already looked up. Parse reads the text and hands it to FromJson, which
 * stores the JSON in the document and then runs Compile over it. The helpers add each problem to
 * one shared error list, under its place in the JSON, and mostly carry on, so that one load can
 * report several. Any new error makes FromJson return null. Resolved fields point into the stored
 * JSON, which must therefore stay unchanged while the entries are in use.
 */
#include "engine/core/EntityDocument.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

bool Allowed(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Reports every key of `object` that is not one of `keys`.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> keys, ReadContext& context) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (Allowed(it.key(), keys)) continue;
        // The scope puts the key on the error's path until the end of this iteration, so the error
        // names the field itself and not the object around it.
        auto scope = context.At(it.key());
        context.Error("unknown field '" + it.key() + "'");
    }
}

// Null means the key is absent. A key written with the value null still gives a pointer, so
// callers that treat null as absent must test for it. The pointer leads into `object` and lives no
// longer than it does.
const Json* Member(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Both an absent key and an unreadable value give nullopt; only the second goes through ReadString
// with the context. Callers need no check of their own, since an error rejects the whole document
// in the end.
std::optional<std::string> ReadOptionalString(const Json& object, std::string_view key, ReadContext& context) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    auto scope = context.At(key);
    std::string out;
    if (!detail::ReadString(*value, out, context)) return std::nullopt;
    return out;
}

// The optional keeps "not written" apart from "written as false": {"active": false} gives an
// optional holding false, while {} gives nullopt.
std::optional<bool> ReadOptionalBool(const Json& object, std::string_view key, ReadContext& context) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    auto scope = context.At(key);
    bool out = false;
    if (!detail::ReadBool(*value, out, context)) return std::nullopt;
    return out;
}

// A layer by name ("UI") or number (0..31).
std::optional<int> ReadOptionalLayer(const Json& object, ReadContext& context) {
    const Json* value = Member(object, "layer");
    if (!value) return std::nullopt;
    auto scope = context.At("layer");
    if (value->is_string()) {
        int layer = Layers::NameToLayer(value->get_ref<const std::string&>());
        // A negative result is how NameToLayer says the name is unknown; it must not reach the
        // entry as a layer number.
        if (layer < 0) {
            context.Error("no layer is named '" + value->get<std::string>() + "'");
            return std::nullopt;
        }
        return layer;
    }
    int64_t layer = 0;
    if (!detail::ReadInteger(*value, layer, 0, 31, context)) return std::nullopt;
    // The cast cannot lose anything, because ReadInteger was given the range 0 to 31.
    return static_cast<int>(layer);
}

// Field names of a "fields" (or "transform") object resolved against the type, sorted into
// the order the registry applies them.
std::vector<FieldValue> ResolveFields(const Json& fields, const TypeInfo& type, ReadContext& context) {
    std::vector<FieldValue> out;
    if (!fields.is_object()) {
        context.Error("expected an object of fields, got " + std::string(JsonTypeName(fields)));
        return out;
    }
    const TypeRegistry& registry = TypeRegistry::Get();
    std::vector<std::pair<int, FieldValue>> found;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // The position has two uses: it picks the FieldInfo out of registry.Fields(type) and it is
        // the sort key below. Both calls must therefore number the type's fields in the same way.
        int position = registry.FieldPosition(type, it.key());
        if (position < 0) {
            auto scope = context.At(it.key());
            context.Error("unknown field '" + it.key() + "' on '" + type.name + "'");
            // An unknown field is reported and left out, and the loop goes on to check the
            // remaining names.
            continue;
        }
        // The name and the value refer to the JSON in place. `fields` must be part of the
        // document's stored JSON, not of a temporary copy.
        found.push_back({position, FieldValue{registry.Fields(type)[static_cast<size_t>(position)], it.key(), &*it}});
    }
    // Fields written in an order that gives positions 3, 0, 2 come out as 0, 2, 3, so the author's
    // order in the file has no effect. Only the position is compared, as FieldValue has no
    // ordering of its own.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& f : found) out.push_back(f.second);
    return out;
}

// Transform fields of an override, whose entity may be a plain or a rect transform: names are
// checked against both, and the live transform's type resolves them when they are applied.
std::vector<FieldValue> ResolveLooseTransform(const Json& fields, ReadContext& context) {
    std::vector<FieldValue> out;
    if (!fields.is_object()) {
        context.Error("expected an object of fields, got " + std::string(JsonTypeName(fields)));
        return out;
    }
    const TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* plain = registry.Find("Transform");
    const TypeInfo* rect = registry.Find("RectTransform");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Either type may be missing from the registry, hence the null tests; a name then has to
        // be found on the other one.
        bool known = (plain && registry.FindField(*plain, it.key())) || (rect && registry.FindField(*rect, it.key()));
        if (!known) {
            auto scope = context.At(it.key());
            context.Error("unknown field '" + it.key() + "' on a transform");
            continue;
        }
        // The null field marks the entry as unresolved, so code that applies it must look it up by
        // name. The entries keep the order in which the object is walked, as there is no single
        // type whose positions could sort them.
        out.push_back(FieldValue{nullptr, it.key(), &*it});
    }
    return out;
}

// Null comes with an error already reported, so the caller only has to skip the transform's
// fields.
const TypeInfo* TransformType(bool rect, ReadContext& context) {
    const char* name = rect ? "RectTransform" : "Transform";
    const TypeInfo* type = TypeRegistry::Get().Find(name);
    if (!type) context.Error(std::string("type '") + name + "' is not registered (RegisterCoreTypes was not called)");
    return type;
}

// Finds a component type by name, or reports why it cannot be used and returns null. With
// `mustCreate` the type also needs a createComponent function, as the entry is going to add a
// component. Overrides pass false: they change a component that is already there, so a type that
// cannot be created from data is accepted.
const TypeInfo* ComponentType(const std::string& name, ReadContext& context, bool mustCreate) {
    const TypeInfo* type = TypeRegistry::Get().Find(name);
    if (!type) {
        context.Error("unknown type '" + name + "'");
        return nullptr;
    }
    if (type->kind != TypeKind::Component) {
        context.Error("'" + name + "' is not a component type");
        return nullptr;
    }
    if (mustCreate && !type->createComponent) {
        context.Error("'" + name + "' cannot be added from data (a transform or an abstract type)");
        return nullptr;
    }
    return type;
}

// {"type": "Camera", "enabled": true, "fields": {...}}
std::optional<ComponentEntry> CompileComponent(const Json& json, size_t index, ReadContext& context) {
    auto scope = context.At(index);
    if (!json.is_object()) {
        context.Error("expected a component object, got " + std::string(JsonTypeName(json)));
        return std::nullopt;
    }
    CheckKeys(json, {"type", "enabled", "fields"}, context);
    ComponentEntry entry;
    // Taken before any inner scope is opened, so that it names the component entry itself, such as
    // /entities/2/components/0.
    entry.pointer = context.Path();
    auto typeName = ReadOptionalString(json, "type", context);
    if (!typeName) {
        // Only an absent "type" gets this message. One that is present but unreadable has already
        // failed inside ReadString.
        if (!Member(json, "type")) context.Error("a component needs a \"type\"");
        return std::nullopt;
    }
    {
        // The block closes the "type" scope early; without it, errors in "enabled" and "fields"
        // would be placed under "type".
        auto typeScope = context.At("type");
        entry.type = ComponentType(*typeName, context, true);
    }
    // Read even when the type was not found, so a bad "enabled" is reported in the same pass. The
    // fields have to wait for a type, since their names mean nothing without one.
    entry.enabled = ReadOptionalBool(json, "enabled", context);
    if (const Json* fields = Member(json, "fields"); fields && entry.type) {
        auto fieldsScope = context.At("fields");
        entry.fields = ResolveFields(*fields, *entry.type, context);
    }
    // Entries without a type are dropped here, which lets later code such as EntityHasComponent
    // dereference `type` without a test.
    if (!entry.type) return std::nullopt;
    return entry;
}

// {"TypeName": {"enabled": false, "fields": {...}}, ...}: changes to components a template
// instance already has.
std::vector<ComponentEntry> CompileComponentOverrides(const Json& json, ReadContext& context) {
    std::vector<ComponentEntry> out;
    if (!json.is_object()) {
        context.Error("expected an object keyed by component type, got " + std::string(JsonTypeName(json)));
        return out;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto scope = context.At(it.key());
        ComponentEntry entry;
        entry.pointer = context.Path();
        // The key is the type name here, so no separate scope is needed. On an unknown type the
        // loop still checks the entry's shape and keys, but does not add the entry to the result.
        entry.type = ComponentType(it.key(), context, false);
        if (!it->is_object()) {
            context.Error("expected an object with \"enabled\" or \"fields\", got " + std::string(JsonTypeName(*it)));
            continue;
        }
        CheckKeys(*it, {"enabled", "fields"}, context);
        entry.enabled = ReadOptionalBool(*it, "enabled", context);
        if (const Json* fields = Member(*it, "fields"); fields && entry.type) {
            auto fieldsScope = context.At("fields");
            entry.fields = ResolveFields(*fields, *entry.type, context);
        }
        if (entry.type) out.push_back(std::move(entry));
    }
    return out;
}

// {"components": {...}, "children": {"Label": {"name": .., "active": .., "transform": {..},
// "components": {...}}}}
std::vector<EntityOverride> CompileOverrides(const Json& json, ReadContext& context) {
    std::vector<EntityOverride> out;
    if (!json.is_object()) {
        context.Error("expected an object with \"components\" or \"children\", got " + std::string(JsonTypeName(json)));
        return out;
    }
    CheckKeys(json, {"components", "children"}, context);
    if (const Json* components = Member(json, "components")) {
        auto scope = context.At("components");
        // The root's changes become an override with an empty childPath, placed ahead of the
        // children's.
        EntityOverride root;
        root.pointer = context.Path();
        root.components = CompileComponentOverrides(*components, context);
        out.push_back(std::move(root));
    }
    if (const Json* children = Member(json, "children")) {
        auto scope = context.At("children");
        if (!children->is_object()) {
            context.Error("expected an object keyed by child path, got " + std::string(JsonTypeName(*children)));
            return out;
        }
        for (auto it = children->begin(); it != children->end(); ++it) {
            auto childScope = context.At(it.key());
            // An empty path is the mark of the root override made above, so a child must not be
            // able to use it.
            if (it.key().empty()) {
                context.Error("a child path is empty; change the root through the instance's own fields");
                continue;
            }
            if (!it->is_object()) {
                context.Error("expected an object, got " + std::string(JsonTypeName(*it)));
                continue;
            }
            CheckKeys(*it, {"name", "active", "tag", "layer", "transform", "components"}, context);
            EntityOverride child;
            child.childPath = it.key();
            child.pointer = context.Path();
            child.name = ReadOptionalString(*it, "name", context);
            child.active = ReadOptionalBool(*it, "active", context);
            child.tag = ReadOptionalString(*it, "tag", context);
            child.layer = ReadOptionalLayer(*it, context);
            if (const Json* transform = Member(*it, "transform")) {
                auto transformScope = context.At("transform");
                // The document does not settle here which transform the child has, so its names
                // are checked loosely instead of being resolved against one type.
                child.transform = ResolveLooseTransform(*transform, context);
            }
            if (const Json* components = Member(*it, "components")) {
                auto componentsScope = context.At("components");
                child.components = CompileComponentOverrides(*components, context);
            }
            out.push_back(std::move(child));
        }
    }
    return out;
}

// Looks only at components listed on the entry itself; those coming from a nested template are
// left to HasComponent.
bool EntityHasComponent(const EntityEntry& entry, const TypeRegistry& registry, std::string_view typeName) {
    for (const auto& c : entry.components)
        if (registry.IsA(*c.type, typeName)) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------

std::shared_ptr<EntityDocument> EntityDocument::Parse(std::string_view text, std::string file, DocumentKind kind,
                                                      std::vector<DataError>& errors) {
    auto json = ParseJson(text, file, errors);
    if (!json) return nullptr;
    return FromJson(std::move(*json), std::move(file), kind, errors);
}

std::shared_ptr<EntityDocument> EntityDocument::FromJson(Json json, std::string file, DocumentKind kind,
                                                         std::vector<DataError>& errors) {
    std::shared_ptr<EntityDocument> document(new EntityDocument());
    document->file_ = std::move(file);
    document->kind_ = kind;
    document->json_ = std::move(json);
    // The caller's list may already hold errors from other files, so success means that this call
    // added none, not that the list is empty.
    const size_t before = errors.size();
    document->Compile(errors);
    if (errors.size() != before) return nullptr;
    return document;
}

void EntityDocument::Compile(std::vector<DataError>& errors) {
    ReadContext context(file_, errors);
    if (!json_.is_object()) {
        context.Error("expected an object with \"entities\", got " + std::string(JsonTypeName(json_)));
        return;
    }
    CheckKeys(json_, {"entities"}, context);
    const Json* list = Member(json_, "entities");
    if (!list) {
        context.Error("missing \"entities\"");
        return;
    }
    auto listScope = context.At("entities");
    if (!list->is_array()) {
        context.Error("expected an array of entities, got " + std::string(JsonTypeName(*list)));
        return;
    }
    // This does not return: the loop below simply has nothing to do, and the error alone rejects
    // the document.
    if (kind_ == DocumentKind::Template && list->empty()) context.Error("a template needs at least its root entity");

    // Maps an authored id to its position in the list. With ids 10 and 20, an entity naming 10 as
    // its parent gets parent 0. It is filled as the loop advances, so a lookup can find only this
    // entity or earlier ones.
    std::unordered_map<int, int> indexById;
    entities_.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& json = (*list)[i];
        auto scope = context.At(i);
        EntityEntry entry;
        entry.pointer = context.Path();
        if (!json.is_object()) {
            context.Error("expected an entity object, got " + std::string(JsonTypeName(json)));
            // The blank entry keeps entities_[i] in step with item i of the list. Skipping it
            // would shift every later entry, while indexById and the parent indexes count list
            // positions.
            entities_.push_back(std::move(entry));
            continue;
        }
        // The presence of the key decides, whatever its value, so "template": null is handled as
        // an instance and checked as such. An instance may have "overrides" but not "rect"; a
        // plain entity is the reverse.
        const bool instance = Member(json, "template") != nullptr;
        if (instance)
            CheckKeys(json, {"id", "name", "active", "tag", "layer", "parent", "transform", "components", "template", "overrides"},
                      context);
        else
            CheckKeys(json, {"id", "name", "active", "tag", "layer", "rect", "parent", "transform", "components"}, context);

        if (const Json* id = Member(json, "id")) {
            auto idScope = context.At("id");
            int64_t value = 0;
            if (detail::ReadInteger(*id, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), context)) {
                entry.id = static_cast<int>(value);
                // emplace leaves the first owner of a duplicate id in place, so later parents
                // still resolve to that earlier entity.
                if (!indexById.emplace(entry.id, static_cast<int>(i)).second)
                    context.Error("id " + std::to_string(entry.id) + " is used by an earlier entity");
            }
        } else {
            context.Error("an entity needs an \"id\"");
        }
        entry.name = ReadOptionalString(json, "name", context);
        entry.active = ReadOptionalBool(json, "active", context);
        entry.tag = ReadOptionalString(json, "tag", context);
        entry.layer = ReadOptionalLayer(json, context);
        if (!instance) entry.rect = ReadOptionalBool(json, "rect", context).value_or(false);

        // A null parent is the same as none: the entry keeps -1 and is a root.
        if (const Json* parent = Member(json, "parent"); parent && !parent->is_null()) {
            auto parentScope = context.At("parent");
            int64_t value = 0;
            if (detail::ReadInteger(*parent, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                    context)) {
                auto found = indexById.find(static_cast<int>(value));
                // The entity's own id is already in the map at this point, so naming itself would
                // be found; comparing positions rules that out. A parent therefore always has a
                // smaller index than its child, and no cycle can form.
                if (found == indexById.end() || found->second == static_cast<int>(i))
                    context.Error("no earlier entity has id " + std::to_string(value) +
                                  " (entities are listed parents first)");
                else
                    entry.parent = found->second;
            }
        }
        // These checks ask whether a parent was written, not whether it was resolved, so a parent
        // id that matched nothing above is not reported a second time as missing. Member comes
        // first because json["parent"] on a const object requires the key to exist.
        if (kind_ == DocumentKind::Template) {
            if (i == 0 && Member(json, "parent") && !json["parent"].is_null()) {
                auto parentScope = context.At("parent");
                context.Error("the first entity of a template is its root and has no parent");
            } else if (i > 0 && !(Member(json, "parent") && !json["parent"].is_null())) {
                context.Error("a template has one root: every entity after the first needs a \"parent\"");
            }
        }

        if (instance) {
            auto templateScope = context.At("template");
            std::string path;
            if (detail::ReadString(json["template"], path, context)) {
                std::string why;
                // The same error list is passed on to the nested load. A null result adds its
                // reason at this entity's "template" and so rejects this document too.
                entry.instanceOf = Resources::LoadTemplate(path, why, errors);
                if (!entry.instanceOf) context.Error(why);
            }
        }
        bool rect = entry.rect;
        if (entry.instanceOf && !entry.instanceOf->Document().Entities().empty())
            rect = entry.instanceOf->Document().Entities().front().rect;
        if (const Json* transform = Member(json, "transform")) {
            auto transformScope = context.At("transform");
            if (const TypeInfo* type = TransformType(rect, context)) entry.transform = ResolveFields(*transform, *type, context);
        }
        if (const Json* components = Member(json, "components")) {
            auto componentsScope = context.At("components");
            if (!components->is_array()) {
                context.Error("expected an array of components, got " + std::string(JsonTypeName(*components)));
            } else {
                for (size_t c = 0; c < components->size(); ++c)
                    if (auto component = CompileComponent((*components)[c], c, context))
                        entry.components.push_back(std::move(*component));
            }
        }
        if (const Json* overrides = Member(json, "overrides")) {
            auto overridesScope = context.At("overrides");
            entry.overrides = CompileOverrides(*overrides, context);
        }
        entities_.push_back(std::move(entry));
    }

    // Walking an entity tree recurses once per level: parents come first, so one pass finds
    // a chain deeper than the walks allow.
    std::vector<size_t> depth(entities_.size(), 0);
    for (size_t i = 0; i < entities_.size(); ++i) {
        const int parent = entities_[i].parent;
        if (parent < 0) continue;
        // The parent's depth is final by now because its index is smaller. A root has 0 and its
        // child 1; with the limit at 256, an entity at depth 256 passes and one at 257 is refused.
        depth[i] = depth[static_cast<size_t>(parent)] + 1;
        if (depth[i] > kMaxHierarchyDepth) {
            // Pushed directly with the stored pointer, since the context is still inside the
            // "entities" scope and would name the array instead of the entity.
            errors.push_back({file_, entities_[i].pointer + "/parent",
                              "the entity sits more than " + std::to_string(kMaxHierarchyDepth) + " parents deep"});
            // One report is enough: everything below this entity is too deep as well.
            break;
        }
    }
}

// Checks each entry's own components first, then the template it is an instance of. With
// `anywhere` false the loop ends after entry 0, and the same flag makes a nested template look
// only at its own first entity. An empty document gives false.
bool EntityDocument::HasComponent(std::string_view typeName, bool anywhere) const {
    const TypeRegistry& registry = TypeRegistry::Get();
    for (const auto& entry : entities_) {
        if (EntityHasComponent(entry, registry, typeName)) return true;
        if (entry.instanceOf && entry.instanceOf->HasComponent(typeName, anywhere)) return true;
        if (!anywhere) break;
    }
    return false;
}

}  // namespace Engine
