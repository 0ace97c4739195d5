#pragma once
// Reading the app stores' pages for the house advert. The pages are outside input: they are
// searched leniently (bytes that are not UTF-8 become U+FFFD, a window may start inside a
// character), every id found must have its platform's form before it goes into a link, a
// request or a file name, texts are stripped of control characters and bounded, and image
// links must be https. A page that does not fit gives none, never a half-filled record.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "services/ApplicationInfo.h"

namespace Vorn::ADS {

class StorePages {
public:
    static constexpr size_t maxTextCharacters = 4000;
    static constexpr size_t maxNameCharacters = 200;
    static constexpr size_t maxUrlBytes = 2048;

    // Android developer page: the first app linked after the first 190000 bytes and before the
    // last 20000; a package id or none.
    static std::optional<std::string> FindAndroidApp(std::string_view page);
    // iOS developer page: the target id after the first US app link, between the first 15000
    // and the last 85000 bytes; digits or none.
    static std::optional<std::string> FindIOSApp(std::string_view page);
    // An Android app page; none when it has no "=w240" icon (the page is not what we expect).
    static std::optional<AppStore::ApplicationInfo> ParseAndroidAppPage(std::string_view page);
    // The store's lookup answer {"results": [...]}: its first record, or none.
    static std::optional<AppStore::ApplicationInfo> ParseIOSLookup(std::string_view json);

    // Text that is valid UTF-8: every invalid or cut sequence becomes U+FFFD.
    static std::string DecodeLenient(std::string_view bytes);
    // Control characters (but for spaces of any kind turned into a plain space) removed, and
    // the first `maxCharacters` characters kept.
    static std::string CleanText(std::string_view text, size_t maxCharacters);
    // Over 100 characters: the first 95 and "...".
    static std::string ShortDescription(std::string_view text);
    // An https link of printable characters, or empty.
    static std::string HttpsLink(std::string_view url);
};

}  // namespace Vorn::ADS
