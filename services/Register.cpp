/*
 * Connects the outside services to the engine and the framework in one pass at startup. It
 * installs the advert mediation and the callbacks the scene loader uses for adverts, then
 * describes components and records to the type registry, adds the scene offers and hidden menu
 * entries, and ends with the startup hooks. Most of what is passed on is a callback or a
 * description that is used later, so little service work happens during the call itself.
 */
#include "services/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/DesktopAdMediation.h"
#include "engine/services/Registry.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/scenes/SceneLoader.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBackend.h"
#include "services/ApplicationInfo.h"
#include "services/BannerLifecycle.h"
#include "services/BannerListener.h"
#include "services/GameServices.h"
#include "services/HiddenMenuAdsExtension.h"
#include "services/InAppUpdate.h"
#include "services/InterstitialAdsOffer.h"
#include "services/NativeNotifications.h"
#include "game/scripting/DoableNode.h"
#include "services/RateMeComponents.h"
#include "services/RateMeModule.h"
#include "services/RateMeOffer.h"
#include "services/SimulatedAdvertPanel.h"
#include "services/StoreLinks.h"

namespace Vorn {

void RegisterServices(Engine::TypeRegistry& registry) {
    // The source is a callback, so the current application info is looked up each time the listing
    // is asked for, not once here. While there is none the answer is nullopt, and callers have to
    // cope with that.
    ConstSettings::SetOwnListingSource([]() -> std::optional<ConstSettings::OwnListing> {
        const AppStore::ApplicationInfo* info = AppStore::ApplicationInfo::GetCurrent();
        if (!info) return std::nullopt;
        return ConstSettings::OwnListing{info->bundleId, info->trackId};
    });

    // Unlike the callbacks below, this runs at once: the preset is read and the mediation object
    // is built during registration, so GamePreset must not depend on anything the startup hooks
    // set up.
    Engine::Services::Registry::SetAds(std::make_shared<Engine::Services::DesktopAdMediation>(AdsManager::GamePreset()));
    // Adverts between scenes are a phone's; on the desktop the transition goes straight on.
    SceneLoader::advertising.showInterstitial = [] {
        // The enabled check is made at each transition, so switching adverts on or off takes
        // effect without registering again.
        if (AdsManager::IsAdsEnabled()) AdsManager::ShowInterstitial();
    };
    // The banner callbacks pass straight through to AdsManager; whatever conditions apply to
    // banners have to be kept there.
    SceneLoader::advertising.setBannerPosition = [](Engine::Services::BannerPosition position) {
        AdsManager::SetBannerPosition(position);
    };
    SceneLoader::advertising.showBanner = [] { AdsManager::ShowSmallBanner(); };
    SceneLoader::advertising.hideBanner = [] { AdsManager::HideSmallBanner(); };

    // The quoted type and field names are written out separately from the C++ identifiers.
    // Renaming a class or member in C++ therefore leaves its registered name as it was, and
    // changing a string here changes the name that data must use.
    registry.Component<ADS::SimulatedAdvertPanel>("SimulatedAdvertPanel").Base("Behaviour");
    registry.Component<ADS::BannerAdObject>("BannerAdObject").Base("Behaviour");
    registry.Component<ADS::BannerListener>("BannerListener").Base("Behaviour");
    // Its base is BannerListener, registered just above, not Behaviour directly; the base is given
    // by its registered name, so the two strings have to match.
    registry.Component<ADS::BannerPannelCollider>("BannerPannelCollider")
        .Base("BannerListener")
        .Field("margin", &ADS::BannerPannelCollider::margin, 0.2f);
    registry.Component<OpenPolicyURL>("OpenPolicyURL")
        .Base("PointerClickBase")
        .Field("openTermsOfUse", &OpenPolicyURL::openTermsOfUse, false);
    // Without a value of its own, URL falls back to the developer site, while overrideForIOS
    // starts empty.
    registry.Component<OpenURL>("OpenURL")
        .Base("PointerClickBase")
        .Field("URL", &OpenURL::URL, std::string(OpenURL::developerSite))
        .Field("overrideForIOS", &OpenURL::overrideForIOS, std::string());
    registry.Component<UpdateAppButton>("UpdateAppButton").Base("Behaviour");

    using Notification = NativeNotifications::Builder;
    // A record is plain data without a Base, unlike the components around it. The defaults spell
    // out their types, as in int64_t{0}, because a bare 0 would reach Field as an int and a bare
    // literal as a character array.
    registry.Record<Notification>("NativeNotifications.Builder")
        .Field("id", &Notification::id, -1)
        .Field("title", &Notification::title, std::string())
        .Field("message", &Notification::message, std::string())
        .Field("targetTime", &Notification::targetTime, int64_t{0})
        .Field("repeatRate", &Notification::repeatRate, int64_t{0})
        .Field("intentInfo", &Notification::intentInfo, std::string())
        .Field("sound", &Notification::sound, true)
        .Field("visibleIcon", &Notification::visibleIcon, true)
        .Field("url", &Notification::url, std::string())
        .Field("backgroundName", &Notification::backgroundName, std::string(NativeNotifications::defaultBackgroundName))
        .Field("smallIconName", &Notification::smallIconName, std::string(NativeNotifications::defaultSmallIconName))
        .Field("styleName", &Notification::styleName, std::string(NativeNotifications::defaultStyleName))
        .Field("isCustomNotification", &Notification::isCustomNotification, false);
    registry.Record<LocalizedNotify>("LocalizedNotify")
        .Field("lang", &LocalizedNotify::lang, 10)
        .Field("title", &LocalizedNotify::title, std::string())
        .Field("message", &LocalizedNotify::message, std::string());
    // Only awakeBuild is given a default here; info and localizedText are registered without one.
    registry.Component<NotificationBuilder>("NotificationBuilder")
        .Base("Behaviour")
        .Field("awakeBuild", &NotificationBuilder::awakeBuild, true)
        .Field("info", &NotificationBuilder::info)
        .Field("localizedText", &NotificationBuilder::localizedText);

    registry.Component<RateMePlugin::PanelScript>("PanelScript").Base("Behaviour").Field("order", &RateMePlugin::PanelScript::order, 0);
    registry.Component<RateMePlugin::TextScript>("TextScript").Base("Behaviour");
    registry.Component<RateMePlugin::StarScript>("StarScript").Base("Behaviour").Field("positive", &RateMePlugin::StarScript::positive, false);
    registry.Component<RateMePlugin::RateButtonScript>("RateButtonScript")
        .Base("Behaviour")
        .Field("ignoreStars", &RateMePlugin::RateButtonScript::ignoreStars, false)
        .Field("animator", &RateMePlugin::RateButtonScript::animator);
    registry.Component<RateMePlugin::CloseButton>("CloseButton").Base("Behaviour");
    registry.Component<RateMePlugin::StarsBlockRateMe>("StarsBlockRateMe")
        .Base("Behaviour")
        .Field("_scaleEffectNode", &RateMePlugin::StarsBlockRateMe::_scaleEffectNode)
        .Field("_isActive", &RateMePlugin::StarsBlockRateMe::_isActive, true);
    // RateMeOffer supplies just the scene names and the starting time; the checks and the dialog
    // handling are inherited from RataMeBaseOffer. The components registered just above are the
    // parts of the dialog it opens.
    SceneManagement::SceneLoaderBase::InitializeSceneOffer<RateMeOffer>(registry);
    ADS::HiddenMenuAdsExtension::Register(registry);
    // Besides the type this exposes a method under a text name, so renaming the C++ function alone
    // keeps that name valid.
    registry.Component<RewardedVideo>("RewardedVideo").Base("Behaviour").Method("RewardedVideoShow", &RewardedVideo::RewardedVideoShow);
    Utility::HiddenMenuExtensions::AddBuildInfo(registry, "RateMePlugin.RateMeModule", "AddRateMeInfoToHiddenMenu", 0,
                                       &RateMePlugin::RateMeModule::AddRateMeInfoToHiddenMenu);

    NativeNotifications::RegisterHiddenMenu(registry);

    SceneManagement::SceneLoaderBase::InitializeSceneOffer<SceneManagement::InterstitialAdsOffer>(registry);

    // Hooks are only recorded here and run when the engine reaches their phase. InAppUpdate.Init
    // is tied to the phase before the scene load, while the advert, banner and analytics hooks
    // belong to the one after it.
    registry.StartupHook(Engine::StartupPhase::BeforeSceneLoad, "InAppUpdate.Init", &Services::InAppUpdate::Init);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "AdsManager.StaticAwake", &AdsManager::StaticAwake);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "SmallBannerLifecycle.StaticAwake",
                         &ADS::SmallBannerLifecycle::StaticAwake);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "AnalyticsBackend.Subscribe",
                         &AnalyticsLog::AnalyticsBackend::Subscribe);
}

}  // namespace Vorn
