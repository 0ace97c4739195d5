/*
 * Sends vibration requests to a native Android plugin and keeps one static state that says whether
 * they may go out. The state is loaded from the preferences at the first need, changed by
 * SetEnabled, and turned invalid when a native call fails. The three request methods share
 * CallNative, which checks platform and state before it touches the plugin.
 */
#include "framework/media/Vibration.h"

#include <stdexcept>

#include "engine/core/Prefs.h"
#include "engine/services/NativePlugins.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"

namespace Vorn {

namespace {
constexpr const char* kNotFound = "Vibration: com.rovididudoz.nativevibration.Vibration class not found!\n";
}

void Vibration::ReadState() {
    // Only the unknown state is loaded, so the stored value cannot overwrite an unsaved choice or
    // the invalid state.
    if (valid_state == code_unknown) valid_state = Engine::Prefs::GetInt(settings_enabled, 1) == 1 ? code_enabled : code_disabled;
}

bool Vibration::IsEnabled() {
    ReadState();
    return valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Engine::Prefs::SetInt(settings_enabled, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // The invalid state outlasts the toggle: a saved choice is stored above, but this run stays
    // off.
    if (valid_state != code_invalid) valid_state = enabled ? code_enabled : code_disabled;
    // The loop runs over a copy, so a listener may unsubscribe meanwhile, and one that throws does
    // not silence the rest.
    for (auto& callback : onVibroEnabled.CopyToList()) {
        try {
            callback(enabled);
        } catch (...) {
            CatchedException::LogCurrent("Vibration");
        }
    }
}

template <class... Args>
void Vibration::CallNative(std::string_view method, Args&&... args) {
    if (!IsAllowPlatform(Engine::Platform::Kind())) return;
    ReadState();
    if (valid_state != code_enabled) return;
    try {
        if (!class_checked) {
            class_checked = true;
            if (!Engine::Services::NativePlugins::Find(native_android_class_name))
                throw std::runtime_error("no plugin of that class");
        }
        Engine::Services::NativePlugins::CallStatic(native_android_class_name, method, std::forward<Args>(args)...);
    } catch (...) {
        // Reported once: the state stays invalid, so no later call gets here.
        CatchedException::LogCurrent(kNotFound);
        valid_state = code_invalid;
    }
}

void Vibration::Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", milliseconds); }
void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) { CallNative("VibratePattern", pattern); }
void Vibration::Cancel() { CallNative("Stop"); }

void Vibration::ResetState() {
    valid_state = code_unknown;
    class_checked = false;
    onVibroEnabled.Clear();
}

}  // namespace Vorn
