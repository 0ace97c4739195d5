#pragma once
// The initialized mediation manager: which formats are on and loaded, showing adverts, banner
// views, and every advert event (Events(), delivered on the main thread by AdEventRelay).
// The public calls are the same on every back end and are made on the main thread; a back
// end only decides how an accepted show plays out (Present) and when adverts load.
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/AdEventRelay.h"
#include "engine/services/AdSettings.h"
#include "engine/services/AdTypes.h"
#include "engine/services/BannerView.h"

namespace Engine::Services {

class SimulatedAdvertView;

class MediationManager {
public:
    virtual ~MediationManager();
    MediationManager(const MediationManager&) = delete;
    MediationManager& operator=(const MediationManager&) = delete;

    bool IsEnabled(AdFormat format) const;
    bool IsLoaded(AdFormat format) const;
    // Interstitial or Rewarded: always ends, on a later frame, in exactly one closed or
    // failed-to-show event of that format. A format that is off, not loaded, still inside
    // the interstitial interval, or asked while another advert shows, fails to show.
    // Banner: banners are shown through their BannerView; logged and ignored.
    void Show(AdFormat format);
    // The one banner view of this size (created on first request). Throws
    // std::invalid_argument ("size") for AdSize::None.
    std::shared_ptr<BannerView> GetBannerView(AdSize size);

    void SetAppReturnAdsEnabled(bool enabled);
    bool AppReturnAdsEnabled() const { return appReturnAds_; }
    bool IsTestMode() const { return testMode_; }
    void SetHouseAdContent(const HouseAdContent& content);
    const HouseAdContent& GetHouseAdContent() const { return houseAd_; }
    void OpenDebugger();
    // An operation of this SDK version looked up by its name ("TryOpenDebugger"), for callers
    // that must work with versions lacking it; empty when this manager has no such operation.
    std::function<void()> FindOperation(std::string_view name);
    // Checks the SDK's set-up and logs what it finds (the developer menu offers it).
    void ValidateIntegration();

    AdEvents& Events() { return relay_->Events(); }
    const AdSettings& Settings() const { return *settings_; }

    // The advert panel the engine draws itself (the desktop's simulated adverts); null where
    // the SDK draws its own.
    virtual SimulatedAdvertView* SimulatedView() { return nullptr; }

protected:
    MediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats, bool testMode,
                     std::string networkName);

    // A show was accepted (Relay().Begin succeeded): play it out through Relay(): Open, then
    // Complete for a watched rewarded advert, then Close; or Fail.
    virtual void Present(AdFormat format) = 0;
    virtual void BannerCreated(const std::shared_ptr<BannerView>&) {}
    virtual void DebuggerOpened() {}
    // Whether this SDK version can open its debugger at all.
    virtual bool HasDebugger() const { return true; }
    virtual void IntegrationValidated() {}
    // Every public call, in the form "Show(Rewarded)"; debug mode logs them.
    virtual void Record(const std::string& call);

    AdEventRelay& Relay() { return *relay_; }
    const std::string& NetworkName() const { return networkName_; }
    void SetTestMode(bool on) { testMode_ = on; }
    // The next impression's metadata: depth and revenue counted per manager.
    ImpressionMetadata NextImpression(AdFormat format, double revenue);

private:
    std::shared_ptr<AdSettings> settings_;
    std::shared_ptr<AdEventRelay> relay_;
    int enabledFormats_;
    bool testMode_;
    std::string networkName_;
    bool appReturnAds_ = false;
    HouseAdContent houseAd_;
    std::map<AdSize, std::shared_ptr<BannerView>> banners_;
    int impressions_ = 0;
    double lifetimeRevenue_ = 0.0;
};

}  // namespace Engine::Services
