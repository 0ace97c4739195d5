#pragma once
// The game's language numbering. Values 1 to 39 coincide with the engine's system-language
// numbers; the names appear in resource folders, bundle names and (in lower case) content
// addresses, so they are spelled exactly as the content expects. The localization facade
// (framework/scenes) names this type Languages::Language.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorn {

enum class Language : int32_t {
    None = 0,
    Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7, Danish = 8,
    Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15, Greek = 16,
    Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23,
    Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30,
    SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39,
    Hindi = 50, Filipino = 51, Kazakh = 52, Taiwanese = 53,
};

// Every member with its name, None first, in number order.
const std::vector<std::pair<Language, std::string_view>>& LanguageNames();
// The member's name ("English"); a number that is no member prints as its decimal digits.
std::string LanguageName(Language language);
// The name in lower case ("english"), as content addresses and clip folders spell it.
std::string LanguageLowerName(Language language);
// The member named by the text (exactly, or ignoring ASCII case); numbers are no names.
std::optional<Language> LanguageFromName(std::string_view name, bool ignoreCase);

}  // namespace Vorn
