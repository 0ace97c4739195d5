#pragma once
// The framework's toolbox: random choices and shuffles, array copies, text dumps of
// collections, enum names, the user id, time stamps in the preference store, an MD5 digest.
// Random draws come from the process engine (Engine::Random): integer ranges exclude their
// upper end, number ranges include both. Main thread only.
#include <cstddef>
#include <exception>
#include <functional>
#include <iterator>
#include <locale>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/math/Vector3.h"
#include "framework/core/EditorBridge.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Vorn {

class Utils {
public:
    // ---- editor seam ----
    static bool isEditor() { return Utility::EditorBridge::isEditor(); }
    static Engine::PlatformKind GetTargetPlatform() { return Utility::EditorBridge::GetTargetPlatform(); }
    static std::string GetApplicationBundle(Engine::PlatformKind platform) {
        return Utility::EditorBridge::GetApplicationBundle(platform);
    }

    // Logs through CatchedException with the prefix.
    static void LogException(const std::exception& e, std::string_view prefix = {});
    static void LogException(std::exception_ptr e, std::string_view prefix = {});

    // ---- random choices ----
    static bool RandomBool() { return Engine::Random::Value() > 0.5f; }

    // Throws std::out_of_range for an empty list.
    template <class List>
    static auto GetRandomElement(const List& list) {
        if (std::size(list) == 0) throw std::out_of_range("list: Get Random Element from empty list");
        return list[Engine::Random::Index(std::size(list))];
    }
    // Starts at a random index and walks forward cyclically to the first element the predicate
    // accepts; when none does, the start index. Throws std::invalid_argument for an empty list.
    template <class List, class Predicate>
    static int GetRandomIndex(const List& list, Predicate&& predicate) {
        const size_t count = std::size(list);
        if (count == 0) throw std::invalid_argument("list: Get Random Element from empty list");
        const size_t start = Engine::Random::Index(count);
        for (size_t step = 0; step < count; ++step) {
            const size_t i = (start + step) % count;
            if (predicate(list[i])) return static_cast<int>(i);
        }
        return static_cast<int>(start);
    }
    // A random element the predicate accepts; none when no element does. Throws
    // std::invalid_argument for an empty list.
    template <class List, class Predicate>
    static auto GetRandomElement(const List& list, Predicate&& predicate)
        -> std::optional<std::decay_t<decltype(list[0])>> {
        const int index = GetRandomIndex(list, predicate);
        const auto& element = list[static_cast<size_t>(index)];
        if (!predicate(element)) return std::nullopt;
        return element;
    }
    // The first non-empty result of the selector, starting at a random child of the container
    // and walking forward cyclically; an empty result without children or after a full round.
    template <class Selector>
    static auto GetRandomElement(const Engine::Entity& container, Selector&& selector)
        -> std::invoke_result_t<Selector&, Engine::Entity&> {
        using Result = std::invoke_result_t<Selector&, Engine::Entity&>;
        const auto& children = container.Children();
        if (children.empty()) return Result{};
        const size_t start = Engine::Random::Index(children.size());
        for (size_t step = 0; step < children.size(); ++step) {
            Result result = selector(*children[(start + step) % children.size()]);
            if (result) return result;
        }
        return Result{};
    }
    // Each declared value of a registered enum equally likely; E{} for an unregistered enum.
    template <class E>
    static E GetRandomEnum() {
        const Engine::EnumInfo* info = Engine::TypeRegistry::Get().FindEnum(std::type_index(typeid(E)));
        if (!info || info->values.empty()) return E{};
        return static_cast<E>(info->values[Engine::Random::Index(info->values.size())].value);
    }

    // ---- shuffles and copies ----
    // In place: each position from the last down to the second swaps with a random position
    // at or before it.
    template <class List>
    static void ShuffleThis(List& list) {
        using std::swap;
        for (size_t i = std::size(list); i > 1; --i) swap(list[i - 1], list[Engine::Random::Index(i)]);
    }
    // A shuffled copy.
    template <class List>
    static List Shuffle(List list) {
        ShuffleThis(list);
        return list;
    }
    template <class T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
        std::vector<T> copy = array;
        copy.push_back(std::move(element));
        return copy;
    }
    // An index outside the array gives a plain copy.
    template <class T>
    static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index) {
        std::vector<T> copy = array;
        if (index >= 0 && static_cast<size_t>(index) < copy.size()) copy.erase(copy.begin() + index);
        return copy;
    }

    // ---- text dumps ----
    // "Length = N" and then "index:\telement" per element, each line ending in "\n". A map
    // prints "key:\tvalue" per entry.
    template <class Collection>
    static std::string ConvertToString(const Collection& collection) {
        std::string out = "Length = " + std::to_string(std::size(collection)) + "\n";
        if constexpr (IsPairRange<Collection>()) {
            for (const auto& [key, value] : collection) out += ToText(key) + ":\t" + ToText(value) + "\n";
        } else {
            size_t i = 0;
            for (const auto& item : collection) out += std::to_string(i++) + ":\t" + ToText(item) + "\n";
        }
        return out;
    }
    // "index:\telement" per element from 0; a key-value pair prints as "[key, value]".
    template <class Sequence>
    static std::string EnumerableToString(const Sequence& sequence) {
        std::string out;
        size_t i = 0;
        // Appended piece by piece: GCC 12 warns falsely on "literal" + string at -O2.
        for (const auto& item : sequence) {
            out += std::to_string(i++);
            out += ":\t";
            out += ToText(item);
            out += '\n';
        }
        return out;
    }

    // ---- enums ----
    template <class E>
    static void Add(std::set<std::string>& set, E value) {
        set.insert(Engine::EnumName(value));
    }
    // The value of that name in any case; the default for an unknown name or an
    // unregistered enum.
    template <class E>
    static E ToEnum(std::string_view text, E defaultValue = E{}) {
        return Engine::ParseEnum<E>(text).value_or(defaultValue);
    }

    // ---- ids, digests, time stamps ----
    // The user id kept under "UID"; made (a GUID) and saved on first use.
    static std::string GetUID();
    // 32 lowercase hex digits of the text's UTF-8 bytes.
    static std::string Md5Sum(std::string_view text);
    // Stores the current time under the key and queues a save of the preferences. The text is
    // the 64-bit date value in decimal: the UTC ticks since 0001-01-01 with the top bit set to
    // mark a local time.
    static void SetCurrentTimeToPref(std::string_view key);
    // Whether now is strictly later than the stamp under the key plus the span; the default
    // for a missing or unreadable stamp.
    static bool HasTimePassed(std::string_view key, Engine::TimeSpan span, bool defaultValue = true);
    static bool HasTimePassed(std::string_view key, int days, bool defaultValue = true);

    // The length in seconds of the animator's first clip of that name; 0 with the error
    // "Animator [<object>] have no clip with name: <clip>" when it has none.
    static float GetClipLength(const Engine::Animator& animator, std::string_view clipName);

    // A routine for the caller to start: fades the group's alpha (clamped to 0..1) in real
    // time at constant speed, starting in the frame it is started; a duration not above 0 sets
    // it at once. With toggle_object the group's object is activated first for a target above
    // 0.99 and deactivated at the end for one below 0.01. Then the callback. Ends quietly if
    // the group is destroyed meanwhile.
    static Engine::Routine FadeAction(Engine::CanvasGroup& group, float targetAlpha, float duration,
                                      std::function<void()> callback = {}, bool toggle_object = true);

    // ---- small maths and text ----
    // Distance divided by the duration; 0 when the duration is 0.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(const Engine::Vector3& current, const Engine::Vector3& target, float duration);
    // The text with every numeric character reference ("&#" up to and including the next
    // ";") removed.
    static std::string UnencodeHtml(std::string_view text);

    // The text of one element in the dumps above.
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<T>) {
            return Engine::EnumName(value);
        } else if constexpr (IsPair<T>::value) {
            std::string out = "[";
            out += ToText(value.first);
            out += ", ";
            out += ToText(value.second);
            return out += "]";
        } else if constexpr (requires { value.Get(); value.Get()->GetName(); }) {
            return value.Get() ? value.Get()->GetName() : "null";
        } else {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << value;
            return out.str();
        }
    }

private:
    template <class T>
    struct IsPair : std::false_type {};
    template <class A, class B>
    struct IsPair<std::pair<A, B>> : std::true_type {};
    template <class C>
    static constexpr bool IsPairRange() {
        return IsPair<std::remove_cv_t<typename C::value_type>>::value;
    }
};

}  // namespace Vorn
