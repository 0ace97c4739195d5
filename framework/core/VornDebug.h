#pragma once
// The framework's log: every line names a channel and starts with its tag, "Vorn ", the
// channel's name and " ► " ("Vorn Audio ► volume restored"). Information lines print only
// while their channel is enabled; warnings, errors and exceptions always print.
//
// A channel is enabled by its override (SetEnabled, or the developer menu's "Debug Vorn"
// toggle) or, without one, by its default: Audio and SceneLoader follow the settings'
// `audio_controller_debug` and `scene_loader_debug`, Analytics is off, and Game, ADS,
// AssetBundles and Localization follow the development-build flag.
//
//   using Vorn::Utility::VornDebug;
//   Vorn::Utility::VornDebugExtensions::Log(VornDebug::SceneLoader, "Switch to " + name);
//   Vorn::Utility::VornDebugExtensions::Exception(VornDebug::Analytics, "Log Event", std::current_exception());
//
// Callable from any thread; an override changed while another thread logs may or may not
// apply to that line.
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/core/TypeName.h"

namespace Engine {
class RectTransform;
}

namespace Vorn::Utility {

enum class VornDebug : uint8_t { Game = 0, ADS = 1, Audio = 2, Analytics = 3, AssetBundles = 4, SceneLoader = 6, Localization = 7 };

class VornDebugExtensions {
public:
    static void Log(VornDebug channel, std::string_view message);
    // The target's short type name stands between the tag and the message, with no separator.
    template <class T>
    static void Log(VornDebug channel, const T* target, std::string_view message) {
        if (!IsEnabled(channel)) return;
        WriteInfo(channel, ShortTypeName(target ? typeid(*target) : typeid(T)), message);
    }
    static void Warning(VornDebug channel, std::string_view message);
    static void Error(VornDebug channel, std::string_view message);
    // An exception entry through CatchedException, its prefix the tag followed by the message.
    static void Exception(VornDebug channel, std::string_view message, std::exception_ptr caught);
    static void Exception(VornDebug channel, std::string_view message, const std::exception& caught);

    static bool IsEnabled(VornDebug channel);
    // Sets the channel's override: on or off whatever its default says.
    static void SetEnabled(VornDebug channel, bool enabled);

    // "Vorn <channel> ► "
    static std::string Tag(VornDebug channel);
    static std::string_view ChannelName(VornDebug channel);

    // The developer menu's "Debug Vorn" toggle: it shows on while the Game channel's override
    // is on; switching it on turns every override on, switching it off clears every override
    // (each channel returns to its default, not to off).
    static bool IsDebugToggleOn();
    static void SetDebugToggle(bool on);
    // Adds the toggle "Debug Vorn" to a developer-menu row (a Utility section, defined with the menu).
    static void AddDebugToggleToHiddenMenu(Engine::RectTransform& parent);

    // One override per channel value: 0 none, 1 on, 2 off.
    static inline std::array<std::atomic<uint8_t>, 8> debugMode{};

private:
    static void WriteInfo(VornDebug channel, std::string_view typeName, std::string_view message);
};

}  // namespace Vorn::Utility
