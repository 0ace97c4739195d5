/*
 * Builds the house advert in a chain of static steps driven by callbacks. Init decides between the
 * cache and the network; on the network path it hands over the default advert first, then a page
 * fetched for the own account yields an app id, and a second page fetched for that id yields the
 * listing. OnApplicationInfoLoaded turns the listing into content, gives it to the ads manager and
 * writes it to the cache. The steps share no object: what links one run to the next is the cache
 * file and the time stamp under updateTimePref.
 */
#include "services/HouseAdvert.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"
#include "framework/core/VornDebug.h"
#include "services/AdsManager.h"
#include "services/StorePages.h"

namespace Vorn::ADS {
namespace {

using Engine::Services::HouseAdContent;
using Utility::VornDebug;
using Debug = Utility::VornDebugExtensions;

// A two-way split: a target platform other than Android takes the iOS branch everywhere in this
// file.
bool OnAndroid() { return Utils::GetTargetPlatform() == Engine::PlatformKind::Android; }

// Only a test's own server may be plain http.
bool IsLoopback(std::string_view url) { return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"); }

// A link into one of the configured stores (or their dynamic links), of printable characters.
bool IsStoreLink(std::string_view url) {
    const auto& h = LastPageAd::hosts();
    // The slash added to the two store hosts ends the host name, so a longer host that merely
    // begins with the same letters does not match.
    const bool known = url.starts_with(h.androidStore + "/") || url.starts_with(h.iosStore + "/") ||
                       url.starts_with(h.dynamicLinkPrefix);
    if (!known || url.size() > StorePages::maxUrlBytes) return false;
    // Leaves the bytes 0x21 to 0x7E except the double quote. Spaces, control characters and the
    // bytes of non-ASCII UTF-8 text reject the whole link rather than being stripped.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F || c == '"') return false;
    return true;
}

void Warn(const std::string& text) { Debug::Warning(VornDebug::ADS, text); }

}  // namespace

// One mutable set of hosts for the program, built on the first call. Links are put together from
// it at the time of each step, so a changed host must be set before Init to apply to the whole
// chain.
LastPageAd::Hosts& LastPageAd::hosts() {
    static Hosts h;
    return h;
}

std::string LastPageAd::CachePath() { return Engine::Platform::TemporaryCachePath() + "/" + cacheFileName; }
std::string LastPageAd::FailedPagePath() { return Engine::Platform::TemporaryCachePath() + "/" + failedPageFileName; }

// Needs only constants and the host settings, no listing, file or request, which is why Init can
// give it before anything else has succeeded.
HouseAdContent LastPageAd::DefaultContent() {
    HouseAdContent content;
    content.headline = "Velmora Kids";
    content.adText = "Educational and entertaining games for Kids";
    content.destinationURL = OnAndroid() ? hosts().androidStore + "/store/apps/dev?id=5700313618786177705"
                                         : hosts().iosStore + "/us/developer/id1234500000";
    content.imageURL = "https://www.velmora.example/promo/banner.png";
    content.iconURL = "https://www.velmora.example/promo/icon.png";
    return content;
}

// Without a current manager the content is dropped silently, and nothing here gives it again later
// in the run.
void LastPageAd::Give(const HouseAdContent& content) {
    if (auto manager = AdsManager::current()) manager->SetHouseAdContent(content);
}

// The keys must stay the same as those ParseCache looks up. dump() throws on text that is not
// valid UTF-8, so the caller keeps this call inside its try block.
std::string LastPageAd::ToJson(const HouseAdContent& content) {
    nlohmann::ordered_json record;
    record["headline"] = content.headline;
    record["adText"] = content.adText;
    record["destinationURL"] = content.destinationURL;
    record["imageURL"] = content.imageURL;
    record["iconURL"] = content.iconURL;
    return record.dump();
}

std::optional<HouseAdContent> LastPageAd::ParseCache(std::string_view text) {
    // Checked before parsing, so the work is bounded: 65536 bytes are still parsed, 65537 are not.
    if (text.size() > maxCacheBytes) return std::nullopt;
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
    // on the next line together with valid JSON that is not an object, such as a list.
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    // A missing key and a value of another type both read as an empty string. Without the type
    // test a number under "headline" would make get throw.
    const auto field = [&record](const char* key) {
        auto it = record.find(key);
        return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    HouseAdContent content;
    // Headline and text have separate limits, and an empty one does not reject the record. Only
    // the destination link decides below whether the advert is usable.
    content.headline = StorePages::CleanText(StorePages::DecodeLenient(field("headline")), StorePages::maxNameCharacters);
    content.adText = StorePages::CleanText(StorePages::DecodeLenient(field("adText")), StorePages::maxTextCharacters);
    content.destinationURL = field("destinationURL");
    content.imageURL = StorePages::HttpsLink(field("imageURL"));
    content.iconURL = StorePages::HttpsLink(field("iconURL"));
    // The same checks as a fresh build: a tampered cache must not put another link in the advert.
    if (content.destinationURL.empty() || !IsStoreLink(content.destinationURL)) return std::nullopt;
    return content;
}

// Returns true only once the cached advert has been handed over. A missing file is the normal
// first-run case and is not logged; an unreadable or invalid one is logged and also gives false,
// so callers can go on to their next choice.
bool LastPageAd::TryInitFromCache() {
    const std::string path = CachePath();
    if (!Engine::Platform::FileExists(path)) return false;
    try {
        auto text = Engine::Platform::ReadFile(path);
        // Thrown only to reach the catch below, so that read errors, invalid content and
        // exceptions from the calls themselves are logged in one place.
        if (!text) throw std::runtime_error("cannot read " + path);
        auto content = ParseCache(*text);
        if (!content) throw std::runtime_error("the cached house advert is not valid");
        Give(*content);
        Debug::Log(VornDebug::ADS, "Last Page Ad init from cache");
        return true;
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read Last Page Ad Content from Cache");
        return false;
    }
}

// Hands `done` the page text on success, which may be empty, or none after a failed request.
// Callers therefore need to handle three cases.
void LastPageAd::Fetch(const std::string& url, std::function<void(std::optional<std::string>)> done) {
    Engine::Net::HttpOptions options;
    options.headers = {{"User-Agent", userAgent}};
    options.requireHttps = !IsLoopback(url);
    options.maxBodyBytes = maxPageBytes;
    auto request = Engine::Net::HttpClient::Default().Get(url, options);
    // `done` is moved into the handler because the answer arrives after this function may have
    // returned.
    request->OnComplete([done = std::move(done)](Engine::Net::HttpRequest& r) {
        if (!r.Succeeded()) {
            Warn("Load page error:" + r.Error());
            done(std::nullopt);
            return;
        }
        done(r.Text());
    });
}

// With a stamp from yesterday and a valid cache file, no request is made. With an older stamp and
// a connection, the cache is passed over at first and only serves if a later step fails. A fresh
// stamp without a usable file still goes on to the requests.
void LastPageAd::Init() {
    const bool fresh = !Utils::HasTimePassed(updateTimePref, 2, true);
    const bool offline = Engine::Net::Reachability::Current() == Engine::Net::NetworkReachability::NotReachable;
    if ((fresh || offline) && TryInitFromCache()) return;
    // Given before the checks below, since each of them may return early and would otherwise leave
    // the manager with no house advert from this run.
    Give(DefaultContent());
    const AppStore::ApplicationInfo* own = AppStore::ApplicationInfo::GetCurrent();
    if (!own) {
        Warn("Last Page Ad init failed: AppStore info of current Application not found");
        return;
    }
    if (own->artistId.empty()) {
        Warn("Last Page Ad init failed: Acount ID for current Application not found");
        return;
    }
    const bool android = OnAndroid();
    // The own listing is read from a file: its account id must have its form before a request.
    if (android ? !AppStore::ApplicationInfo::IsDeveloperPath(own->artistId) : !ConstSettings::IsNumericId(own->artistId)) {
        Warn("Last Page Ad init failed: Acount ID for current Application not found");
        return;
    }
    // The language is joined with "&", not "?", so the Android developer path has to bring its own
    // query.
    const std::string url = android ? hosts().androidStore + "/" + own->artistId + "&hl=en"
                                    : hosts().iosStore + "/us/developer/id" + own->artistId;
    // The platform is captured so the page is parsed by the rules of the store it was requested
    // from. A failed request is passed on as none, which leaves the fallback to the next step.
    Fetch(url, [android](std::optional<std::string> page) {
        if (!page) {
            OnMostImportantAppLoaded(std::nullopt);
            return;
        }
        OnMostImportantAppLoaded(android ? StorePages::FindAndroidApp(*page) : StorePages::FindIOSApp(*page));
    });
}

void LastPageAd::OnMostImportantAppLoaded(const std::optional<std::string>& id) {
    const bool android = OnAndroid();
    if (!id || id->empty() || (android ? !ConstSettings::IsPackageId(*id) : !ConstSettings::IsNumericId(*id))) {
        Warn("Last Page Ad init failed: Target Application ID not found");
        // The result can be ignored: if there is no usable cache either, the default from Init
        // stays.
        TryInitFromCache();
        return;
    }
    // For Japanese this gives "ja" in the Android query and "jp" as the country in the iOS lookup
    // path.
    const std::string language = GetLanguageISO2(Engine::Platform::Language(), !android);
    const std::string url = android ? hosts().androidStore + "/store/apps/details?id=" + *id + "&hl=" + language
                                    : hosts().iosLookup + "/" + language + "/lookup?id=" + *id;
    // A copy, because `id` refers to the caller's value, which is gone by the time the page
    // arrives.
    const std::string appId = *id;
    Fetch(url, [android, appId](std::optional<std::string> page) {
        if (!page) {
            OnApplicationInfoLoaded(std::nullopt);
            return;
        }
        if (page->empty()) {
            Engine::Log::Error("Application info loaded empty data");
            return;
        }
        auto info = android ? StorePages::ParseAndroidAppPage(*page) : StorePages::ParseIOSLookup(*page);
        if (android && !info) {
            Warn("Parse wrong Applciation page");
            // Kept for a developer to look at: bounded, in the cache folder.
            Engine::Platform::WriteFile(FailedPagePath(), std::string_view(*page).substr(0, maxFailedPageBytes));
        }
        // On Android the requested id always replaces what the page parser found; on iOS it only
        // fills a gap, so a track id from the lookup is kept.
        if (info && android) info->bundleId = appId;
        if (info && !android && info->trackId.empty()) info->trackId = appId;
        OnApplicationInfoLoaded(info);
    });
}

// Works on the listing and the own application's info without any request. The id is checked again
// because the listing may come from elsewhere than the chain above.
std::optional<HouseAdContent> LastPageAd::BuildContent(const AppStore::ApplicationInfo& target) {
    HouseAdContent content;
    if (OnAndroid()) {
        if (target.bundleId.empty() || !ConstSettings::IsPackageId(target.bundleId)) {
            Warn("Last Page Ad init failed: Target Application bundle ID is empty");
            return std::nullopt;
        }
        // The referrer is a single query value holding its own small query, hence the escapes: %3D
        // is "=" and %26 is "&". Written plainly, the store would read utm_medium and utm_campaign
        // as parameters of its own page.
        content.destinationURL = hosts().androidStore + "/store/apps/details?id=" + target.bundleId +
                                 "&referrer=utm_source%3DVornTargetAd%26utm_medium%3Dvorn_lastpage%26utm_campaign%3D" +
                                 ConstSettings::PercentEncode(Engine::Platform::ApplicationId());
    } else {
        if (target.trackId.empty() || !ConstSettings::IsNumericId(target.trackId)) {
            Warn("Last Page Ad init failed: Target Application iTunes ID is empty");
            return std::nullopt;
        }
        const std::string page = hosts().iosStore + "/us/app/id" + target.trackId;
        // The dynamic link has to name the bundle id, so a listing without a valid one gets the
        // plain store page instead of failing.
        if (target.bundleId.empty() || !ConstSettings::IsPackageId(target.bundleId)) {
            content.destinationURL = page;
        } else {
            const AppStore::ApplicationInfo* own = AppStore::ApplicationInfo::GetCurrent();
            // The track id also becomes part of the host name, between prefix and suffix. The
            // campaign stays empty when the own listing is unknown.
            content.destinationURL = hosts().dynamicLinkPrefix + target.trackId + hosts().dynamicLinkSuffix +
                                     "/?link=" + page + "&ibi=" + target.bundleId + "&isi=" + target.trackId +
                                     "&utm_source=VornTargetAd&utm_medium=vorn_lastpage&utm_campaign=" +
                                     (own ? own->trackId : std::string()) + "&efr=1";
        }
    }
    content.adText = StorePages::ShortDescription(target.description);
    content.headline = target.trackName;
    content.imageURL = StorePages::HttpsLink(target.imageURL());
    content.iconURL = StorePages::HttpsLink(target.artworkUrl100);
    return content;
}

// The stamp is set only after content was built. A failure leaves the old stamp, so an advert that
// was due for renewal is still due at the next Init.
void LastPageAd::OnApplicationInfoLoaded(const std::optional<AppStore::ApplicationInfo>& info) {
    if (!info) {
        Warn("Last Page Ad init failed: Target Application Info not loaded");
        TryInitFromCache();
        return;
    }
    auto content = BuildContent(*info);
    if (!content) {
        TryInitFromCache();
        return;
    }
    Utils::SetCurrentTimeToPref(updateTimePref);
    // Given before the file is written, so a failed write is only logged and does not cost this
    // run its advert.
    Give(*content);
    try {
        if (!Engine::Platform::WriteFile(CachePath(), ToJson(*content))) throw std::runtime_error("cannot write " + CachePath());
    } catch (...) {
        Utils::LogException(std::current_exception(), "Save Last Page Ad Content to cache");
    }
}

std::string LastPageAd::GetLanguageISO2(Engine::SystemLanguage language, bool ios) {
    using L = Engine::SystemLanguage;
    switch (language) {
        case L::Arabic: return ios ? "bh" : "ar";
        case L::Chinese: return ios ? "hk" : "zh";
        case L::Czech: return ios ? "cz" : "cs";
        case L::Danish: return ios ? "dk" : "da";
        case L::Dutch: return "nl";
        case L::Finnish: return "fi";
        case L::French: return "fr";
        case L::German: return "de";
        case L::Greek: return ios ? "gr" : "el";
        case L::Italian: return "it";
        case L::Japanese: return ios ? "jp" : "ja";
        case L::Korean: return ios ? "kr" : "ko";
        case L::Norwegian: return "no";
        case L::Polish: return "pl";
        case L::Portuguese: return "pt";
        case L::Romanian: return "ro";
        case L::Russian: return "ru";
        case L::Spanish: return "es";
        case L::Swedish: return ios ? "se" : "sv";
        case L::Thai: return "th";
        case L::Turkish: return "tr";
        // English and every language without a case end here.
        default: return ios ? "us" : "en";
    }
}

}  // namespace Vorn::ADS
