/*
 * Lets a test play the part of the advert SDK. Load, click and close calls go straight to the
 * relay, while Present plays out the outcome scripted for the format. The builder and the manager
 * write to one shared call log, so a test sees calls on both in the order they were made.
 */
#include "engine/services/FakeAdMediation.h"

namespace Engine::Services {

FakeMediationManager::FakeMediationManager(std::shared_ptr<AdSettings> settings, int enabledFormats,
                                           std::shared_ptr<FakeCallLog> calls)
    : MediationManager(std::move(settings), enabledFormats, /*testMode=*/true, "Fake"), calls_(std::move(calls)) {}

void FakeMediationManager::SetShowOutcome(AdFormat format, FakeShowOutcome outcome, std::string error) {
    // Replaces any earlier script for the format and applies to every later show, not just the
    // next.
    scripts_[format] = {outcome, std::move(error)};
}

void FakeMediationManager::LoadAdvert(AdFormat format) { Relay().Loaded(format); }
void FakeMediationManager::FailLoad(AdFormat format, int errorCode) { Relay().FailedToLoad(format, errorCode); }
void FakeMediationManager::CompleteReward() { Relay().Complete(); }
void FakeMediationManager::CloseAdvert() { Relay().Close(); }
void FakeMediationManager::FailAdvert(std::string error) { Relay().Fail(std::move(error)); }
void FakeMediationManager::Click(AdFormat format) { Relay().Clicked(format); }

void FakeMediationManager::Present(AdFormat format) {
    // For a format that was never scripted, the lookup adds a default entry, whose outcome is
    // Watched.
    const Script script = scripts_[format];
    if (script.outcome == FakeShowOutcome::FailsToShow) {
        Relay().Fail(script.error);
        return;
    }
    Relay().Open(NextImpression(format, 0.01));
    if (script.outcome == FakeShowOutcome::StaysOpen) return;
    // Only a watched rewarded advert completes; a watched interstitial or one closed early goes
    // straight to Close.
    if (script.outcome == FakeShowOutcome::Watched && format == AdFormat::Rewarded) Relay().Complete();
    Relay().Close();
}

void FakeMediationManager::Record(const std::string& call) { calls_->Add(call); }

FakeAdMediation::PresetBuilder::PresetBuilder(const AdPreset& preset, std::shared_ptr<AdSettings> settings,
                                  std::shared_ptr<FakeCallLog> calls)
    : AdManagerBuilder(preset), settings_(std::move(settings)), calls_(std::move(calls)) {}

AdInitResult FakeAdMediation::PresetBuilder::Build() {
    if (refused) return {nullptr, "not supported: the fake refuses this platform"};
    auto manager = std::make_shared<FakeMediationManager>(settings_, EnabledFormats(), calls_);
    // While held, the manager is still returned, but initialization stays unfinished until the
    // test calls FinishInitialization.
    if (!held) FinishInitialization();
    return {manager, {}};
}

// The builder receives copies of both pointers, so settings_ and calls_ must stay declared before
// builder_.
FakeAdMediation::FakeAdMediation(const AdPreset& preset)
    : settings_(std::make_shared<AdSettings>(preset)),
      calls_(std::make_shared<FakeCallLog>()),
      builder_(preset, settings_, calls_) {}

FakeMediationManager* FakeAdMediation::Manager() {
    // The cast is valid because Build creates no other manager type; a null pointer stays null.
    return static_cast<FakeMediationManager*>(builder_.Manager().get());
}

}  // namespace Engine::Services
