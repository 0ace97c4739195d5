#pragma once
// A wait step for downloads: it holds the routine that awaits (or yields) it until a usable
// network is there, showing a message box while it waits, and honours the run-wide choice to
// download over Wi-Fi only.
//
//   co_await *NetworkReachabilityHandler::WaitAllowLoading();            // in a routine
//   co_yield std::shared_ptr<Engine::CustomWait>(WaitAllowLoading());     // in LoadSteps
//
// One step per frame: a local network (or mobile data while Wi-Fi only is off) ends it; the
// still-wait predicate answering false ends it; a change of network costs one quiet step;
// otherwise the box for the state is shown once. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/scenes/LoaderMessages.h"

namespace Vorn {

class WaitAllowInternet : public Engine::CustomWait {
public:
    using Predicate = std::function<bool()>;
    static constexpr int kNoneSeen = 255;

    // Null predicates mean "always true".
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = nullptr, Predicate isDisplayDialog = nullptr);
    ~WaitAllowInternet() override;

    // One step; true while the wait goes on.
    bool KeepWaiting() override;

    static std::string LangTextWaitNetworcConnection();
    static void WarningMessageCancel() { isUseWiFiOnly = false; }

    // Downloads wait for Wi-Fi; lives for the run, not stored.
    static inline bool isUseWiFiOnly = false;

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool dialogVisible = false;
    int currentReachability = kNoneSeen;
    std::shared_ptr<SceneManagement::LoaderMessageBox> panel;

private:
    void HideDialog();
    void ShowDialog(int reachability);
};

class NetworkReachabilityHandler {
public:
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading() { return std::make_shared<WaitAllowInternet>(); }
    static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                               WaitAllowInternet::Predicate isDisplayDialog) {
        return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
    static void isUseWiFiOnly(bool value) { WaitAllowInternet::isUseWiFiOnly = value; }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

}  // namespace Vorn
