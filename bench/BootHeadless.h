#pragma once
// Boots the game into a scene on a headless display, as the benchmarks that time real content
// do.
#include <functional>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

namespace Bench {

struct BootOptions {
    // Unless drawn, the display draws nothing (its frame hooks are not installed).
    bool drawn = false;
    // The preferences the game starts with: fresh by default; null keeps the current store.
    std::shared_ptr<Engine::PrefsStore> prefs = std::make_shared<Engine::MemoryPrefsStore>();
    // Runs once the display is open, before the game boots (e.g. to buffer a visit).
    std::function<void()> beforeBoot;
};

// The game booted into the scene (a name or a scene file); null when the scene does not open.
inline std::unique_ptr<Engine::Display> BootHeadless(const std::string& scene, BootOptions options = {}) {
    Engine::Input::Reset();
    if (options.prefs) Engine::Prefs::SetStore(options.prefs);
    Engine::DisplayOptions display;
    display.headless = true;
    display.installHooks = options.drawn;
    auto opened = Engine::Display::Open(display);
    if (!opened) return nullptr;
    if (options.beforeBoot) options.beforeBoot();
    App::StartupOptions boot;
    boot.contentRoot = std::string(DENTIST_SOURCE_DIR) + "/content";
    boot.scene = scene;
    if (!App::Boot(boot)) return nullptr;
    return opened;
}

}  // namespace Bench
