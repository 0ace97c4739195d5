#pragma once
// A scene or template file, parsed and checked against the type registry: every type, field
// name, parent and nested template is resolved, so that building entities from it only
// reads values. The format is described in docs/content.md.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonParse.h"
#include "engine/core/Serialization.h"

namespace Engine {

struct TypeInfo;
struct FieldInfo;
class EntityTemplate;

enum class DocumentKind {
    Scene,     // any number of roots
    Template,  // the first entity is the one root; every other has a parent
};

// One authored field value, ready to apply.
struct FieldValue {
    const FieldInfo* field = nullptr;  // null for a transform field resolved on the live entity
    std::string_view name;
    const Json* value = nullptr;
};

struct ComponentEntry {
    const TypeInfo* type = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldValue> fields;  // in the order the registry applies them
    std::string pointer;             // JSON pointer of the entry, for errors
};

// Changes an instance makes to one entity of its template.
struct EntityOverride {
    std::string childPath;  // below the instance root ("Label", "Panel/Icon"); empty: the root
    std::string pointer;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::vector<FieldValue> transform;
    std::vector<ComponentEntry> components;  // matched against components already there
};

struct EntityEntry {
    int id = 0;
    int parent = -1;  // index in Entities(), or -1 for a root
    std::string pointer;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int> layer;
    bool rect = false;
    std::vector<FieldValue> transform;
    std::vector<ComponentEntry> components;  // added to the entity
    // Set for an instance of a template; the entry's name, active, tag, layer and transform
    // then change the instance's root.
    std::shared_ptr<EntityTemplate> instanceOf;
    std::vector<EntityOverride> overrides;
};

// How deep a file's own entities may nest (templates inside add their own levels).
inline constexpr size_t kMaxHierarchyDepth = 256;

class EntityDocument {
public:
    // Null when the text has any problem; each problem is added to `errors`.
    static std::shared_ptr<EntityDocument> Parse(std::string_view text, std::string file, DocumentKind kind,
                                                 std::vector<DataError>& errors);
    static std::shared_ptr<EntityDocument> FromJson(Json json, std::string file, DocumentKind kind,
                                                    std::vector<DataError>& errors);

    const std::string& File() const { return file_; }
    DocumentKind Kind() const { return kind_; }
    const std::vector<EntityEntry>& Entities() const { return entities_; }
    const Json& Source() const { return json_; }
    // Whether an entity of the document carries a component of the type or a derived one:
    // the root only, or every entity including those of nested templates.
    bool HasComponent(std::string_view typeName, bool anywhere) const;

private:
    EntityDocument() = default;
    void Compile(std::vector<DataError>& errors);

    std::string file_;
    DocumentKind kind_ = DocumentKind::Scene;
    Json json_;
    std::vector<EntityEntry> entities_;
};

}  // namespace Engine
