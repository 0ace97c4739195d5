#pragma once
// The language the framework's own messages are shown in, and their localized texts. The
// localization layer (framework/scenes) plugs in its current language and its text lookup;
// until it does, the device's language is used and every text is its given default.
#include <functional>
#include <string>

#include "framework/core/Language.h"

namespace Vorn {

class ServiceLanguage {
public:
    static Language Get();
    // An empty source returns to the device's language.
    static void SetSource(std::function<Language()> source);

    // The localized text of the key, or `defValue` when there is none.
    static std::string GetString(const std::string& key, const std::string& defValue);
    static void SetTextSource(std::function<std::string(const std::string& key, const std::string& defValue)> source);

    // The device's language in the game's numbering; English for one the game does not number.
    static Language FromDevice();
};

}  // namespace Vorn
