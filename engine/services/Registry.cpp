/*
 * Gives the program one current implementation of each service and lets a caller swap it. Every
 * getter and setter goes to that service's slot, which builds the desktop implementation on
 * demand. Setters return the implementation they replaced, so a test can install a fake and later
 * hand the old one back. Each slot has its own mutex, so replacing one service doesn't block
 * access to another.
 */
#include "engine/services/Registry.h"

#include <mutex>

#include "engine/services/DesktopAdMediation.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopRemoteConfig.h"

namespace Engine::Services {

namespace {

// One slot per service: the current implementation, the desktop one until replaced.
template <class Interface, class Desktop>
class Slot {
public:
    // The lock covers the lookup, not the use of the result. The reference stays valid only while
    // the slot or someone else owns the object, so after a Set the caller should keep the returned
    // pointer until no one uses the old service.
    Interface& Get() {
        std::lock_guard lock(mutex_);
        // Built on first use, so a service replaced before anyone asks for it never creates its
        // desktop version. The constructor runs under this non-recursive mutex and must not ask
        // for the same service.
        if (!current_) current_ = std::make_shared<Desktop>();
        return *current_;
    }
    std::shared_ptr<Interface> Set(std::shared_ptr<Interface> next) {
        std::lock_guard lock(mutex_);
        // Null if the service was never requested or set. Handing that null back to Set is valid
        // and selects the desktop implementation.
        auto previous = std::move(current_);
        // Null builds a new desktop object at once; it doesn't bring back an earlier one, whose
        // state lives on only in the pointer returned when it was replaced.
        current_ = next ? std::move(next) : std::make_shared<Desktop>();
        return previous;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<Interface> current_;
};

// Never destroyed: worker threads may still reach a service while the process exits.
Slot<IAdMediation, DesktopAdMediation>& AdsSlot() { static auto* slot = new Slot<IAdMediation, DesktopAdMediation>(); return *slot; }
// Each function-local static is initialised once, even when several threads make the first call
// together.
Slot<IAnalytics, DesktopAnalytics>& AnalyticsSlot() { static auto* slot = new Slot<IAnalytics, DesktopAnalytics>(); return *slot; }
Slot<IRemoteConfig, DesktopRemoteConfig>& ConfigSlot() { static auto* slot = new Slot<IRemoteConfig, DesktopRemoteConfig>(); return *slot; }
Slot<IRemoteSettings, DesktopRemoteSettings>& SettingsSlot() { static auto* slot = new Slot<IRemoteSettings, DesktopRemoteSettings>(); return *slot; }
Slot<IStore, DesktopStore>& StoreSlot() { static auto* slot = new Slot<IStore, DesktopStore>(); return *slot; }
Slot<ISocial, DesktopSocial>& SocialSlot() { static auto* slot = new Slot<ISocial, DesktopSocial>(); return *slot; }

}  // namespace

IAdMediation& Registry::Ads() { return AdsSlot().Get(); }
IAnalytics& Registry::Analytics() { return AnalyticsSlot().Get(); }
IRemoteConfig& Registry::RemoteConfig() { return ConfigSlot().Get(); }
IRemoteSettings& Registry::RemoteSettings() { return SettingsSlot().Get(); }
IStore& Registry::Store() { return StoreSlot().Get(); }
ISocial& Registry::Social() { return SocialSlot().Get(); }

// The setters take shared ownership, so a test can keep its own pointer to a fake and still
// inspect it after putting the previous service back.
std::shared_ptr<IAdMediation> Registry::SetAds(std::shared_ptr<IAdMediation> ads) { return AdsSlot().Set(std::move(ads)); }
std::shared_ptr<IAnalytics> Registry::SetAnalytics(std::shared_ptr<IAnalytics> analytics) {
    return AnalyticsSlot().Set(std::move(analytics));
}
std::shared_ptr<IRemoteConfig> Registry::SetRemoteConfig(std::shared_ptr<IRemoteConfig> config) {
    return ConfigSlot().Set(std::move(config));
}
std::shared_ptr<IRemoteSettings> Registry::SetRemoteSettings(std::shared_ptr<IRemoteSettings> settings) {
    return SettingsSlot().Set(std::move(settings));
}
std::shared_ptr<IStore> Registry::SetStore(std::shared_ptr<IStore> store) { return StoreSlot().Set(std::move(store)); }
std::shared_ptr<ISocial> Registry::SetSocial(std::shared_ptr<ISocial> social) { return SocialSlot().Set(std::move(social)); }

}  // namespace Engine::Services
