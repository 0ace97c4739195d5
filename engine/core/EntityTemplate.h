#pragma once
// An object template (PATH.template.json): entities authored once and instantiated by path,
// as many times as needed. Loaded through Resources::LoadTemplate, so one template object
// exists per file; instantiate it with Engine::Instantiate (Instantiate.h).
#include <memory>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

class EntityTemplate final : public Asset {
public:
    explicit EntityTemplate(std::shared_ptr<const EntityDocument> document);

    const EntityDocument& Document() const { return *document_; }
    // Whether instances carry the component type (or a derived one), without instantiating:
    // on the root, or anywhere in the template.
    bool HasComponent(std::string_view typeName, bool anywhere = false) const {
        return document_->HasComponent(typeName, anywhere);
    }
    template <class T>
    bool HasComponent(bool anywhere = false) const {
        const TypeInfo* type = TypeRegistry::Get().Find<T>();
        return type && HasComponent(type->name, anywhere);
    }

private:
    std::shared_ptr<const EntityDocument> document_;
};

}  // namespace Engine
