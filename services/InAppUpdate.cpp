/*
 * Holds the first scene transition while the update plugin decides. GetEnumerator starts the check
 * and then waits frame by frame on isUpdateInProgress; the plugin's answers, queued to the main
 * thread, either clear that flag or renew lastWord_, the time from which silence is measured.
 * Dispose is the common way out for a skipped update, a failed check and a silent plugin.
 */
#include "services/InAppUpdate.h"

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/services/NativePlugins.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::Services {
namespace {

using Engine::Services::PluginArgs;
using Engine::Services::PluginArgsReader;
using Utility::VornDebug;
using Debug = Utility::VornDebugExtensions;

// A missing first argument or one of another type counts as 0, which as a total means that no
// progress is shown.
int64_t Bytes(const PluginArgs& args) {
    const auto* value = PluginArgsReader(args).Get<int64_t>(0);
    return value ? *value : 0;
}

}  // namespace

void InAppUpdate::Init() {
    // Only Android has the update plugin; elsewhere the first transition would wait for nothing.
    if (Engine::Platform::Kind() != Engine::PlatformKind::Android) return;
    SceneManagement::SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

void InAppUpdateAndroid::CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) {
    auto listener = std::make_shared<Engine::Services::PluginListener>(std::string(Engine::Services::PluginClass::UpdateListener));
    // The listener holds the loadable weakly, so an answer that comes after the loadable is gone
    // is dropped instead of keeping it alive. The queue also keeps OnSkipped from resetting
    // platform_ while CheckForUpdates is still running on it.
    std::weak_ptr<InAppUpdateLoadable> weak = loadable;
    const auto toMain = [weak](auto apply) {
        NextFrameCall::Add([weak, apply] {
            if (auto self = weak.lock()) apply(*self);
        });
    };
    listener->On("onSkippedAppUpdate", [toMain](const PluginArgs&) { toMain([](InAppUpdateLoadable& l) { l.OnSkipped(); }); });
    listener->On("onBeginLoadAppUpdate", [toMain](const PluginArgs& args) {
        // Read here, before queueing: `args` is a reference that need not outlive this call, so
        // only the number travels to the main thread.
        const int64_t total = Bytes(args);
        toMain([total](InAppUpdateLoadable& l) { l.OnBeginLoadUpdate(total); });
    });
    listener->On("onLoadProgressAppUpdated", [toMain](const PluginArgs& args) {
        const int64_t loaded = Bytes(args);
        toMain([loaded](InAppUpdateLoadable& l) { l.OnLoadProgressChanged(loaded); });
    });
    // The exception reaches GetEnumerator, which logs it and disposes the loadable, so a missing
    // plugin does not hold up the transition.
    if (!Engine::Services::NativePlugins::Find(Engine::Services::PluginClass::Update))
        throw std::runtime_error("the update plugin is missing");
    Engine::Services::NativePlugins::CallStatic(Engine::Services::PluginClass::Update, "check", listener);
}

LoadSteps InAppUpdateLoadable::GetEnumerator() {
    // Kept in the coroutine's frame, so the loadable lives as long as the wait does. The object
    // must already be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    // Started before the check; left at 0, the whole time since startup would count as silence.
    lastWord_ = Engine::Time::RealtimeSinceStartup();
    if (platform_) {
        try {
            platform_->CheckForUpdates(self);
        } catch (...) {
            Debug::Exception(VornDebug::SceneLoader, "Check app version", std::current_exception());
            Dispose();
        }
    }
    while (isUpdateInProgress) {
        // Measures the gap since the last news, not the whole wait: a download of five minutes
        // goes on as long as no gap exceeds ten seconds.
        if (Engine::Time::RealtimeSinceStartup() - lastWord_ > silenceSeconds) {
            Debug::Warning(VornDebug::SceneLoader, "Check app version: the update plugin did not answer; the game goes on");
            Dispose();
            break;
        }
        co_yield Engine::NextFrame{};
    }
}

// Can be called repeatedly. It only drops the platform and clears the flag, and the waiting loop
// ends at its next test.
void InAppUpdateLoadable::Dispose() {
    platform_.reset();
    isUpdateInProgress = false;
}

void InAppUpdateLoadable::OnSkipped() { Dispose(); }

void InAppUpdateLoadable::OnBeginLoadUpdate(int64_t total) {
    lastWord_ = Engine::Time::RealtimeSinceStartup();
    totalBytes = total;
    progress_ = 0.0f;
}

void InAppUpdateLoadable::OnLoadProgressChanged(int64_t loaded) {
    // Renewed before the size test, so progress reports keep the wait alive even when no total was
    // announced.
    lastWord_ = Engine::Time::RealtimeSinceStartup();
    if (totalBytes <= 0) return;  // no size announced: nothing sensible to show
    // Divided as double so that large byte counts keep their precision: 1572864 of 3145728 bytes
    // gives 0.5.
    progress_ = static_cast<float>(static_cast<double>(loaded) / static_cast<double>(totalBytes));
    progressString = LoadableObject::BytesToString(loaded, totalBytes);
}

}  // namespace Vorn::Services
