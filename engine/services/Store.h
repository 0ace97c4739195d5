#pragma once
// The app store: the game's page (or another app's) and plain links. Ids come from outside
// data (listings), so they are checked against the platform's form before they become a link:
// iOS ids are digits; every other platform takes package names of letters, digits, '.' and '_'.
// A refused id is logged and opens nothing. Main thread.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Platform.h"

namespace Engine::Services {

class IStore {
public:
    virtual ~IStore() = default;
    // False when the id is refused or the link could not be opened.
    virtual bool OpenStorePage(std::string_view appId) = 0;
    virtual bool OpenLink(std::string_view url) = 0;
};

// The store link for the id on that platform: itms-apps (iOS), market (Android), https
// elsewhere; nothing when the id is not of the platform's form (or longer than 255).
std::optional<std::string> StorePageUrl(PlatformKind platform, std::string_view appId);

// Opens links through Platform::OpenURL, which takes only https, market and itms-apps.
class DesktopStore final : public IStore {
public:
    bool OpenStorePage(std::string_view appId) override;
    bool OpenLink(std::string_view url) override;
};

}  // namespace Engine::Services
