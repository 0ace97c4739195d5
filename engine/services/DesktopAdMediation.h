#pragma once
// Adverts on the desktop: nothing is fetched from any network. Interstitial and rewarded
// adverts "load" 1 s of real time after start and after each show; a show makes the
// SimulatedAdvertView visible. Closing the panel closes the advert; a rewarded advert left
// open for 5 s of real time counts as watched: completed, then closed, and the panel hides.
// Banners load 1 s after their view is first asked for. Timers run from the frame loop's
// drain of MainThreadQueue, so no call is needed each frame.
#include <memory>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/SimulatedAdvertView.h"

namespace Engine::Services {

class DesktopMediationManager final : public MediationManager,
                                      public std::enable_shared_from_this<DesktopMediationManager> {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kRewardedSeconds = 5.0;

    DesktopMediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats);
    // Starts the first loads; called once by the builder.
    void Start();

    SimulatedAdvertView* SimulatedView() override { return &view_; }

private:
    void Present(AdFormat format) override;
    void BannerCreated(const std::shared_ptr<BannerView>& banner) override;
    void DebuggerOpened() override;
    void IntegrationValidated() override;

    void ScheduleLoad(AdFormat format);
    void EnsureTicking();
    bool Tick();  // true while timed work is left
    void Finish();

    struct PendingBanner {
        std::weak_ptr<BannerView> banner;
        double due;
    };

    SimulatedAdvertView view_;
    double loadDue_[3] = {0.0, 0.0, 0.0};  // 0: no load pending
    bool loadPending_[3] = {false, false, false};
    std::vector<PendingBanner> pendingBanners_;
    bool ticking_ = false;
};

class DesktopAdMediation final : public IAdMediation {
public:
    explicit DesktopAdMediation(const AdPreset& preset = {});
    AdSettings& Settings() override { return *settings_; }
    AdManagerBuilder& Builder() override { return builder_; }

private:
    class PresetBuilder final : public AdManagerBuilder {
    public:
        PresetBuilder(const AdPreset& preset, std::shared_ptr<AdSettings> settings);

    private:
        AdInitResult Build() override;
        std::shared_ptr<AdSettings> settings_;
    };

    std::shared_ptr<AdSettings> settings_;
    PresetBuilder builder_;
};

}  // namespace Engine::Services
