#pragma once
// The application's own store listing, as far as the store links need it: its bundle id and
// the store's numeric application id. Read once and kept for the process: from
// "AppStoreInfo.json" in the temporary-cache folder when that exists and parses, otherwise
// from the built-in text resource of the running platform ("AndroidAppStoreInfo" on Android,
// "iOSAppStoreInfo" on iOS; none elsewhere). A source that cannot be read or parsed is
// logged and the next one is tried; with none the result is null, and the next call tries
// again. Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::AppStore {

struct ApplicationInfo {
    std::string bundleId;
    std::string trackId;  // digits, as text

    // The kept listing, or null.
    static const ApplicationInfo* GetCurrent();
    // Forgets the kept listing, so the next GetCurrent reads the sources again.
    static void ResetCurrent();
    // A listing from its JSON form ({"bundleId": "...", "trackId": 123}); throws
    // std::invalid_argument for text that is no such object.
    static ApplicationInfo Parse(std::string_view json);
};

}  // namespace Vorn::AppStore
