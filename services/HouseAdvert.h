#pragma once
// The house advert: when no paid advert fills, the mediation SDK shows one of our own other
// apps. LastPageAd reads the developer's page in the platform's store, takes the first app
// listed there, reads that app's listing, builds the advert (headline, text, store link with
// referral parameters, screenshot, icon), hands it to the SDK and keeps it for two days in
// "LastPageAdTargetInfo.json" of the cache folder. Until then, offline, or when anything
// fails, the cached advert is used, else the default one stays.
//
// Every page is outside input (StorePages.h): bodies are bounded, ids are checked before any
// request, link or file name, texts are bounded and image links are https. Store hosts are
// https settings. Main thread only; nothing is retried within a run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Platform.h"
#include "engine/services/AdTypes.h"
#include "services/ApplicationInfo.h"

namespace Vorn::ADS {

class LastPageAd {
public:
    static constexpr const char* cacheFileName = "LastPageAdTargetInfo.json";
    static constexpr const char* updateTimePref = "LastPageAdTaregetUpdaeTime";
    static constexpr const char* failedPageFileName = "LastPageAdContent.data";
    static constexpr const char* userAgent =
        "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
    static constexpr std::uint64_t maxPageBytes = 4u * 1024u * 1024u;
    static constexpr size_t maxCacheBytes = 64u * 1024u;
    static constexpr size_t maxFailedPageBytes = 256u * 1024u;

    // Where the pages come from: https hosts (tests point them at a loopback server).
    struct Hosts {
        std::string androidStore = "https://play.google.com";
        std::string iosStore = "https://apps.apple.com";
        std::string iosLookup = "https://itunes.apple.com";
        std::string dynamicLinkPrefix = "https://velmora";
        std::string dynamicLinkSuffix = ".page.link";
    };
    static Hosts& hosts();

    static void Init();
    static bool TryInitFromCache();
    static Engine::Services::HouseAdContent DefaultContent();

    // Steps of Init, in order; public for the tests of each.
    static void OnMostImportantAppLoaded(const std::optional<std::string>& id);
    static void OnApplicationInfoLoaded(const std::optional<AppStore::ApplicationInfo>& info);
    // The advert of a target listing; none (with its warning) when the listing lacks its id.
    static std::optional<Engine::Services::HouseAdContent> BuildContent(const AppStore::ApplicationInfo& target);

    // The store's language code for a system language (Android) or its country (iOS).
    static std::string GetLanguageISO2(Engine::SystemLanguage language, bool ios);

    static std::string CachePath();
    static std::string FailedPagePath();
    // A cached advert with every link in its form; none for anything else.
    static std::optional<Engine::Services::HouseAdContent> ParseCache(std::string_view text);
    static std::string ToJson(const Engine::Services::HouseAdContent& content);

    // One store page with the browser identification, bounded; none (warned) on failure.
    static void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> done);

private:
    static void Give(const Engine::Services::HouseAdContent& content);
};

}  // namespace Vorn::ADS
