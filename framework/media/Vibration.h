#pragma once
// On/off vibration over the native vibration plugin, Android only. The user's choice is kept
// in the preference "vibroEnabled" (1 by default); listeners hear every change. When the
// plugin cannot be reached the service reports it once and stays off for the rest of the run.
// Main thread only.
//
//   Vorn::Vibration::Vibrate(20);                 // the click of a button
//   Vorn::Vibration::SetEnabled(false, true);     // the settings toggle, saved
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Platform.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class Vibration {
public:
    static constexpr const char* native_android_class_name = "com.rovididudoz.nativevibration.Vibration";
    static constexpr const char* settings_enabled = "vibroEnabled";
    static constexpr int code_unknown = -1;
    static constexpr int code_disabled = 0;
    static constexpr int code_enabled = 1;
    static constexpr int code_invalid = -5;

    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);
    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern);
    static void Cancel();
    static bool IsAllowPlatform(Engine::PlatformKind platform) { return platform == Engine::PlatformKind::Android; }
    static SafeEventAccess<void(bool)> OnVibroEnabled() { return {onVibroEnabled}; }

    static int State() { return valid_state; }
    // Forgets the state and the plugin lookup (tests).
    static void ResetState();

private:
    template <class... Args>
    static void CallNative(std::string_view method, Args&&... args);
    static void ReadState();

    static inline int valid_state = code_unknown;
    static inline bool class_checked = false;
    static inline SafeEvent<void(bool)> onVibroEnabled;
};

}  // namespace Vorn
