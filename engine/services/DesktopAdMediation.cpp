/*
 * Simulates adverts with timers instead of a network. Build creates the manager and calls Start,
 * which schedules the first interstitial and rewarded loads. ScheduleLoad, Present and
 * BannerCreated each record work and then call EnsureTicking, which keeps one frame callback alive
 * for as long as Tick reports work left. Tick hands finished loads to the relay or the banner and
 * ends an open advert through Finish, which schedules that format's next load.
 */
#include "engine/services/DesktopAdMediation.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

namespace {

int Index(AdFormat format) { return static_cast<int>(format); }

}  // namespace

DesktopMediationManager::DesktopMediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats)
    : MediationManager(std::move(settings), enabledFormats, /*testMode=*/true, "Simulated") {}

void DesktopMediationManager::Start() {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        if (IsEnabled(format)) ScheduleLoad(format);
}

void DesktopMediationManager::Present(AdFormat format) {
    const double now = RealSeconds();
    // Opened at 100.0, a rewarded advert gets 105.0 and an interstitial 100.0. Tick checks the
    // remaining time for rewarded adverts only, so an interstitial stays up until its close is
    // pressed.
    view_.Show(format, format == AdFormat::Rewarded ? now + kRewardedSeconds : now);
    Log::Info("Ads: showing a simulated " + std::string(FormatName(format)) + " advert");
    Relay().Open(NextImpression(format, 0.0));
    EnsureTicking();
}

void DesktopMediationManager::BannerCreated(const std::shared_ptr<BannerView>& banner) {
    // The panel gets the banner even when the format is off; only the timed load is skipped.
    view_.banners_.push_back(banner);
    if (!IsEnabled(AdFormat::Banner)) return;  // a banner of a format that is off never loads
    pendingBanners_.push_back({banner, RealSeconds() + kLoadSeconds});
    EnsureTicking();
}

void DesktopMediationManager::DebuggerOpened() {
    std::string state = "Ads debugger (simulated adverts):";
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        state += " ";
        state += FormatName(format);
        state += IsEnabled(format) ? (IsLoaded(format) ? " loaded;" : " enabled;") : " off;";
    }
    Log::Info(state);
}

void DesktopMediationManager::IntegrationValidated() {
    Log::Info("Ads: simulated adverts need no SDK integration on this platform; nothing to validate");
}

void DesktopMediationManager::ScheduleLoad(AdFormat format) {
    // This flag, not the due time, says whether a load is pending. A second call before the load
    // is due moves it back to a full second from now.
    loadPending_[Index(format)] = true;
    loadDue_[Index(format)] = RealSeconds() + kLoadSeconds;
    EnsureTicking();
}

void DesktopMediationManager::EnsureTicking() {
    // One callback serves all the timers, so a second request while it runs adds nothing.
    if (ticking_) return;
    ticking_ = true;
    RepeatEachFrame(weak_from_this(), [this] {
        ticking_ = Tick();
        return ticking_;
    });
}

bool DesktopMediationManager::Tick() {
    const double now = RealSeconds();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (loadPending_[Index(format)] && now >= loadDue_[Index(format)]) {
            loadPending_[Index(format)] = false;
            Relay().Loaded(format);
        }
    }
    // The list holds weak pointers: a banner the game has released by its due time just leaves the
    // list.
    std::erase_if(pendingBanners_, [now](const PendingBanner& pending) {
        if (now < pending.due) return false;
        if (auto banner = pending.banner.lock()) banner->MarkLoaded();
        return true;
    });
    if (view_.IsVisible()) {
        if (view_.Format() == AdFormat::Rewarded && view_.RemainingSeconds() <= 0.0) {
            Relay().Complete();
            Finish();
        } else if (view_.ClosePressed()) {
            Finish();
        }
    }
    // Read after Finish, whose ScheduleLoad has just set a pending flag. EnsureTicking did nothing
    // there because ticking_ was still true, so this result is what keeps the callback going until
    // the next load.
    return view_.IsVisible() || loadPending_[Index(AdFormat::Interstitial)] ||
           loadPending_[Index(AdFormat::Rewarded)] || !pendingBanners_.empty();
}

void DesktopMediationManager::Finish() {
    const AdFormat format = view_.Format();
    Relay().Close();
    view_.Hide();
    ScheduleLoad(format);
}

DesktopAdMediation::PresetBuilder::PresetBuilder(const AdPreset& preset, std::shared_ptr<AdSettings> settings)
    : AdManagerBuilder(preset), settings_(std::move(settings)) {}

AdInitResult DesktopAdMediation::PresetBuilder::Build() {
    auto manager = std::make_shared<DesktopMediationManager>(settings_, EnabledFormats());
    // Start comes after make_shared because EnsureTicking uses weak_from_this, which would be
    // empty inside the constructor.
    manager->Start();
    // Nothing to wait for; the listeners still hear it on a later frame.
    FinishInitialization();
    Log::Info("Ads: simulated adverts initialized (no network is contacted on this platform)");
    return {manager, {}};
}

DesktopAdMediation::DesktopAdMediation(const AdPreset& preset)
    : settings_(std::make_shared<AdSettings>(preset)), builder_(preset, settings_) {}

}  // namespace Engine::Services
