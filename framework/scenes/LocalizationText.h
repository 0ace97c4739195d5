#pragma once
// One language's key/text table, as read from a JSON or XML document:
//   JSON  {"data": [{"key": "play_btn", "text": "Play"}, ...]}   (other members ignored)
//   XML   <LocalizationText><data><String key="play_btn" text="Play"/>...</data></LocalizationText>
// Lookups are exact (case-sensitive) and the first entry of a key wins.
#include <string>
#include <vector>

#include "framework/core/Language.h"
#include "framework/core/SettingsTypes.h"

namespace Vorn::Localization {

struct LocalTextData {
    std::string key;
    std::string text;
};

class LocalizationText {
public:
    static constexpr const char* empty = "####";

    std::vector<LocalTextData> data;
    // Set when the table is installed; never read from the document.
    Language loaded_lang = Language::None;

    // The text of the first entry with the key; without one the default when it is not
    // empty, else "####" with an error line.
    std::string operator()(const std::string& key, const std::string& defValue) const;

    // False with no table for the none format and any unknown value; the Obsolete layout is
    // a comma-separated sheet with a "Keys" column and one column per language name.
    // A malformed document, or a member of the wrong type, throws std::runtime_error
    // saying where.
    static bool TryParse(const std::string& document, TextFormat format, LocalizationText& table,
                         const std::string& languageName);
};

}  // namespace Vorn::Localization
