#pragma once
// The plugins a desktop player gets: nothing vibrates or notifies, but every call answers
// sensibly and says in the log what it would have done.
//   Vibration     Vibrate / VibratePattern / Stop logged; HasVibrator() false
//   Notification  initNotification / cancel... / restoreNotifications logged; the text queries empty
//   Review        launch: onFailed()
//   Update        check: onSkippedAppUpdate()
//   Locale        getDisplayLanguage(): the English name of Platform::Locale()'s language
// Listener calls come from the plugin thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/NativePlugins.h"

namespace Engine::Services {

std::vector<std::shared_ptr<INativePlugin>> MakeDesktopPlugins();

// "ru-RU", "pt_BR.UTF-8", "de" -> "Russian", "Portuguese", "German"; the bare language code
// for a language the table does not know; "" for an empty locale.
std::string LanguageDisplayName(std::string_view locale);

}  // namespace Engine::Services
