#pragma once
// The typed key-value table both preference stores keep in memory. Not locked: the stores
// guard it.
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<int, float, std::string>;

class PrefsTable {
public:
    using Map = std::map<std::string, PrefsValue, std::less<>>;

    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    int GetInt(std::string_view key, int defaultValue) const {
        const int* v = Find<int>(key);
        return v ? *v : defaultValue;
    }
    float GetFloat(std::string_view key, float defaultValue) const {
        const float* v = Find<float>(key);
        return v ? *v : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const {
        const std::string* v = Find<std::string>(key);
        return v ? *v : std::string(defaultValue);
    }

    // Each returns whether the table changed, so a store can skip saving what it already has.
    bool Set(std::string_view key, PrefsValue value) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            values_.emplace(std::string(key), std::move(value));
            return true;
        }
        if (Same(it->second, value)) return false;
        it->second = std::move(value);
        return true;
    }
    bool Delete(std::string_view key) {
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        values_.erase(it);
        return true;
    }
    bool Clear() {
        bool had = !values_.empty();
        values_.clear();
        return had;
    }

    const Map& Values() const { return values_; }

private:
    template <typename T>
    const T* Find(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }

    // Floats by their bits: -0 differs from 0 and NaN equals itself, so what is saved is what
    // was set.
    static bool Same(const PrefsValue& a, const PrefsValue& b) {
        if (a.index() != b.index()) return false;
        if (auto* f = std::get_if<float>(&a))
            return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
        return a == b;
    }

    Map values_;
};

}  // namespace Engine
