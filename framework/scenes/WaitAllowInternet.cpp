/*
 * Holds a loading routine back, one KeepWaiting step at a time, until the network may be used or
 * the caller's predicate gives up. Each step looks at the current reachability, then at the
 * predicates, and only then opens a box. currentReachability and dialogVisible carry the state
 * from one step to the next. The box for mobile data writes the static isUseWiFiOnly, which the
 * following steps read.
 */
#include "framework/scenes/WaitAllowInternet.h"

#include "engine/net/Reachability.h"
#include "framework/core/VornDebug.h"
#include "framework/core/ServiceLanguage.h"

namespace Vorn {
namespace {

using Engine::Net::NetworkReachability;

// A null or throwing predicate counts as true: the wait goes on and its box may show, so an
// exception in a callback cannot end the wait.
bool Call(const WaitAllowInternet::Predicate& predicate) {
    if (!predicate) return true;
    try {
        return predicate();
    } catch (...) {
        Utility::VornDebugExtensions::Exception(Utility::VornDebug::SceneLoader, "WaitAllowInternet",
                                                std::current_exception());
        return true;
    }
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Predicate stillWait, Predicate displayDialog)
    : IsStillWaitReachable(std::move(stillWait)), isDisplayDialog(std::move(displayDialog)) {}

// Closes a box that is still open when the wait is destroyed before its end.
WaitAllowInternet::~WaitAllowInternet() { HideDialog(); }

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return ServiceLanguage::Get() == Language::Russian ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::KeepWaiting() {
    const auto reachability = Engine::Net::Reachability::Current();
    if (reachability == NetworkReachability::ViaLocalAreaNetwork ||
        (reachability == NetworkReachability::ViaCarrierDataNetwork && !isUseWiFiOnly)) {
        HideDialog();
        return false;
    }
    if (IsStillWaitReachable && !Call(IsStillWaitReachable)) {
        HideDialog();
        return false;
    }
    const int now = static_cast<int>(reachability);
    if (now != currentReachability) {
        // A new state first costs one quiet step; its box comes with the next one.
        currentReachability = now;
        HideDialog();
        return true;
    }
    if (isDisplayDialog && !Call(isDisplayDialog)) {
        HideDialog();
        return true;
    }
    // The buttons leave dialogVisible set, so an answered box does not come back on the next step.
    // With no network from the start, step one stores the state, step two opens the box and later
    // steps end here.
    if (dialogVisible) return true;
    ShowDialog(now);
    return true;
}

void WaitAllowInternet::ShowDialog(int reachability) {
    const bool russian = ServiceLanguage::Get() == Language::Russian;
    SceneManagement::LoaderMessageRequest request;
    request.aboveFade = true;
    request.orderedView = true;
    // Mobile data gets here because Wi-Fi only is on. Cancel, or OK with the toggle off, clears
    // that choice, and the next step on mobile data ends the wait.
    if (reachability == static_cast<int>(NetworkReachability::ViaCarrierDataNetwork)) {
        request.text = russian ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only";
        request.toggleLabel = russian ? "Использовать WiFi сеть" : "Using WiFi only";
        request.toggleInitial = true;
        request.acceptLabel = "OK";
        request.cancelLabel = russian ? "Отмена" : "Cancel";
        request.onAccept = [](bool toggleOn) { isUseWiFiOnly = toggleOn; };
        request.onCancel = [] { WarningMessageCancel(); };
    } else {
        request.text = LangTextWaitNetworcConnection();
        request.endlessProgress = true;
    }
    panel = SceneManagement::LoaderMessages::Show(std::move(request));
    dialogVisible = true;
}

void WaitAllowInternet::HideDialog() {
    if (!dialogVisible) return;
    if (panel) panel->Close();
    panel.reset();
    dialogVisible = false;
}

}  // namespace Vorn
