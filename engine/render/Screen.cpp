/*
 * Forwards size, safe area, orientation and DPI queries to Platform, while the full-screen calls
 * go to the current Display. With no display, the state reads false and a change is dropped.
 */
#include "engine/render/Screen.h"

#include "engine/render/Display.h"

namespace Engine {

int Screen::Width() { return Platform::ScreenWidth(); }
int Screen::Height() { return Platform::ScreenHeight(); }
Rect Screen::SafeArea() { return Platform::SafeArea(); }
ScreenOrientation Screen::Orientation() { return Platform::Orientation(); }
float Screen::DPI() { return Platform::State().dpi; }

bool Screen::IsFullScreen() {
    Display* display = Display::Current();
    return display && display->IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    if (Display* display = Display::Current()) display->SetFullScreen(fullScreen);
}

}  // namespace Engine
