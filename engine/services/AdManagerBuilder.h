#pragma once
// Builds the mediation manager from the build's preset: formats, extras and a completion
// listener, then Initialize. Initialize is safe to call again: it returns the manager built
// the first time and tells the new listener that initialization has finished. Main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/AdTypes.h"

namespace Engine::Services {

class MediationManager;

struct AdInitResult {
    std::shared_ptr<MediationManager> manager;  // null when the platform refused
    std::string error;                          // empty on success
    bool Succeeded() const { return manager != nullptr && error.empty(); }
};

class AdManagerBuilder {
public:
    using Listener = std::function<void(const AdInitResult&)>;

    virtual ~AdManagerBuilder();
    AdManagerBuilder(const AdManagerBuilder&) = delete;
    AdManagerBuilder& operator=(const AdManagerBuilder&) = delete;

    // The preset's formats (AdFormatFlags) and how many mediation managers it configures.
    int DefaultAllowedFormats() const { return preset_.defaultAllowedFormats; }
    int ManagerCount() const { return preset_.managerCount; }
    // The banner the SDK would show by itself; set it to AdSize::None for no such banner.
    AdSize InitialBannerSize() const { return initialBannerSize_; }
    void SetInitialBannerSize(AdSize size);

    // Flags of AdFormatFlags; throws std::invalid_argument ("formats") for other bits.
    AdManagerBuilder& WithEnabledFormats(int formats);
    // Stores the extra for the networks; the same key again replaces the value. Which extras
    // consent allows is the caller's rule: see ConsentExtras.
    AdManagerBuilder& WithMediationExtras(std::string key, std::string value);
    // Called once, on the main thread at a later frame, when the initialization that the next
    // Initialize starts (or already finished) is done.
    AdManagerBuilder& WithCompletionListener(Listener listener);

    int EnabledFormats() const { return enabledFormats_; }
    const std::vector<MediationExtra>& MediationExtras() const { return extras_; }

    // The manager, or a failure whose error starts with "not supported" when the platform
    // refuses (no listener is called then, and a later Initialize tries again).
    AdInitResult Initialize();
    std::shared_ptr<MediationManager> Manager() const { return manager_; }
    // The manager the preset configures at `index` (0 up to ManagerCount() - 1) once built;
    // null for an index the preset has not or before initialization. One SDK manager serves
    // every configured index here.
    std::shared_ptr<MediationManager> ManagerAt(int index) const;
    bool IsInitialized() const;  // initialization has finished

protected:
    explicit AdManagerBuilder(const AdPreset& preset);

    // Builds the manager for the current settings, or returns the refusal.
    virtual AdInitResult Build() = 0;
    // The back end reports the built manager ready (any thread): listeners run at the next drain.
    void FinishInitialization(std::string error = {});
    virtual void Record(const std::string&) {}

private:
    void NotifyLater(Listener listener, AdInitResult result);

    AdPreset preset_;
    AdSize initialBannerSize_;
    int enabledFormats_;
    std::vector<MediationExtra> extras_;
    Listener nextListener_;
    std::shared_ptr<MediationManager> manager_;

    mutable std::mutex mutex_;  // FinishInitialization may come from any thread
    bool finished_ = false;
    std::string initError_;
    std::vector<Listener> waiting_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Engine::Services
