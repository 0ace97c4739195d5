#include "services/Register.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/ConstSettings.h"
#include "framework/scenes/SceneLoader.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBackend.h"
#include "services/ApplicationInfo.h"
#include "services/BannerLifecycle.h"
#include "services/BannerListener.h"
#include "services/InterstitialAdsOffer.h"

namespace Vorn {

void RegisterServices(Engine::TypeRegistry& registry) {
    ConstSettings::SetOwnListingSource([]() -> std::optional<ConstSettings::OwnListing> {
        const AppStore::ApplicationInfo* info = AppStore::ApplicationInfo::GetCurrent();
        if (!info) return std::nullopt;
        return ConstSettings::OwnListing{info->bundleId, info->trackId};
    });

    // Adverts between scenes are a phone's; on the desktop the transition goes straight on.
    SceneLoader::advertising.showInterstitial = [] {
        if (AdsManager::IsAdsEnabled()) AdsManager::ShowInterstitial();
    };
    SceneLoader::advertising.setBannerPosition = [](Engine::Services::BannerPosition position) {
        AdsManager::SetBannerPosition(position);
    };
    SceneLoader::advertising.showBanner = [] { AdsManager::ShowSmallBanner(); };
    SceneLoader::advertising.hideBanner = [] { AdsManager::HideSmallBanner(); };

    registry.Component<ADS::BannerAdObject>("BannerAdObject").Base("Behaviour");
    registry.Component<ADS::BannerListener>("BannerListener").Base("Behaviour");
    registry.Component<ADS::BannerPannelCollider>("BannerPannelCollider")
        .Base("BannerListener")
        .Field("margin", &ADS::BannerPannelCollider::margin, 0.2f);
    SceneManagement::SceneLoaderBase::InitializeSceneOffer<SceneManagement::InterstitialAdsOffer>(registry);

    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "AdsManager.StaticAwake", &AdsManager::StaticAwake);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "SmallBannerLifecycle.StaticAwake",
                         &ADS::SmallBannerLifecycle::StaticAwake);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "AnalyticsBackend.Subscribe",
                         &AnalyticsLog::AnalyticsBackend::Subscribe);
}

}  // namespace Vorn
