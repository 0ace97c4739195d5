#pragma once
// The game's preferences: static calls over the current store. Until the engine sets the file
// store at start-up (and in tests, which set a fresh MemoryPrefsStore), a MemoryPrefsStore
// holds the values. Rules of the values: see PrefsStore.h.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/PrefsStore.h"

namespace Engine {

class Prefs {
public:
    // Throws std::invalid_argument for a null store. Values of the previous store are not
    // carried over.
    static void SetStore(std::shared_ptr<PrefsStore> store);
    static std::shared_ptr<PrefsStore> Store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace Engine
