/*
 * Keeps one store listing for the process and renews it from the store. GetCurrent fills the kept
 * value from local sources, while UpdateCurrent fetches a page and passes the parsed result to
 * OnCurrentInfoUpdated, which stores it, writes the cache file and runs the waiting callbacks.
 * Kept() and Running() hold the shared state: the listing, and a callback queue whose presence
 * marks a refresh in progress. ToJson writes what Parse reads back, so the two must agree on the
 * field names.
 */
#include "engine/core/JsonParse.h"
#include "services/ApplicationInfo.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/Utils.h"
#include "services/HouseAdvert.h"
#include "services/StorePages.h"

namespace Vorn::AppStore {
namespace {

// GetCurrent and the refresh callbacks hand out pointers into this object. A refresh overwrites
// the listing in place and ResetCurrent destroys it, so a pointer must not be kept across either.
std::optional<ApplicationInfo>& Kept() {
    static std::optional<ApplicationInfo> kept;
    return kept;
}

// The callbacks of the refresh that is running; none when no refresh runs.
std::optional<std::vector<ApplicationInfo::UpdateCallback>>& Running() {
    static std::optional<std::vector<ApplicationInfo::UpdateCallback>> running;
    return running;
}

std::string CachePath() { return Engine::Platform::TemporaryCachePath() + "/AppStoreInfo.json"; }

// Ends a refresh, successful or not. Without info the kept listing stays as it was and no time
// stamp is written, so a failure does not start a new two-day wait.
void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& info) {
    if (info) {
        Kept() = info;
        if (Engine::Platform::Kind() != Engine::PlatformKind::Editor) {
            // The stamp comes before the write, so a refresh counts as done even when the cache
            // file cannot be written; the listing then lives in memory only.
            Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
            try {
                if (!Engine::Platform::WriteFile(CachePath(), info->ToJson()))
                    throw std::runtime_error("cannot write " + CachePath());
            } catch (...) {
                Utils::LogException(std::current_exception(), "Save Curren Application info to cache");
            }
        }
    }
    auto callbacks = std::move(Running()).value_or(std::vector<ApplicationInfo::UpdateCallback>{});
    // Moving the vector out leaves the optional engaged, so without this reset Running() would
    // still report a refresh. It must happen before the callbacks run: one that calls
    // UpdateCurrent then starts afresh instead of joining a queue nobody will empty.
    Running().reset();
    // Points at the kept copy, not at the parameter, so the pointer can outlive this call. On
    // failure it is null even if an older listing is still kept.
    const ApplicationInfo* result = info ? &*Kept() : nullptr;
    for (auto& callback : callbacks)
        if (callback) callback(result);
}

std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    // An id may be stored as a number: 123 becomes "123". Negative numbers, fractions, booleans,
    // arrays and objects end in the exception below.
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    throw std::invalid_argument(std::string("the field '") + key + "' is neither text nor a whole number");
}

std::optional<ApplicationInfo> FromCache() {
    const std::string file = CachePath();
    if (!Engine::Platform::FileExists(file)) return std::nullopt;
    try {
        auto text = Engine::Platform::ReadFile(file);
        if (!text) throw std::runtime_error("cannot read " + file);
        return ApplicationInfo::Parse(*text);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read AppStore Info from Cache");
        return std::nullopt;
    }
}

std::optional<ApplicationInfo> FromResources() {
    const char* path = nullptr;
    switch (Engine::Platform::Kind()) {
        case Engine::PlatformKind::Android: path = "AndroidAppStoreInfo"; break;
        case Engine::PlatformKind::IOS: path = "iOSAppStoreInfo"; break;
        default: return std::nullopt;
    }
    std::string why;
    std::vector<Engine::DataError> errors;
    auto object = Engine::Resources::LoadMatching(
        path, [](const Engine::Object* o) { return dynamic_cast<const Engine::TextAsset*>(o) != nullptr; },
        std::type_index(typeid(Engine::TextAsset)), why, errors);
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(object);
    // A missing or empty asset simply counts as no source, so Parse is not tried on it.
    if (!text || text->Text().empty()) return std::nullopt;
    try {
        return ApplicationInfo::Parse(text->Text());
    } catch (...) {
        Utils::LogException(std::current_exception(), "Read AppStore Info from Resources");
        return std::nullopt;
    }
}

}  // namespace

// A text field of the wrong type throws in TextOf and rejects the whole listing, while an id that
// is text of the wrong form is merely emptied. Absent and null fields read as empty.
ApplicationInfo ApplicationInfo::Parse(std::string_view json) {
    std::string why;
    const auto parsed = Engine::ParseJsonText(json, why);
    if (!parsed || !parsed->is_object())
        throw std::invalid_argument("the store listing is not a JSON object" + (parsed ? std::string() : " (" + why + ")"));
    const nlohmann::json& document = *parsed;
    ApplicationInfo info;
    info.bundleId = TextOf(document, "bundleId");
    info.trackId = TextOf(document, "trackId");
    // Only the forms the store links and requests accept.
    if (!info.bundleId.empty() && !ConstSettings::IsPackageId(info.bundleId)) info.bundleId.clear();
    if (!info.trackId.empty() && !ConstSettings::IsNumericId(info.trackId)) info.trackId.clear();
    const std::string artist = TextOf(document, "artistId");
    if (ConstSettings::IsNumericId(artist) || IsDeveloperPath(artist)) info.artistId = artist;
    info.trackName = TextOf(document, "trackName").substr(0, 400);
    info.description = TextOf(document, "description").substr(0, 8000);
    info.version = TextOf(document, "version").substr(0, 40);
    info.artworkUrl100 = TextOf(document, "artworkUrl100").substr(0, 2048);
    if (auto shots = document.find("ipadScreenshotUrls"); shots != document.end() && shots->is_array())
        for (const auto& shot : *shots)
            if (shot.is_string() && info.ipadScreenshotUrls.size() < 10)
                info.ipadScreenshotUrls.push_back(shot.get<std::string>().substr(0, 2048));
    // Anything but a JSON boolean, such as the text "true", leaves the default false.
    if (auto off = document.find("updateDisabled"); off != document.end() && off->is_boolean()) info.updateDisabled = off->get<bool>();
    return info;
}

// What follows the prefix decides. "store/apps/dev?id=123" leaves "?id=123", and "123" is checked
// as a numeric id; "store/apps/developer" leaves "eloper", which starts with neither form and is
// refused. A lone "/" without a name is refused too.
bool ApplicationInfo::IsDeveloperPath(std::string_view path) {
    if (!path.starts_with(androidAccountIdPrefix) || path.size() > 200) return false;
    std::string_view rest = path.substr(std::string_view(androidAccountIdPrefix).size());
    if (rest.starts_with("?id=")) return ConstSettings::IsNumericId(rest.substr(4));
    if (!rest.starts_with("/") || rest.size() < 2) return false;
    for (char c : rest.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '_' && c != '.') return false;
    return true;
}

const ApplicationInfo* ApplicationInfo::GetCurrent() {
    auto& kept = Kept();
    if (!kept) kept = FromCache();
    if (!kept) kept = FromResources();
    return kept ? &*kept : nullptr;
}

void ApplicationInfo::ResetCurrent() {
    Kept().reset();
    // Waiting callbacks are dropped without being called. The fetch itself is not stopped here, so
    // an answer that still arrives goes through OnCurrentInfoUpdated as usual.
    Running().reset();
}

bool ApplicationInfo::UpdateCurrent(UpdateCallback callback, bool force) {
    // Tested before the time check, so even a forced call joins the running refresh and no second
    // fetch is started.
    if (Running()) {
        Running()->push_back(std::move(callback));
        return true;
    }
    if (!force && !Utils::HasTimePassed(updateTimeStampPref, 2, true)) {
        if (callback) callback(GetCurrent());
        return false;
    }
    const bool android = Utils::GetTargetPlatform() == Engine::PlatformKind::Android;
    const bool ios = Utils::GetTargetPlatform() == Engine::PlatformKind::IOS;
    const std::string bundle = Engine::Platform::ApplicationId();
    if ((!android && !ios) || !ConstSettings::IsPackageId(bundle)) {
        // No store of our own to ask (or an identifier no request may carry).
        if (callback) callback(GetCurrent());
        return false;
    }
    // The queue must exist before Fetch is called, because its handler hands the result to
    // whatever is queued at that moment.
    Running().emplace().push_back(std::move(callback));
    const auto& hosts = ADS::LastPageAd::hosts();
    const std::string url = android ? hosts.androidStore + "/store/apps/details?id=" + bundle + "&hl=en"
                                    : hosts.iosLookup + "/en/lookup?bundleId=" + bundle;
    ADS::LastPageAd::Fetch(url, [android, bundle](std::optional<std::string> page) {
        std::optional<ApplicationInfo> info;
        // A missing or empty page leaves info empty, which still goes to OnCurrentInfoUpdated so
        // that the refresh ends and its callbacks run.
        if (page && !page->empty()) info = android ? ADS::StorePages::ParseAndroidAppPage(*page) : ADS::StorePages::ParseIOSLookup(*page);
        // The id that was asked for replaces whatever the parser found, so the kept listing
        // carries the application's own id.
        if (info) info->bundleId = bundle;
        OnCurrentInfoUpdated(info);
    });
    // Read from the queue rather than assumed: if the handler has already run inside Fetch, the
    // queue is gone and the result is false.
    return Running().has_value();
}

// The ordered JSON type keeps the order of insertion; the plain one would sort the keys by name.
std::string ApplicationInfo::ToJson() const {
    nlohmann::ordered_json out;
    out["artworkUrl100"] = artworkUrl100;
    out["ipadScreenshotUrls"] = ipadScreenshotUrls;
    out["trackName"] = trackName;
    out["description"] = description;
    out["trackId"] = trackId;
    out["artistId"] = artistId;
    out["version"] = version;
    out["bundleId"] = bundleId;
    out["updateDisabled"] = updateDisabled;
    return out.dump();
}

}  // namespace Vorn::AppStore
