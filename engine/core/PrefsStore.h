#pragma once
// Where the game's preferences live: small typed values by key, kept across runs.
// A key holds one value of one type. Reading it as another type gives the caller's default,
// as the phone stores do; setting it with another type replaces the old value.
#include <string>
#include <string_view>

namespace Engine {

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes the current values durable. False (and logged) when that failed; the values stay.
    virtual bool Save() = 0;
};

}  // namespace Engine
