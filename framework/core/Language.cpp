/*
 * Converts between Language values and their spelled names through a single table that both
 * directions scan in order. LanguageLowerName builds on LanguageName, and LanguageFromName
 * compares against the same entries, so a value missing from the table has no name and cannot be
 * parsed.
 */
#include "framework/core/Language.h"

#include <cctype>

namespace Vorn {

const std::vector<std::pair<Language, std::string_view>>& LanguageNames() {
    using L = Language;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid, as do the string views, which point at literals. A new enum member needs a row here
    // too, or it prints as a number.
    static const std::vector<std::pair<Language, std::string_view>> names{
        {L::None, "None"},           {L::Arabic, "Arabic"},         {L::Basque, "Basque"},
        {L::Belarusian, "Belarusian"}, {L::Bulgarian, "Bulgarian"}, {L::Catalan, "Catalan"},
        {L::Chinese, "Chinese"},     {L::Czech, "Czech"},           {L::Danish, "Danish"},
        {L::Dutch, "Dutch"},         {L::English, "English"},       {L::Estonian, "Estonian"},
        {L::Faroese, "Faroese"},     {L::Finnish, "Finnish"},       {L::French, "French"},
        {L::German, "German"},       {L::Greek, "Greek"},           {L::Hebrew, "Hebrew"},
        {L::Hungarian, "Hungarian"}, {L::Icelandic, "Icelandic"},   {L::Indonesian, "Indonesian"},
        {L::Italian, "Italian"},     {L::Japanese, "Japanese"},     {L::Korean, "Korean"},
        {L::Latvian, "Latvian"},     {L::Lithuanian, "Lithuanian"}, {L::Norwegian, "Norwegian"},
        {L::Polish, "Polish"},       {L::Portuguese, "Portuguese"}, {L::Romanian, "Romanian"},
        {L::Russian, "Russian"},     {L::SerboCroatian, "SerboCroatian"}, {L::Slovak, "Slovak"},
        {L::Slovenian, "Slovenian"}, {L::Spanish, "Spanish"},       {L::Swedish, "Swedish"},
        {L::Thai, "Thai"},           {L::Turkish, "Turkish"},       {L::Ukrainian, "Ukrainian"},
        {L::Vietnamese, "Vietnamese"}, {L::Hindi, "Hindi"},         {L::Filipino, "Filipino"},
        {L::Kazakh, "Kazakh"},       {L::Taiwanese, "Taiwanese"},
    };
    return names;
}

std::string LanguageName(Language language) {
    for (const auto& [value, name] : LanguageNames())
        if (value == language) return std::string(name);
    // For example, 45 lies in the gap between Vietnamese (39) and Hindi (50), matches no row and
    // gives "45".
    return std::to_string(static_cast<int32_t>(language));
}

std::string LanguageLowerName(Language language) {
    std::string name = LanguageName(language);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::optional<Language> LanguageFromName(std::string_view text, bool ignoreCase) {
    auto same = [ignoreCase](std::string_view a, std::string_view b) {
        // Equal length is settled first, so b[i] stays in range and a prefix such as "Eng" does
        // not match "English".
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const auto x = static_cast<unsigned char>(a[i]);
            const auto y = static_cast<unsigned char>(b[i]);
            if (ignoreCase ? std::tolower(x) != std::tolower(y) : x != y) return false;
        }
        return true;
    };
    for (const auto& [value, name] : LanguageNames())
        if (same(text, name)) return value;
    return std::nullopt;
}

}  // namespace Vorn
