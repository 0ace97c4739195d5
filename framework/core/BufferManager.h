#pragma once
// The process-wide variable buffer: a key/value table that outlives every scene load and is
// never saved. Scenes hand selections to one another only through it. Main thread only.
//
//   Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("Map"));
//   auto scene = Vorn::BufferManager::GetVar<std::string>(Constants::nextSceneKey);
//
// Keys are texts or enum values. A text key equals the same text; an enum key equals only a
// key of the same enum type and value (two enum types with equal numbers stay apart).
//
// Reads are typed: a value stored as another type than the reader asks for reads as absent
// and yields the default. An int is not a bool, a PersonType is not a MainMenuPersonType.
// Texts are stored as std::string whatever form they are given in. References to engine
// objects (Ref<T> or T*) are held weakly: read them as Ref<T> (T or any base of the stored
// object's class); a destroyed object reads as absent.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"

namespace Vorn {

class BufferKey {
public:
    BufferKey(std::string_view text) : type_(typeid(std::string)), text_(text) {}
    BufferKey(const std::string& text) : type_(typeid(std::string)), text_(text) {}
    BufferKey(const char* text) : type_(typeid(std::string)), text_(text ? text : "") {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    BufferKey(E value) : type_(typeid(E)), value_(static_cast<int64_t>(value)) {}

    friend bool operator==(const BufferKey& a, const BufferKey& b) {
        return a.type_ == b.type_ && a.value_ == b.value_ && a.text_ == b.text_;
    }
    size_t Hash() const;

private:
    std::type_index type_;
    std::string text_;
    int64_t value_ = 0;
};

struct BufferKeyHash {
    size_t operator()(const BufferKey& key) const { return key.Hash(); }
};

class BufferManager {
public:
    template <class V>
    static void SetVar(const BufferKey& key, V&& value) {
        Put(key, Box(std::forward<V>(value)));
    }
    // Drops the key; the table itself goes once its last key is removed.
    static void RemoveVar(const BufferKey& key);

    // The stored value when it is a T, else the default.
    template <class T>
    static T GetVar(const BufferKey& key, T defaultValue = T{}) {
        const std::any* stored = Find(key);
        if (!stored) return defaultValue;
        if constexpr (IsRef<T>::value) {
            using Target = typename IsRef<T>::Target;
            const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(stored);
            if (!ref) return defaultValue;
            Engine::Ref<Target> typed = ref->As<Target>();
            return typed ? typed : defaultValue;
        } else {
            const T* value = std::any_cast<T>(stored);
            return value ? *value : defaultValue;
        }
    }

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Engine::Ref<T>> : std::true_type {
        using Target = T;
    };

    template <class V>
    static std::any Box(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_convertible_v<D, std::string_view> && !std::is_same_v<D, std::nullptr_t>) {
            return std::string(std::string_view(value));
        } else if constexpr (IsRef<D>::value) {
            return Engine::Ref<Engine::Object>(value.Get());
        } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Engine::Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
            return Engine::Ref<Engine::Object>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value));
        } else {
            static_assert(!std::is_pointer_v<D>, "store engine objects as Ref<T>; other pointers cannot be held safely");
            return std::any(std::forward<V>(value));
        }
    }

    static void Put(const BufferKey& key, std::any value);
    static const std::any* Find(const BufferKey& key);
};

}  // namespace Vorn
