#pragma once
// The application's own store listing, as far as the store links need it: its bundle id and
// the store's numeric application id. Read once and kept for the process: from
// "AppStoreInfo.json" in the temporary-cache folder when that exists and parses, otherwise
// from the built-in text resource of the running platform ("AndroidAppStoreInfo" on Android,
// "iOSAppStoreInfo" on iOS; none elsewhere). A source that cannot be read or parsed is
// logged and the next one is tried; with none the result is null, and the next call tries
// again. Main thread only.
#include <functional>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace Vorn::AppStore {

struct ApplicationInfo {
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";

    // The field names are the store lookup service's.
    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;   // digits, as text
    std::string artistId;  // the developer account: digits, or on Android a "store/apps/dev" path
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    const std::string& name() const { return trackName; }
    // The first screenshot, or empty.
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? std::string() : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& accountId() const { return artistId; }

    // "store/apps/dev" followed by "?id=<digits>" or "/" and a developer name of letters,
    // digits, "+", "-", "_" or "." (at most 200 bytes): the only forms a request may take.
    static bool IsDeveloperPath(std::string_view path);

    // The kept listing, or null.
    static const ApplicationInfo* GetCurrent();
    // Forgets the kept listing (and any running refresh), so the next GetCurrent reads the
    // sources again.
    static void ResetCurrent();

    // Refreshes the own listing from the store page (Android) or the store's lookup by bundle
    // id (iOS), in English, at most every two days unless `force`d. Without a refresh due the
    // callback runs at once with GetCurrent(); while one runs, callbacks join it and run with
    // its result (null when it failed). A new listing is kept and, outside the editor, stamped
    // and written to "AppStoreInfo.json". True while a refresh is running after the call.
    using UpdateCallback = std::function<void(const ApplicationInfo*)>;
    static bool UpdateCurrent(UpdateCallback callback, bool force = false);
    // Its JSON form, the fields in declaration order (the cache file).
    std::string ToJson() const;
    // A listing from its JSON form ({"bundleId": "...", "trackId": 123, ...}); throws
    // std::invalid_argument for text that is no such object. Ids that do not have their form
    // are left empty, texts are bounded.
    static ApplicationInfo Parse(std::string_view json);
};

}  // namespace Vorn::AppStore
