/*
 * Runs one store review per Launch and makes sure its callback is answered once. The timeout and
 * the plugin's two answers all hold the same ReviewRequest; whichever comes first completes it,
 * and the later ones find `completed` set and do nothing.
 */
#include "services/InAppReview.h"

#include <memory>

#include "engine/core/Platform.h"
#include "engine/services/NativePlugins.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/core/WarningPanel.h"

namespace Vorn::Services {
namespace {

using Engine::Services::NativePlugins;
using Engine::Services::PluginArgs;
using Engine::Services::PluginListener;
using Utility::VornDebug;
using Debug = Utility::VornDebugExtensions;

// One review request; the listener object the plugin calls back. Only the main thread
// touches it: the plugin's handlers just queue work there.
struct ReviewRequest : std::enable_shared_from_this<ReviewRequest> {
    std::function<void()> callback;
    bool completed = false;
    bool panelShown = false;
    Engine::RoutineHandle timeout;

    // The flag is set before anything else, so a second call, even one made from inside the
    // callback, returns at once. The panel is hidden before the callback runs, so the caller
    // continues without it.
    void Complete() {
        if (completed) return;
        completed = true;
        DelayedCallHandler::StopDelayedCall(timeout);
        if (panelShown) WarningPanel::Hide();
        if (callback) callback();
    }
    // The test comes before the store page opens: a failure reported after the timeout must not
    // send the player out of the game.
    void Fail() {
        if (completed) return;
        InAppReview::OpenBrowser();
        Complete();
    }
};

}  // namespace

void InAppReview::OpenBrowser() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (Engine::Platform::IsEditor()) {
        Debug::Warning(VornDebug::SceneLoader, "Open URL: " + link);
        return;
    }
    // A link of one character or none counts as missing, and nothing opens.
    if (link.size() > 1) Engine::Platform::OpenURL(link);
}

void InAppReview::Launch(std::function<void()> callback) {
    if (Engine::Platform::IsEditor()) {
        OpenBrowser();
        if (callback) callback();
        return;
    }
    auto request = std::make_shared<ReviewRequest>();
    request->callback = std::move(callback);
    try {
        WarningPanel::ShowPleaseWait(true, true);
        // Set only after the panel call returned. If it threw, the review still goes ahead, and
        // Complete does not hide a panel this request never put up.
        request->panelShown = true;
    } catch (...) {
        Debug::Exception(VornDebug::SceneLoader, "Show please wait", std::current_exception());
    }
    // The store's sheet may never come back (a dismissed system dialog): the child must not
    // wait behind the panel for ever.
    request->timeout = DelayedCallHandler::DelayedCall([request] { request->Complete(); }, answerTimeoutSeconds, true);

    auto listener = std::make_shared<PluginListener>(std::string(Engine::Services::PluginClass::ReviewListener));
    listener->On("onComplete", [request](const PluginArgs&) { NextFrameCall::Add([request] { request->Complete(); }); });
    listener->On("onFailed", [request](const PluginArgs&) { NextFrameCall::Add([request] { request->Fail(); }); });
    try {
        const auto answer = NativePlugins::CallStatic(Engine::Services::PluginClass::Review, "launch", listener);
        if (!NativePlugins::Find(Engine::Services::PluginClass::Review))
            throw std::runtime_error("the review plugin is missing");
        (void)answer;
    } catch (...) {
        Debug::Exception(VornDebug::SceneLoader, "Launch In-App review failed", std::current_exception());
        // Queued like a plugin answer, so the callback does not run while Launch is still on the
        // stack. If the plugin has also answered by then, the `completed` flag lets only one of
        // them through.
        NextFrameCall::Add([request] { request->Fail(); });
    }
}

}  // namespace Vorn::Services
