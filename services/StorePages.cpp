/*
 * Cuts app ids and application records out of raw page bytes by searching for fixed markers; only
 * the iOS lookup answer goes through a real parser. The Find methods search a window of the page
 * and check the id's form before giving it back. The Parse methods fill a record field by field,
 * with texts passing through CleanText and links through HttpsLink, and an id that fails its check
 * stays unset. The Android parser moves one cursor forward through the page, so its steps must
 * keep the order in which the fields appear there.
 */
#include "services/StorePages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"

namespace Vorn::ADS {
namespace {

// The size test comes first because the unsigned subtraction would wrap on a short page. The
// result points into `page` and must not outlive it.
std::string_view Window(std::string_view page, size_t skipFront, size_t skipBack) {
    if (page.size() <= skipFront + skipBack) return {};
    return page.substr(skipFront, page.size() - skipFront - skipBack);
}

// The text after `marker` (searched from `from`) up to `end`; `from` moves past it.
std::optional<std::string_view> Between(std::string_view text, size_t& from, std::string_view marker, std::string_view end) {
    const size_t start = text.find(marker, from);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t valueStart = start + marker.size();
    const size_t stop = text.find(end, valueStart);
    if (stop == std::string_view::npos) return std::nullopt;
    // Moved only on success, so a failed search leaves the caller's position as it was.
    from = stop + end.size();
    return text.substr(valueStart, stop - valueStart);
}

// Gives 0 for bytes that cannot start a UTF-8 sequence: continuation bytes, 0xC0 and 0xC1, which
// could only begin overlong forms, and anything above 0xF4.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The store's ids may come as JSON numbers, so an unsigned number is turned into its digits. A
// missing key or a value of another kind, such as a negative number, gives an empty text; the
// limit applies to strings only.
std::string Text(const nlohmann::json& record, const char* key, size_t limit) {
    auto it = record.find(key);
    if (it == record.end()) return {};
    if (it->is_string()) return StorePages::CleanText(StorePages::DecodeLenient(it->get<std::string>()), limit);
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    return {};
}

}  // namespace

std::string StorePages::DecodeLenient(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t length = SequenceLength(lead);
        // The length is checked against the end first, so the loop below never reads past the
        // input.
        bool valid = length > 0 && i + length <= bytes.size();
        for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one from
            // 0xA0 up would encode a surrogate.
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
        }
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            // After 0xF0 a second byte below 0x90 is overlong; after 0xF4 one from 0x90 up lies
            // beyond U+10FFFF.
            valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (valid) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character after a broken lead survives: the
            // bytes E2 41 become U+FFFD and "A".
            ++i;
        }
    }
    return out;
}

// Counts characters by their first bytes and stops only at such a byte, so the last one kept is
// whole: with a limit of 2, "aéb" gives "aé", which is three bytes. Dropped control characters do
// not count towards the limit.
std::string StorePages::CleanText(std::string_view text, size_t maxCharacters) {
    std::string out;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && characters == maxCharacters) break;
        if (c < 0x20 || c == 0x7F) {
            if (c == '\n' || c == '\t' || c == '\r') {
                out += ' ';
                ++characters;
            }
            continue;
        }
        out += static_cast<char>(c);
        if (starts) ++characters;
    }
    return out;
}

std::string StorePages::ShortDescription(std::string_view text) {
    size_t characters = 0;
    size_t cut = std::string_view::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // The byte offset of the 96th character, so the cut falls between characters. A text of
        // 101 characters ends up with 98, dots included, while one of 100 stays as it is.
        if (characters == 95) cut = i;
        ++characters;
    }
    if (characters <= 100) return std::string(text);
    return std::string(text.substr(0, cut)) + "...";
}

// Refuses a bad link whole and never shortens or repairs it; spaces, quotes, angle brackets and
// bytes outside ASCII all count as bad.
std::string StorePages::HttpsLink(std::string_view url) {
    if (!url.starts_with("https://") || url.size() > maxUrlBytes) return {};
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F || c == '"' || c == '<' || c == '>')
            return {};
    return std::string(url);
}

std::optional<std::string> StorePages::FindAndroidApp(std::string_view page) {
    const std::string_view window = Window(page, 190000, 20000);
    constexpr std::string_view marker = "<a href=\"/store/apps/details?id=";
    const size_t at = window.find(marker);
    if (at == std::string_view::npos || at < 1) return std::nullopt;
    size_t from = at;
    auto id = Between(window, from, marker, "\"");
    // Only the first link is tried: if its id has the wrong form, the search does not go on to the
    // next.
    if (!id || !ConstSettings::IsPackageId(*id) || id->size() > 255) return std::nullopt;
    return std::string(*id);
}

std::optional<std::string> StorePages::FindIOSApp(std::string_view page) {
    const std::string_view window = Window(page, 15000, 85000);
    const size_t link = window.find("https://apps.apple.com/us/app/");
    if (link == std::string_view::npos) return std::nullopt;
    size_t from = link;
    // The data sits in the page with its quotes HTML-escaped, so the marker is searched for in
    // that form.
    auto id = Between(window, from, "&quot;targetId&quot;:&quot;", "&quot;");
    if (!id || !ConstSettings::IsNumericId(*id) || id->size() > 20) return std::nullopt;
    return std::string(*id);
}

std::optional<AppStore::ApplicationInfo> StorePages::ParseAndroidAppPage(std::string_view bytes) {
    // A page over 400000 bytes loses its first 350000, so 400001 bytes leave 50001. The cut may
    // split a character, which the decoding then replaces. `page` views this string, so it must
    // live as long as the parsing.
    const std::string decoded = DecodeLenient(bytes.size() > 400000 ? bytes.substr(350000) : bytes);
    const std::string_view page = decoded;
    AppStore::ApplicationInfo info;
    size_t from = 0;
    bool icon = false;
    // Images without the size mark are passed over. The first with it decides: if its link is
    // refused, the whole page gives none.
    while (auto url = Between(page, from, "<img src=\"", "\"")) {
        if (url->find("=w240") == std::string_view::npos) continue;
        info.artworkUrl100 = HttpsLink(*url);
        icon = !info.artworkUrl100.empty();
        break;
    }
    if (!icon) return std::nullopt;
    size_t at = from;
    if (auto marker = page.find("itemprop=\"name\">", at); marker != std::string_view::npos) {
        // The marker is 16 bytes long, so this search starts after its own bracket and finds the
        // one closing the next tag; the name is the text right after that.
        size_t nameFrom = page.find('>', marker + 16);
        if (nameFrom != std::string_view::npos) {
            if (auto name = Between(page, nameFrom, ">", "<")) {
                // Entities are decoded before cleaning, so a control character written as an
                // entity is removed too.
                info.trackName = CleanText(Utils::UnencodeHtml(*name), maxNameCharacters);
                from = nameFrom;
            }
        }
    }
    // Each optional field searches from a copy of the cursor, so a field that is not found does
    // not spoil the search for those after it.
    at = from;
    if (auto dev = Between(page, at, "href=\"/store/apps/dev", "\"")) {
        // The match begins after "dev", so a link ending in "eloper?id=7" is put together again as
        // "store/apps/developer?id=7".
        const std::string accountId = "store/apps/dev" + std::string(*dev);
        if (AppStore::ApplicationInfo::IsDeveloperPath(accountId)) info.artistId = accountId;
        from = at;
    }
    at = from;
    if (auto marker = page.find("data-screenshot-item-index=", at); marker != std::string_view::npos) {
        size_t shotFrom = marker;
        const size_t start = page.find("srcset=\"", shotFrom);
        if (start != std::string_view::npos) {
            const size_t valueStart = start + 8;
            // The attribute may list several addresses with sizes; the first ends at a space or at
            // the closing quote.
            const size_t stop = page.find_first_of(" \"", valueStart);
            if (stop != std::string_view::npos) {
                info.SetImageURL(HttpsLink(page.substr(valueStart, stop - valueStart)));
                from = stop;
            }
        }
    }
    at = from;
    if (auto marker = page.find("<meta itemprop=\"description\" ", at); marker != std::string_view::npos) {
        size_t descFrom = marker;
        if (auto text = Between(page, descFrom, "content=\"", "\">")) {
            info.description = ShortDescription(CleanText(Utils::UnencodeHtml(*text), maxTextCharacters));
            from = descFrom;
        }
    }
    at = from;
    if (auto marker = page.find(">Current Version<", at); marker != std::string_view::npos) {
        const size_t dot = page.find('.', marker);
        if (dot != std::string_view::npos && dot > 0) {
            const size_t stop = page.find('<', dot);
            if (stop != std::string_view::npos) info.version = CleanText(page.substr(dot - 1, stop - dot + 1), 40);
        }
    }
    return info;
}

std::optional<AppStore::ApplicationInfo> StorePages::ParseIOSLookup(std::string_view json) {
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    auto results = document.find("results");
    if (results == document.end() || !results->is_array() || results->empty() || !(*results)[0].is_object()) {
        Engine::Log::Error("AppiOSLookup is empty");
        return std::nullopt;
    }
    const auto& record = (*results)[0];
    AppStore::ApplicationInfo info;
    info.artworkUrl100 = HttpsLink(Text(record, "artworkUrl100", maxUrlBytes));
    if (auto shots = record.find("ipadScreenshotUrls"); shots != record.end() && shots->is_array())
        for (const auto& shot : *shots)
            if (shot.is_string())
                if (auto link = HttpsLink(shot.get<std::string>()); !link.empty()) info.ipadScreenshotUrls.push_back(link);
    info.trackName = Text(record, "trackName", maxNameCharacters);
    info.description = Text(record, "description", maxTextCharacters);
    const std::string trackId = Text(record, "trackId", 20);
    // An id of the wrong form is dropped, but the rest of the record is kept.
    if (ConstSettings::IsNumericId(trackId)) info.trackId = trackId;
    const std::string artistId = Text(record, "artistId", 20);
    if (ConstSettings::IsNumericId(artistId)) info.artistId = artistId;
    info.version = Text(record, "version", 40);
    const std::string bundleId = Text(record, "bundleId", 255);
    if (ConstSettings::IsPackageId(bundleId)) info.bundleId = bundleId;
    return info;
}

}  // namespace Vorn::ADS
