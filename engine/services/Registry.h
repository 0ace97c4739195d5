#pragma once
// The service implementations in use. Each starts as the desktop one, created on first use;
// tests put fakes in (Testing::ServiceFakes does it for all of them and puts the previous
// ones back). Native plugins have their own registry (NativePlugins).
//
// Read the services from any thread; swap them only on the main thread while nothing else
// uses them (between frames), since callers hold plain references.
#include <memory>

#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RemoteSettings.h"
#include "engine/services/Social.h"
#include "engine/services/Store.h"

namespace Engine::Services {

class Registry {
public:
    static IAdMediation& Ads();
    static IAnalytics& Analytics();
    // The default remote config instance.
    static IRemoteConfig& RemoteConfig();
    static IRemoteSettings& RemoteSettings();
    static IStore& Store();
    static ISocial& Social();

    // Each returns the implementation it replaced; null puts a fresh desktop one in.
    static std::shared_ptr<IAdMediation> SetAds(std::shared_ptr<IAdMediation> ads);
    static std::shared_ptr<IAnalytics> SetAnalytics(std::shared_ptr<IAnalytics> analytics);
    static std::shared_ptr<IRemoteConfig> SetRemoteConfig(std::shared_ptr<IRemoteConfig> config);
    static std::shared_ptr<IRemoteSettings> SetRemoteSettings(std::shared_ptr<IRemoteSettings> settings);
    static std::shared_ptr<IStore> SetStore(std::shared_ptr<IStore> store);
    static std::shared_ptr<ISocial> SetSocial(std::shared_ptr<ISocial> social);
};

}  // namespace Engine::Services
