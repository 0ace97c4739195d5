#pragma once
// The process-wide table of every type authored data can name: components, asset records,
// nested records and enums, with their serializable fields and the methods wired events may
// call; also the start-up hooks and the small named tables later code fills.
//
// Each library fills it from one explicit function, `void Register(Engine::TypeRegistry&)`,
// and app/Registration.cpp calls them all before anything loads:
//
//   registry.Component<DraggableItem2D>("DraggableItem2D")
//       .Base("Behaviour")
//       .Field("m_returnSpeed", &DraggableItem2D::m_returnSpeed, 5.0f)
//       .Field("onClicked", &DraggableItem2D::onClicked)
//       .Method("Do", &DraggableItem2D::Do);
//   registry.Enum<Scenes>("Scenes", {{"None", 0}, {"MainMenu", 1}});
//
// Registering a name again with the same C++ type updates its description in place: fields
// of the same name are replaced, others kept (so tests and tools may register twice). Giving
// a taken name to another C++ type throws std::invalid_argument. Fill the
// registry before loading starts: reads are not synchronised with registration.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Serialization.h"
#include "engine/core/WiredMethods.h"

namespace Engine {

class Asset;

enum class TypeKind {
    Object,     // named in data (a reference target, a base) but never created from it
    Component,  // added to entities
    Asset,      // the record of a PATH.asset.json file
    Record,     // a plain struct nested in fields
};

enum class StartupPhase { BeforeSceneLoad, AfterSceneLoad };

// One serializable field. `object` is the Object* of an engine object, or the struct itself
// for a record.
struct FieldInfo {
    std::string name;
    std::function<bool(void* object, const Json& json, ReadContext& context)> read;
    std::function<Json(const void* object, WriteContext& context)> write;
    // Sets the registered default; null when the field has none.
    std::function<void(void* object)> applyDefault;
    Json defaultValue;  // the default as data, or null
};

// Reads one field into the object; an exception from a setter becomes an error at the
// current path instead of escaping.
bool ApplyField(const FieldInfo& field, void* object, const Json& value, ReadContext& context);

struct TypeInfo {
    std::string name;
    std::string baseName;
    TypeKind kind = TypeKind::Object;
    std::type_index cppType{typeid(void)};
    // Components: a new, unattached instance; null for types data cannot add (transforms,
    // abstract bases).
    std::function<std::unique_ptr<Component>()> createComponent;
    int executionOrder = 0;
    uint32_t callbacks = 0;
    // Asset records: a new record object.
    std::function<std::shared_ptr<Asset>()> createAsset;
    // Whether a live object is of this type (or derived); null for records.
    bool (*isInstance)(const Object*) = nullptr;
    std::vector<FieldInfo> fields;  // this type's own, in registration order
    std::vector<std::string> hiddenFields;
    std::vector<std::string> methods;
};

struct EnumValue {
    std::string name;
    int64_t value = 0;
};

struct EnumInfo {
    std::string name;
    std::type_index cppType{typeid(void)};
    std::vector<EnumValue> values;
    bool flags = false;

    // A name in any case, a number, or for flags "A, B" (also "A | B").
    std::optional<int64_t> Parse(std::string_view text) const;
    // The value's name; flags as "A, B"; the number for a value without a name.
    std::string Name(int64_t value) const;
};

class RectTransform;

// What one developer-menu section works on. The menu (framework/core) decides which kinds
// exist and fills the members its kind needs.
struct DeveloperMenuContext {
    std::string* text = nullptr;      // the information text being written
    RectTransform* parent = nullptr;  // the row, list or content the section adds to
    float height = 0.0f;              // the content height so far; a block leaves the new one
};

// A section another library adds to the developer menu.
struct DeveloperMenuEntry {
    std::string name;  // "DeclaringClass.Operation", named when the section fails
    int kind = 0;
    int priority = 0;  // higher runs first within its kind
    std::function<void(DeveloperMenuContext&)> run;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T>
    TypeBuilder<T> Component(std::string name);
    template <class T>
    TypeBuilder<T> Asset(std::string name);
    template <class T>
    TypeBuilder<T> Record(std::string name);
    template <class T>
    TypeBuilder<T> Type(std::string name);
    template <class E>
    void Enum(std::string name, std::vector<EnumValue> values) {
        PutEnum(std::move(name), std::type_index(typeid(E)), std::move(values), false);
    }
    template <class E>
    void FlagEnum(std::string name, std::vector<EnumValue> values) {
        PutEnum(std::move(name), std::type_index(typeid(E)), std::move(values), true);
    }

    // ---- lookups ----
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of a live object's own class; null when that class is not registered.
    const TypeInfo* TypeOf(const Object& object) const;
    const TypeInfo* BaseOf(const TypeInfo& type) const;
    // True when `type` is `baseName` or has it up its chain of bases.
    bool IsA(const TypeInfo& type, std::string_view baseName) const;
    // Every field of the type, bases first, in the order reading applies them; a field a
    // derived type registers again replaces the base's, hidden ones are left out.
    const std::vector<const FieldInfo*>& Fields(const TypeInfo& type) const;
    const FieldInfo* FindField(const TypeInfo& type, std::string_view name) const;
    // Position of the field in Fields(type), for ordering; -1 when absent.
    int FieldPosition(const TypeInfo& type, std::string_view name) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    std::vector<const TypeInfo*> Types() const;
    // Problems of the registration itself (bases that name no registered type).
    std::vector<std::string> Validate() const;

    // ---- start-up hooks ----
    // Runs once per RunStartupHooks(phase) call, in registration order. A second hook of the
    // same phase and name replaces the first.
    void StartupHook(StartupPhase phase, std::string name, std::function<void()> hook);
    // Runs the phase's hooks; one that throws is logged and the others still run.
    void RunStartupHooks(StartupPhase phase);
    std::vector<std::string> StartupHookNames(StartupPhase phase) const;

    // ---- tables later code fills (unique by name, in registration order) ----
    // An entry of the same name replaces the earlier one.
    void DeveloperMenuExtension(DeveloperMenuEntry entry);
    const std::vector<DeveloperMenuEntry>& DeveloperMenuExtensions() const { return developerMenu_; }
    void AutoCreatedSceneOffer(std::string typeName);
    const std::vector<std::string>& AutoCreatedSceneOffers() const { return sceneOffers_; }
    void Service(std::string typeName);
    const std::vector<std::string>& Services() const { return services_; }

private:
    template <class T>
    friend class TypeBuilder;
    struct FieldTable {
        uint64_t generation = 0;
        std::vector<const FieldInfo*> list;
        std::unordered_map<std::string, int> position;
    };

    TypeInfo& Put(std::string name, std::type_index type, TypeKind kind);
    void PutEnum(std::string name, std::type_index type, std::vector<EnumValue> values, bool flags);
    const FieldTable& Table(const TypeInfo& type) const;

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    std::unordered_map<std::string, EnumInfo*> enumsByName_;
    std::unordered_map<std::type_index, EnumInfo*> enumsByType_;
    uint64_t generation_ = 1;
    mutable std::unordered_map<const TypeInfo*, FieldTable> tables_;

    struct Hook {
        StartupPhase phase;
        std::string name;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    std::vector<DeveloperMenuEntry> developerMenu_;
    std::vector<std::string> sceneOffers_;
    std::vector<std::string> services_;
};

// The name of an enum value as data writes it ("MainMenu"; flags "A, B").
template <class E>
std::string EnumName(E value) {
    const EnumInfo* info = TypeRegistry::Get().FindEnum(std::type_index(typeid(E)));
    return info ? info->Name(static_cast<int64_t>(value)) : std::to_string(static_cast<int64_t>(value));
}
// Case-insensitive; none for an unknown name or an unregistered enum.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    const EnumInfo* info = TypeRegistry::Get().FindEnum(std::type_index(typeid(E)));
    if (!info) return std::nullopt;
    auto value = info->Parse(text);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

// ---------------------------------------------------------------------------------------
// The fluent part of registration

namespace detail {

// The object a field accessor receives: engine objects travel as Object*, records as
// themselves, so that fields registered on a base type work on every derived type.
template <class T>
T* FieldOwner(void* object) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(object));
    else return static_cast<T*>(object);
}
template <class T>
const T* FieldOwner(const void* object) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const T*>(static_cast<const Object*>(object));
    else return static_cast<const T*>(object);
}

// One argument of a wired call converted to the method's parameter type.
template <class A>
std::remove_cvref_t<A> FromCallValue(const CallValue& value, size_t position) {
    using V = std::remove_cvref_t<A>;
    auto fail = [&](const char* expected) {
        return std::invalid_argument("argument " + std::to_string(position + 1) + ": expected " + expected);
    };
    if constexpr (std::is_same_v<V, bool>) {
        if (auto* b = std::get_if<bool>(&value)) return *b;
        throw fail("a boolean");
    } else if constexpr (std::is_enum_v<V>) {
        if (auto* i = std::get_if<int>(&value)) return static_cast<V>(*i);
        if (auto* s = std::get_if<std::string>(&value))
            if (auto parsed = ParseEnum<V>(*s)) return *parsed;
        throw fail("an enum value");
    } else if constexpr (std::is_integral_v<V>) {
        if (auto* i = std::get_if<int>(&value)) return static_cast<V>(*i);
        throw fail("an integer");
    } else if constexpr (std::is_floating_point_v<V>) {
        if (auto* f = std::get_if<float>(&value)) return static_cast<V>(*f);
        if (auto* i = std::get_if<int>(&value)) return static_cast<V>(*i);
        throw fail("a number");
    } else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&value)) return V(*s);
        throw fail("a string");
    } else if constexpr (std::is_pointer_v<V>) {
        using P = std::remove_cv_t<std::remove_pointer_t<V>>;
        if (auto* r = std::get_if<Ref<Object>>(&value)) {
            if (!r->Get()) return nullptr;
            if (auto* p = dynamic_cast<P*>(r->Get())) return p;
        }
        throw fail("an object of the right type");
    } else if constexpr (IsRef<V>::value) {
        using P = typename IsRef<V>::Element;
        if (auto* r = std::get_if<Ref<Object>>(&value)) {
            if (!r->Get()) return V();
            if (auto* p = dynamic_cast<P*>(r->Get())) return V(p);
        }
        throw fail("an object of the right type");
    } else {
        static_assert(AlwaysFalse<V>::value, "wired methods take bool, integers, enums, numbers, strings or objects");
    }
}

template <class T, class C, class R, class... A, size_t... I>
void CallWired(T& target, R (C::*method)(A...), [[maybe_unused]] std::span<const CallValue> args, std::index_sequence<I...>) {
    (target.*method)(FromCallValue<A>(args[I], I)...);
}
template <class T, class C, class R, class... A, size_t... I>
void CallWired(T& target, R (C::*method)(A...) const, [[maybe_unused]] std::span<const CallValue> args, std::index_sequence<I...>) {
    (target.*method)(FromCallValue<A>(args[I], I)...);
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    TypeBuilder& Base(std::string baseName) {
        info_.baseName = std::move(baseName);
        ++registry_.generation_;
        return *this;
    }

    // A data member, of this type or a base.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type");
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](void* object, const Json& json, ReadContext& context) {
            return ReadValue(json, detail::FieldOwner<T>(object)->*member, context);
        };
        field.write = [member](const void* object, WriteContext& context) {
            return WriteValue(detail::FieldOwner<T>(object)->*member, context);
        };
        return Add(std::move(field));
    }
    // A data member with the value a new object starts from (and that writing may leave out).
    template <class M, class C, class D>
    TypeBuilder& Field(const std::string& name, M C::*member, D defaultValue) {
        Field(name, member);
        M value = static_cast<M>(defaultValue);
        FieldInfo& field = *FindOwn(name);
        field.applyDefault = [member, value](void* object) { detail::FieldOwner<T>(object)->*member = value; };
        WriteContext context;
        field.defaultValue = WriteValue(value, context);
        return *this;
    }
    // A value behind a getter and a setter.
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using M = std::decay_t<std::invoke_result_t<G, const T&>>;
        FieldInfo field;
        field.name = std::move(name);
        field.read = [getter, setter](void* object, const Json& json, ReadContext& context) {
            T& target = *detail::FieldOwner<T>(object);
            M value = std::invoke(getter, static_cast<const T&>(target));
            if (!ReadValue(json, value, context)) return false;
            std::invoke(setter, target, value);
            return true;
        };
        field.write = [getter](const void* object, WriteContext& context) {
            return WriteValue<M>(std::invoke(getter, *detail::FieldOwner<T>(object)), context);
        };
        return Add(std::move(field));
    }
    // A field with hand-written reading and writing, for values whose data form is special.
    TypeBuilder& Custom(std::string name, std::function<bool(T&, const Json&, ReadContext&)> read,
                        std::function<Json(const T&, WriteContext&)> write) {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [read](void* object, const Json& json, ReadContext& context) {
            return read(*detail::FieldOwner<T>(object), json, context);
        };
        field.write = [write](const void* object, WriteContext& context) {
            return write(*detail::FieldOwner<T>(object), context);
        };
        return Add(std::move(field));
    }
    // Leaves out a field this type inherits but stores differently.
    TypeBuilder& Hide(std::string name) {
        info_.hiddenFields.push_back(std::move(name));
        ++registry_.generation_;
        return *this;
    }
    // A method wired events may call by name; its parameters are bool, integers, enums,
    // numbers, strings or objects.
    template <class F>
    TypeBuilder& Method(std::string name, F method) {
        static_assert(std::is_base_of_v<Object, T>, "wired methods belong to engine objects");
        for (const auto& known : info_.methods)
            if (known == name) return *this;
        info_.methods.push_back(name);
        WiredMethods::Register<T>(name, std::function<void(T&, std::span<const CallValue>)>(
                                            [method, name](T& target, std::span<const CallValue> args) {
                                                Invoke(target, method, name, args);
                                            }));
        return *this;
    }

private:
    FieldInfo* FindOwn(const std::string& name) {
        for (auto& field : info_.fields)
            if (field.name == name) return &field;
        return nullptr;
    }
    TypeBuilder& Add(FieldInfo field) {
        for (auto& existing : info_.fields) {
            if (existing.name == field.name) {
                existing = std::move(field);
                ++registry_.generation_;
                return *this;
            }
        }
        info_.fields.push_back(std::move(field));
        ++registry_.generation_;
        return *this;
    }
    template <class C, class R, class... A>
    static void Invoke(T& target, R (C::*method)(A...), const std::string& name, std::span<const CallValue> args) {
        CheckArity(name, sizeof...(A), args.size());
        detail::CallWired(target, method, args, std::index_sequence_for<A...>{});
    }
    template <class C, class R, class... A>
    static void Invoke(T& target, R (C::*method)(A...) const, const std::string& name, std::span<const CallValue> args) {
        CheckArity(name, sizeof...(A), args.size());
        detail::CallWired(target, method, args, std::index_sequence_for<A...>{});
    }
    static void CheckArity(const std::string& name, size_t wanted, size_t given) {
        if (wanted != given)
            throw std::invalid_argument("method '" + name + "' takes " + std::to_string(wanted) + " argument(s), got " +
                                        std::to_string(given));
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<Engine::Component, T>, "Component<T> needs a component type");
    TypeInfo& info = Put(std::move(name), std::type_index(typeid(T)), TypeKind::Component);
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    info.executionOrder = detail::ExecutionOrderOf<T>();
    info.callbacks = detail::CallbackMaskOf<T>();
    if constexpr (!std::is_base_of_v<Transform, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.createComponent = []() -> std::unique_ptr<Engine::Component> { return std::unique_ptr<Engine::Component>(new T()); };
    }
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Asset(std::string name) {
    static_assert(std::is_base_of_v<Engine::Asset, T>, "Asset<T> needs a type derived from Engine::Asset");
    TypeInfo& info = Put(std::move(name), std::type_index(typeid(T)), TypeKind::Asset);
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.createAsset = []() -> std::shared_ptr<Engine::Asset> { return std::make_shared<T>(); };
    }
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
    static_assert(!std::is_base_of_v<Object, T>, "records are plain structs; engine objects register as components or assets");
    static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>, "records are copyable structs");
    TypeInfo& info = Put(std::move(name), std::type_index(typeid(T)), TypeKind::Record);
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Type(std::string name) {
    static_assert(std::is_base_of_v<Object, T>, "Type<T> names an engine object type");
    TypeInfo& info = Put(std::move(name), std::type_index(typeid(T)), TypeKind::Object);
    info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        info.kind = TypeKind::Component;
        info.executionOrder = detail::ExecutionOrderOf<T>();
        info.callbacks = detail::CallbackMaskOf<T>();
    }
    return TypeBuilder<T>(*this, info);
}

// Registers the types engine/core itself gives data: Entity, Component, Behaviour,
// Transform, RectTransform, the asset kinds (TextAsset, EntityTemplate) and the wired
// methods every entity and behaviour offers (SetActive, SetEnabled).
void RegisterCoreTypes(TypeRegistry& registry);

}  // namespace Engine
