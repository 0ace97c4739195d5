#pragma once
// The language the framework's own messages are written in (English, or Russian when the
// player's language is Russian). The localization facade plugs its current language in with
// SetSource; until then the device's language is used.
#include <functional>

#include "framework/core/Language.h"

namespace Vorn::SceneManagement {

class CurrentLanguage {
public:
    static Language Get();
    static bool IsRussian() { return Get() == Language::Russian; }
    // An empty source returns to the device's language.
    static void SetSource(std::function<Language()> source);
};

}  // namespace Vorn::SceneManagement
