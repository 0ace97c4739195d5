/*
 * Puts every show request through the same checks before the back end sees it, and reports
 * refusals through the relay that also carries the advert events. Only an accepted show reaches
 * Present, which then has to drive the relay to a close or a failure. Banner views share that
 * relay, and the impression counters span all formats.
 */
#include "engine/services/MediationManager.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine::Services {

MediationManager::MediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats, bool testMode,
                                   std::string networkName)
    : settings_(std::move(settings)),
      relay_(std::make_shared<AdEventRelay>()),
      enabledFormats_(enabledFormats),
      testMode_(testMode),
      networkName_(std::move(networkName)) {}

MediationManager::~MediationManager() = default;

// enabledFormats_ is a bit mask with a flag per format, so several formats can be on at once.
bool MediationManager::IsEnabled(AdFormat format) const { return (enabledFormats_ & FormatFlag(format)) != 0; }

bool MediationManager::IsLoaded(AdFormat format) const { return relay_->IsLoaded(format); }

// The checks run in order and the first that fails gives the reason: a format that is both
// disabled and not loaded is refused as not enabled.
void MediationManager::Show(AdFormat format) {
    Record("Show(" + std::string(FormatName(format)) + ")");
    if (format == AdFormat::Banner) {
        Log::Warning("Ads: banners are shown through their banner view (GetBannerView), not Show");
        return;
    }
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded)
        throw std::invalid_argument("format: not Banner, Interstitial or Rewarded");
    if (!IsEnabled(format)) return relay_->Refuse(format, std::string(FormatName(format)) + " adverts are not enabled");
    if (!IsLoaded(format)) return relay_->Refuse(format, "No advert is loaded");
    if (format == AdFormat::Interstitial && !settings_->InterstitialIntervalPassed())
        return relay_->Refuse(format, "The interstitial interval has not passed yet");
    // Begin comes after the other checks, so a show they refuse never claims the relay. Once it
    // succeeds, the show has to be ended through Present.
    if (!relay_->Begin(format)) return relay_->Refuse(format, "Another advert is showing");
    // Restarted only for an accepted show, so refused requests don't lengthen the wait.
    if (format == AdFormat::Interstitial) settings_->RestartInterstitialInterval();
    Present(format);
}

std::shared_ptr<BannerView> MediationManager::GetBannerView(AdSize size) {
    Record("GetBannerView(" + std::to_string(static_cast<int>(size)) + ")");
    // Compared as numbers, so the banner sizes must stay contiguous from Banner to MediumRectangle
    // in the enum. Checking before the map lookup keeps a bad size from leaving a null entry
    // behind.
    if (static_cast<int>(size) < static_cast<int>(AdSize::Banner) ||
        static_cast<int>(size) > static_cast<int>(AdSize::MediumRectangle))
        throw std::invalid_argument("size: a banner view needs one of the banner sizes");
    // Indexing inserts a null pointer on the first request, which the next test fills; later
    // requests for that size return the same view and don't call BannerCreated again.
    auto& banner = banners_[size];
    if (!banner) {
        banner = std::make_shared<BannerView>(size, relay_, networkName_);
        BannerCreated(banner);
    }
    return banner;
}

void MediationManager::SetAppReturnAdsEnabled(bool enabled) {
    Record(std::string("SetAppReturnAdsEnabled(") + (enabled ? "true" : "false") + ")");
    appReturnAds_ = enabled;
}

void MediationManager::SetHouseAdContent(const HouseAdContent& content) {
    Record("SetHouseAdContent(" + content.headline + ")");
    houseAd_ = content;
}

void MediationManager::OpenDebugger() {
    Record("OpenDebugger()");
    DebuggerOpened();
}

std::function<void()> MediationManager::FindOperation(std::string_view name) {
    // The returned function captures this manager by raw pointer, so it must not be called after
    // the manager is destroyed.
    if (name == "TryOpenDebugger" && HasDebugger()) return [this] { OpenDebugger(); };
    return {};
}

void MediationManager::ValidateIntegration() {
    Record("ValidateIntegration()");
    IntegrationValidated();
}

void MediationManager::Record(const std::string& call) {
    if (settings_->DebugMode()) Log::Info("Ads: " + call);
}

// Each call counts one impression, whatever its format. After revenues of 0.5 and 0.25, the
// second, a rewarded advert on network "Net", has depth 2, lifetime revenue 0.75 and creative id
// "Net-Rewarded-2". The depth line must stay ahead of the id, as it advances the counter the id
// uses.
ImpressionMetadata MediationManager::NextImpression(AdFormat format, double revenue) {
    lifetimeRevenue_ += revenue;
    ImpressionMetadata metadata;
    metadata.format = format;
    metadata.networkName = networkName_;
    metadata.impressionDepth = ++impressions_;
    metadata.creativeId = networkName_ + "-" + std::string(FormatName(format)) + "-" + std::to_string(impressions_);
    metadata.lifetimeRevenue = lifetimeRevenue_;
    return metadata;
}

}  // namespace Engine::Services
