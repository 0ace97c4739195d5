/*
 * Gathers formats, extras and one pending listener, then has the derived class's Build make the
 * manager, which is kept once it succeeds. Initialize parks its listener in waiting_ or, if
 * finished_ is already set, passes it to NotifyLater. FinishInitialization sets finished_ and
 * empties waiting_ the same way. Both work under mutex_, as the finish may come from another
 * thread.
 */
#include "engine/services/AdManagerBuilder.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/MediationManager.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

AdManagerBuilder::AdManagerBuilder(const AdPreset& preset)
    : preset_(preset), initialBannerSize_(preset.initialBannerSize), enabledFormats_(preset.defaultAllowedFormats) {}

AdManagerBuilder::~AdManagerBuilder() = default;

void AdManagerBuilder::SetInitialBannerSize(AdSize size) {
    Record("SetInitialBannerSize(" + std::to_string(static_cast<int>(size)) + ")");
    initialBannerSize_ = size;
}

AdManagerBuilder& AdManagerBuilder::WithEnabledFormats(int formats) {
    Record("WithEnabledFormats(" + std::to_string(formats) + ")");
    // Any combination within 0 to 7 passes, so 5 enables Banner and Rewarded, while 8 throws and
    // leaves enabledFormats_ as it was.
    if ((formats & ~AdFormatFlags::All) != 0)
        throw std::invalid_argument("formats: only Banner 1, Interstitial 2 and Rewarded 4 exist");
    enabledFormats_ = formats;
    return *this;
}

AdManagerBuilder& AdManagerBuilder::WithMediationExtras(std::string key, std::string value) {
    Record("WithMediationExtras(" + key + ", " + value + ")");
    if (key.empty()) throw std::invalid_argument("key: a mediation extra needs a key");
    // Keeps keys unique; a replaced value stays at its old place in the list.
    for (auto& extra : extras_) {
        if (extra.key == key) {
            extra.value = std::move(value);
            return *this;
        }
    }
    extras_.push_back({std::move(key), std::move(value)});
    return *this;
}

AdManagerBuilder& AdManagerBuilder::WithCompletionListener(Listener listener) {
    Record("WithCompletionListener()");
    // There is one slot, so a second call before Initialize replaces the first listener.
    nextListener_ = std::move(listener);
    return *this;
}

AdInitResult AdManagerBuilder::Initialize() {
    Record("Initialize()");
    Listener listener = std::move(nextListener_);
    // A moved-from std::function has an unspecified value; without this reset a later Initialize
    // might pass on an old listener.
    nextListener_ = nullptr;
    if (!manager_) {
        // Runs without mutex_, so a Build that calls FinishInitialization itself does not
        // deadlock; its listener is then served by the finished_ branch below.
        AdInitResult built = Build();
        if (!built.manager) {
            if (built.error.empty()) built.error = "not supported";
            Log::Warning("Ads: initialization refused: " + built.error);
            return built;
        }
        std::lock_guard lock(mutex_);
        manager_ = built.manager;
    }
    // Checking finished_ and adding to waiting_ under one lock means a finish on another thread
    // cannot slip between them and leave the listener uncalled.
    std::lock_guard lock(mutex_);
    if (finished_) {
        NotifyLater(std::move(listener), {manager_, initError_});
    } else if (listener) {
        waiting_.push_back(std::move(listener));
    }
    // The empty error says that the manager exists, not that initialization is done; initError_
    // goes to the listener.
    return {manager_, {}};
}

bool AdManagerBuilder::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void AdManagerBuilder::FinishInitialization(std::string error) {
    std::lock_guard lock(mutex_);
    // Only the first report counts, so its error stands and no listener is told twice.
    if (finished_) return;
    finished_ = true;
    initError_ = std::move(error);
    if (!initError_.empty()) Log::Warning("Ads: initialization finished with an error: " + initError_);
    for (auto& listener : waiting_) NotifyLater(std::move(listener), {manager_, initError_});
    waiting_.clear();
}

void AdManagerBuilder::NotifyLater(Listener listener, AdInitResult result) {
    if (!listener) return;
    // alive_ serves only as a lifetime mark: once the builder is destroyed the weak pointer
    // expires and the listener is skipped.
    PostToMainThread("Ads: initialization listener",
                     [alive = std::weak_ptr<int>(alive_), listener = std::move(listener), result = std::move(result)] {
                         if (alive.lock()) listener(result);
                     });
}

std::shared_ptr<MediationManager> AdManagerBuilder::ManagerAt(int index) const {
    // With managerCount 1, index 0 gives manager_ and index 1 gives null.
    if (index < 0 || index >= preset_.managerCount) return nullptr;
    return manager_;
}

}  // namespace Engine::Services
