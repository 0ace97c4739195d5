#pragma once
// The ad-mediation service for tests: nothing loads or plays by itself. Tests say what is
// loaded, how each show plays out and whether initialization is refused, and read back every
// call made on the builder and the manager (Calls()). Events still take the shared relay,
// so they reach the game only on the main thread at the next drain, exactly as on a device.
// Settings are the real AdSettings: read their state instead of a call line.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/FakeCallLog.h"

namespace Engine::Services {

enum class FakeShowOutcome {
    Watched,      // opens; a rewarded advert completes; then closes
    ClosedEarly,  // opens and closes without a reward
    FailsToShow,  // fails to show with the scripted error
    StaysOpen,    // opens; the test ends it with CompleteReward / CloseAdvert / FailAdvert
};

class FakeMediationManager final : public MediationManager {
public:
    FakeMediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats, std::shared_ptr<FakeCallLog> calls);

    // Watched for every format unless set. Main thread.
    void SetShowOutcome(AdFormat format, FakeShowOutcome outcome, std::string error = "Scripted failure");
    void SetTestModeOn(bool on) { SetTestMode(on); }

    // ---- the SDK's side; any thread, delivered at the next drain ----
    void LoadAdvert(AdFormat format);  // loaded flag and Loaded event
    void FailLoad(AdFormat format, int errorCode);
    void CompleteReward();
    void CloseAdvert();
    void FailAdvert(std::string error);
    void Click(AdFormat format);

private:
    struct Script {
        FakeShowOutcome outcome = FakeShowOutcome::Watched;
        std::string error;
    };
    void Present(AdFormat format) override;
    void Record(const std::string& call) override;

    std::shared_ptr<FakeCallLog> calls_;
    std::map<AdFormat, Script> scripts_;
};

class FakeAdMediation final : public IAdMediation {
public:
    explicit FakeAdMediation(const AdPreset& preset = {});

    AdSettings& Settings() override { return *settings_; }
    AdManagerBuilder& Builder() override { return builder_; }

    // Initialize answers "not supported: ..." while refused.
    void SetInitializationRefused(bool refused) { builder_.refused = refused; }
    // While held, initialization finishes only when FinishInitialization is called.
    void SetInitializationHeld(bool held) { builder_.held = held; }
    void FinishInitialization(std::string error = {}) { builder_.Finish(std::move(error)); }

    // The built manager; null until Initialize succeeded.
    FakeMediationManager* Manager();
    std::vector<std::string> Calls() const { return calls_->All(); }
    FakeCallLog& CallLog() { return *calls_; }

private:
    class PresetBuilder final : public AdManagerBuilder {
    public:
        PresetBuilder(const AdPreset& preset, std::shared_ptr<AdSettings> settings, std::shared_ptr<FakeCallLog> calls);
        void Finish(std::string error) { FinishInitialization(std::move(error)); }
        bool refused = false;
        bool held = false;

    private:
        AdInitResult Build() override;
        void Record(const std::string& call) override { calls_->Add(call); }
        std::shared_ptr<AdSettings> settings_;
        std::shared_ptr<FakeCallLog> calls_;
    };

    std::shared_ptr<AdSettings> settings_;
    std::shared_ptr<FakeCallLog> calls_;
    PresetBuilder builder_;
};

}  // namespace Engine::Services
