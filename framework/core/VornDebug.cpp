/*
 * Turns a channel and a message into one tagged line and hands it to the engine's log, or to
 * CatchedException for exceptions. Information lines first pass IsEnabled, which reads the
 * channel's slot in the shared debugMode array and falls back to a default when the slot holds no
 * override. SetEnabled writes one slot and SetDebugToggle writes them all.
 */
#include "framework/core/VornDebug.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Platform.h"
#include "framework/core/CatchedException.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/VornSettings.h"

namespace Vorn::Utility {
namespace {

// Has to stay 0: debugMode is zero-initialised, so each channel starts without an override.
constexpr uint8_t kNoOverride = 0;
constexpr uint8_t kOn = 1;
constexpr uint8_t kOff = 2;

std::atomic<uint8_t>& OverrideOf(VornDebug channel) {
    // The remainder keeps the index inside the 8 slots whatever number was cast to a channel. The
    // enum's own values, up to 7, map to themselves.
    return VornDebugExtensions::debugMode[static_cast<size_t>(channel) % VornDebugExtensions::debugMode.size()];
}

std::string Line(VornDebug channel, std::string_view message) {
    std::string line = VornDebugExtensions::Tag(channel);
    line += message;
    return line;
}

}  // namespace

std::string_view VornDebugExtensions::ChannelName(VornDebug channel) {
    switch (channel) {
        case VornDebug::Game: return "Game";
        case VornDebug::ADS: return "ADS";
        case VornDebug::Audio: return "Audio";
        case VornDebug::Analytics: return "Analytics";
        case VornDebug::AssetBundles: return "AssetBundles";
        case VornDebug::SceneLoader: return "SceneLoader";
        case VornDebug::Localization: return "Localization";
    }
    // Reached only by a value with no enumerator, such as 5.
    return "Game";
}

std::string VornDebugExtensions::Tag(VornDebug channel) {
    std::string tag = "Vorn ";
    tag += ChannelName(channel);
    tag += " \u25BA ";
    return tag;
}

bool VornDebugExtensions::IsEnabled(VornDebug channel) {
    const uint8_t mode = OverrideOf(channel).load(std::memory_order_relaxed);
    // An override wins in both directions: after SetEnabled(Audio, false) the slot holds kOff, so
    // the answer is false even when `audio_controller_debug` is true.
    if (mode != kNoOverride) return mode == kOn;
    switch (channel) {
        case VornDebug::Audio:
        case VornDebug::SceneLoader: {
            // Another thread may read a loaded record but must not load it (loading is main-thread work).
            const VornSettingsData* settings =
                Engine::MainThread::IsCurrent() ? &VornSettings::settings() : VornSettings::loaded();
            // Off the main thread, before the first load, these two channels count as disabled.
            if (!settings) return false;
            return channel == VornDebug::Audio ? settings->audio_controller_debug : settings->scene_loader_debug;
        }
        case VornDebug::Analytics: return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
        default: return Engine::Platform::IsDevelopmentBuild();
    }
}

void VornDebugExtensions::SetEnabled(VornDebug channel, bool enabled) {
    OverrideOf(channel).store(enabled ? kOn : kOff, std::memory_order_relaxed);
}

// Looks at the Game slot alone, so SetEnabled(Game, true) also makes the toggle show on.
bool VornDebugExtensions::IsDebugToggleOn() {
    return OverrideOf(VornDebug::Game).load(std::memory_order_relaxed) == kOn;
}

void VornDebugExtensions::SetDebugToggle(bool on) {
    // Every slot is overwritten in either direction, so choices made earlier for single channels
    // through SetEnabled are lost.
    for (auto& mode : debugMode) mode.store(on ? kOn : kNoOverride, std::memory_order_relaxed);
}

void VornDebugExtensions::Log(VornDebug channel, std::string_view message) {
    // The test comes first, so a disabled channel costs no string building.
    if (IsEnabled(channel)) Engine::Log::Info(Line(channel, message));
}

// Prints without asking IsEnabled; the Log template that calls it has already done so.
void VornDebugExtensions::WriteInfo(VornDebug channel, std::string_view typeName, std::string_view message) {
    std::string line = Tag(channel);
    line += typeName;
    line += message;
    Engine::Log::Info(line);
}

void VornDebugExtensions::Warning(VornDebug channel, std::string_view message) {
    Engine::Log::Warning(Line(channel, message));
}

void VornDebugExtensions::Error(VornDebug channel, std::string_view message) {
    Engine::Log::Error(Line(channel, message));
}

void VornDebugExtensions::Exception(VornDebug channel, std::string_view message, std::exception_ptr caught) {
    CatchedException::Log(Line(channel, message), std::move(caught));
}

void VornDebugExtensions::Exception(VornDebug channel, std::string_view message, const std::exception& caught) {
    CatchedException::Log(Line(channel, message), caught);
}

}  // namespace Vorn::Utility
