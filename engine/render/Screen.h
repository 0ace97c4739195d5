#pragma once
// The screen as game code reads it: the open display's size (the platform's answer when no
// display is open), the safe area, the orientation, the DPI, sleep and quality settings.
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/math/Rect.h"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Pixels, origin bottom-left; the whole window on desktop.
    static Rect SafeArea();
    // LandscapeLeft when wider than high, Portrait otherwise (desktop windows do not rotate).
    static ScreenOrientation Orientation();
    static float DPI();
    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);

    // -1 never lets the screen sleep; seconds otherwise (the desktop re-enables its screen saver).
    static void SetSleepTimeout(int seconds) { Platform::SetSleepTimeout(seconds); }
    static int SleepTimeout() { return Platform::SleepTimeout(); }

    static const std::vector<std::string>& QualityNames() { return Platform::QualityLevels(); }
    static int QualityLevel() { return Platform::QualityLevel(); }
    static void SetQualityLevel(int level) { Platform::SetQualityLevel(level); }
};

}  // namespace Engine
