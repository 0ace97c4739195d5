#pragma once
// The store's in-app update check, on Android only: the first scene transition (out of the
// boot scene) waits behind its fade while the update plugin decides. A skipped update lets it
// go on; a download shows its progress ("1.5/3 Mb") on the loading screen until the phone
// installs and restarts. When the plugin says nothing for `silenceSeconds` of real time the
// check gives up and the game starts. The plugin calls back on its own thread; its values
// reach the loadable through the main-thread queue, so the loadable is main-thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/scenes/ILoadable.h"

namespace Vorn::Services {

class InAppUpdateLoadable;

class InAppUpdate {
public:
    class IPlatform {
    public:
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
    };

    // The before-first-scene hook.
    static void Init();
};

// Asks the update plugin ("check" of the update bridge) with a listener object.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform {
public:
    void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override;
};

class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    static constexpr float silenceSeconds = 10.0f;

    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform) : platform_(std::move(platform)) {}

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override { return progress_; }
    std::string GetProgressBytesString() const override { return progressString; }
    LoadSteps GetEnumerator() override;
    void Dispose() override;

    // The plugin's news, on the main thread.
    void OnSkipped();
    void OnBeginLoadUpdate(int64_t total);
    void OnLoadProgressChanged(int64_t loaded);

    bool isUpdateInProgress = true;
    int64_t totalBytes = 0;
    std::string progressString = "...";

private:
    std::shared_ptr<InAppUpdate::IPlatform> platform_;
    float progress_ = 0.0f;
    double lastWord_ = 0.0;
};

// Never finds an update: the version check of this game is a stub.
class CheckVersionModule {
public:
    static bool IsAvailableUpdateApp() { return false; }
};

}  // namespace Vorn::Services
