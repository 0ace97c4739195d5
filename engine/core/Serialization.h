#pragma once
// Field values to and from JSON, the way scenes, templates and asset records store them.
//
//   bool, integers, float, double   true, 3, 0.5 (integers also accept whole numbers like 3.0)
//   std::string                     "text", UTF-8 kept byte for byte
//   enums (registered)              "Name" (any case), "A, B" for flag enums, or the number
//   Vector2/3/4                     [x, y], [x, y, z], [x, y, z, w]
//   Quaternion                      Euler degrees [x, y, z], or {"x":..,"y":..,"z":..,"w":..}
//   Color                           [r, g, b, a] (0..1; a may be left out) or "#RRGGBB(AA)"
//   Rect                            [x, y, width, height]
//   std::vector<T>                  [ ... ]
//   std::optional<T>                null, or the value
//   records (registered structs)    {"field": value, ...}
//   Ref<Entity> / Ref<component>    {"ref": 12} / {"ref": 12, "component": "WaitNode", "index": 0}
//   Ref<asset>                      {"asset": "Levels/Level01"}
//   EventList<...>                  [{"target": {"ref": 3, "component": "Node"}, "method": "Do",
//                                     "arg": 5, "pass": false}]
//   AnimationCurve                  {"keys": [[time, value, in, out], ...], "pre": "clamp", "post": "loop"}
//   Gradient                        {"colors": [[t, "#RRGGBB"], ...], "alphas": [[t, a], ...], "mode": "blend"}
//
// Reading never throws for bad data: it reports an error at the JSON path and leaves the
// target as it was. A value with several problems reports each of them.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Entity.h"
#include "engine/core/EventList.h"
#include "engine/core/Gradient.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace Engine {

using Json = nlohmann::json;

// One problem in one file: "content/Scenes/Menu.scene.json: /entities/3/name: expected a
// string, got a number".
struct DataError {
    std::string file;
    std::string path;  // JSON pointer; empty when the problem concerns the whole file
    std::string message;

    std::string ToString() const;
};

// Logs each error as one line; `where` prefixes them ("Resources", "SceneManager").
void LogDataErrors(std::string_view where, const std::vector<DataError>& errors);

// Where a read stands in its file, and what references may resolve to.
class ReadContext {
public:
    ReadContext(std::string file, std::vector<DataError>& errors);

    const std::string& File() const { return file_; }
    // Reports a problem at the current path.
    void Error(std::string message);
    size_t ErrorCount() const { return errors_->size() - firstError_; }
    std::vector<DataError>& Errors() { return *errors_; }
    // The current JSON pointer.
    std::string Path() const;

    // Descends one level for as long as the scope lives. Keys must outlive the scope.
    class Scope {
    public:
        ~Scope() { context_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ReadContext;
        explicit Scope(ReadContext& context) : context_(context) {}
        ReadContext& context_;
    };
    [[nodiscard]] Scope At(std::string_view key);
    [[nodiscard]] Scope At(size_t index);
    // An already formatted JSON pointer prefix ("/entities/3/components/1/fields").
    [[nodiscard]] Scope AtPointer(std::string_view pointer);

    // Entities of the file by their "id"; none in asset records, where entity references
    // are refused.
    const std::unordered_map<int, Entity*>* entities = nullptr;
    // Objects outside a copied entity tree, by the number the in-memory copy gave them.
    const std::vector<Ref<Object>>* instances = nullptr;

private:
    struct Segment {
        std::string_view text;
        size_t index;
        enum Kind : uint8_t { Key, Index, Pointer } kind;
    };
    std::string file_;
    std::vector<DataError>* errors_;
    size_t firstError_;
    std::vector<Segment> path_;
};

// How a write refers to objects: entities and components written together get ids; for an
// in-memory copy, every other object is kept by number in `instances`.
class WriteContext {
public:
    struct Target {
        int entityId = 0;
        std::string component;  // registered type name; empty for the entity itself
        int index = 0;          // among the entity's components of that type
    };
    std::unordered_map<const Object*, Target> targets;
    std::vector<Ref<Object>>* instances = nullptr;
};

template <class T>
bool ReadValue(const Json& json, T& out, ReadContext& context);
template <class T>
Json WriteValue(const T& value, WriteContext& context);

// "a string", "a number", ...: the JSON type for error messages.
std::string_view JsonTypeName(const Json& json);

// A JSON number that fits a float (nothing past ±3.4e38, which would silently become
// infinity): for formats that read members by hand. Empty for anything else.
std::optional<float> JsonFloat(const Json& json);

// ---------------------------------------------------------------------------------------
// Implementation

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsEventList : std::false_type {};
template <class... A>
struct IsEventList<EventList<A...>> : std::true_type {};

// What a reference field may point at.
struct ObjectWant {
    std::type_index type;
    bool (*accepts)(const Object*);
    bool entity;     // an entity of the file
    bool component;  // a component of an entity of the file
    bool asset;      // something Resources loads
};

bool ReadBool(const Json& json, bool& out, ReadContext& context);
bool ReadInteger(const Json& json, int64_t& out, int64_t min, int64_t max, ReadContext& context);
bool ReadNumber(const Json& json, double& out, ReadContext& context);
// A number that fits a float; a larger one is an error, never infinity.
bool ReadFloat(const Json& json, float& out, ReadContext& context);
bool ReadString(const Json& json, std::string& out, ReadContext& context);
bool ReadMath(const Json& json, Vector2& out, ReadContext& context);
bool ReadMath(const Json& json, Vector3& out, ReadContext& context);
bool ReadMath(const Json& json, Vector4& out, ReadContext& context);
bool ReadMath(const Json& json, Quaternion& out, ReadContext& context);
bool ReadMath(const Json& json, Color& out, ReadContext& context);
bool ReadMath(const Json& json, Rect& out, ReadContext& context);
bool ReadMath(const Json& json, AnimationCurve& out, ReadContext& context);
bool ReadMath(const Json& json, Gradient& out, ReadContext& context);
bool ReadEnum(std::type_index type, const Json& json, int64_t& out, ReadContext& context);
bool ReadRecord(std::type_index type, void* record, const Json& json, ReadContext& context);
bool ReadObjectRef(const Json& json, const ObjectWant& want, Object*& out, ReadContext& context);
bool ReadPersistentCalls(const Json& json, std::vector<PersistentCall>& out, ReadContext& context);

Json WriteFloat(double value);
Json WriteMath(const Vector2& value);
Json WriteMath(const Vector3& value);
Json WriteMath(const Vector4& value);
Json WriteMath(const Quaternion& value);
Json WriteMath(const Color& value);
Json WriteMath(const Rect& value);
Json WriteMath(const AnimationCurve& value);
Json WriteMath(const Gradient& value);
Json WriteEnum(std::type_index type, int64_t value);
Json WriteRecord(std::type_index type, const void* record, WriteContext& context);
Json WriteObjectRef(const Object* object, WriteContext& context);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& context);

template <class T>
constexpr bool kIsMath = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                         std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Rect> ||
                         std::is_same_v<T, AnimationCurve> || std::is_same_v<T, Gradient>;

template <class T>
ObjectWant WantOf() {
    static_assert(std::is_base_of_v<Object, T>, "Ref fields hold engine objects");
    return ObjectWant{std::type_index(typeid(T)),
                      [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; },
                      std::is_base_of_v<T, Entity>,
                      std::is_base_of_v<Component, T> || std::is_base_of_v<T, Component>,
                      !std::is_base_of_v<Component, T> && !std::is_same_v<T, Entity>};
}

template <class T>
struct AlwaysFalse : std::false_type {};

}  // namespace detail

template <class T>
bool ReadValue(const Json& json, T& out, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        return detail::ReadBool(json, out, context);
    } else if constexpr (std::is_enum_v<T>) {
        int64_t value = 0;
        if (!detail::ReadEnum(std::type_index(typeid(T)), json, value, context)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "unsigned 64-bit fields are not supported");
        int64_t value = 0;
        if (!detail::ReadInteger(json, value, static_cast<int64_t>(std::numeric_limits<T>::min()),
                                 static_cast<int64_t>(std::numeric_limits<T>::max()), context))
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::ReadFloat(json, out, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0.0;
        if (!detail::ReadNumber(json, value, context)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::ReadString(json, out, context);
    } else if constexpr (detail::kIsMath<T>) {
        return detail::ReadMath(json, out, context);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            context.Error("expected an array, got " + std::string(JsonTypeName(json)));
            return false;
        }
        T values;
        values.reserve(json.size());
        bool ok = true;
        for (size_t i = 0; i < json.size(); ++i) {
            auto scope = context.At(i);
            typename T::value_type element{};
            if (ReadValue(json[i], element, context))
                values.push_back(std::move(element));
            else
                ok = false;
        }
        if (ok) out = std::move(values);
        return ok;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value = out ? *out : typename T::value_type{};
        if (!ReadValue(json, value, context)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (detail::IsRef<T>::value) {
        using Element = typename detail::IsRef<T>::Element;
        Object* object = nullptr;
        if (!detail::ReadObjectRef(json, detail::WantOf<Element>(), object, context)) return false;
        out = T(dynamic_cast<Element*>(object));
        return true;
    } else if constexpr (detail::IsEventList<T>::value) {
        std::vector<PersistentCall> calls;
        if (!detail::ReadPersistentCalls(json, calls, context)) return false;
        out.PersistentCalls() = std::move(calls);
        return true;
    } else if constexpr (std::is_class_v<T>) {
        static_assert(std::is_copy_constructible_v<T>, "record fields must be copyable structs");
        T copy = out;
        if (!detail::ReadRecord(std::type_index(typeid(T)), &copy, json, context)) return false;
        out = std::move(copy);
        return true;
    } else {
        static_assert(detail::AlwaysFalse<T>::value, "this field type cannot be read from data");
    }
}

template <class T>
Json WriteValue(const T& value, WriteContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::WriteEnum(std::type_index(typeid(T)), static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (detail::kIsMath<T>) {
        return detail::WriteMath(value);
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(WriteValue(element, context));
        return array;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteValue(*value, context) : Json(nullptr);
    } else if constexpr (detail::IsRef<T>::value) {
        return detail::WriteObjectRef(value.Get(), context);
    } else if constexpr (detail::IsEventList<T>::value) {
        return detail::WritePersistentCalls(value.PersistentCalls(), context);
    } else if constexpr (std::is_class_v<T>) {
        return detail::WriteRecord(std::type_index(typeid(T)), &value, context);
    } else {
        static_assert(detail::AlwaysFalse<T>::value, "this field type cannot be written to data");
    }
}

}  // namespace Engine
