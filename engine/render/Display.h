#pragma once
// The window (or the headless surface) and its SDL renderer; the owner of the frame's
// platform events, drawing and presenting.
//
// Open() installs two hooks on the current runtime: FramePhase::Input (order -100) pumps SDL
// events, and FramePhase::Render (order 0) draws every camera and presents. Close the display
// (destroy it) before the runtime it hooks into, or after: both orders are safe.
//
// Window mode: a resizable window, F11 toggles full screen, closing it asks the runtime to
// quit, minimising pauses the application (OnApplicationPause) and focus changes reach
// OnApplicationFocus. Headless mode: SDL's dummy video driver and a software renderer on a
// surface; deterministic, for tests, screenshots and benchmarks.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <SDL_rect.h>

#include "engine/render/HookSet.h"
#include "engine/render/RenderSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

struct DisplayOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    std::string title = "Dentist Clinic";
    // An SVG or PNG; relative paths are read from the working directory. Empty: no icon.
    std::string iconPath = "content/Icons/tooth.svg";
    bool fullScreen = false;
    bool vsync = true;
    // Window mode: draw in software instead of asking for a GPU renderer (virtual X servers).
    bool softwareRenderer = false;
    // Off: no frame hooks; the caller runs PumpEvents(), Render() and Present() itself.
    bool installHooks = true;
};

class Display {
public:
    // Null (with a logged error) when SDL cannot open it or another display is open.
    static std::unique_ptr<Display> Open(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The open display, or null.
    static Display* Current();

    bool IsHeadless() const { return headless_; }
    // Drawable size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Window coordinates (SDL events) to pixels: 1 unless the window is high-DPI.
    float PixelsPerPoint() const { return pixelsPerPoint_; }

    // Polls SDL: window events act here, every event is kept for this frame's input.
    void PumpEvents();
    const std::vector<SDL_Event>& FrameEvents() const { return frameEvents_; }
    // Counts PumpEvents() calls, so that readers take each frame's events once.
    std::uint64_t PumpCount() const { return pumpCount_; }
    // Draws every camera and the overlay into the back buffer.
    void Render();
    // Shows the back buffer (window); writes pending screenshots first.
    void Present();

    // PNG of what was drawn last. Headless: written at once. Window: written when the next
    // frame has been drawn (the back buffer is gone after presenting). False on failure,
    // including a write the disk refused; then no partial file is left behind.
    bool SaveScreenshot(const std::string& path);
    // Window: whether the screenshot asked for at `path` was written when the frame was
    // presented; empty while it is still pending (headless: SaveScreenshot says at once).
    std::optional<bool> ScreenshotWritten(const std::string& path) const;
    // RGBA, row 0 at the top, of the back buffer (headless: of the last frame).
    std::vector<std::uint8_t> ReadPixels();
    bool ReadPixels(std::vector<std::uint8_t>& out);

    bool IsFullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen);
    // Headless only: a new surface of this size (window sizes follow the window).
    bool Resize(int width, int height);

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* SdlRenderer() const { return renderer_; }
    RenderSystem& GetRenderSystem() { return renderSystem_; }

private:
    Display() = default;
    bool Init(const DisplayOptions& options);
    void UpdateScreenState();
    void HandleWindowEvent(const SDL_Event& event);
    // After a full-screen change: follows the window system's real size, and covers the
    // screen by hand when full screen was never granted.
    void CheckFullScreenTook();
    void PlaceWindow(bool framed, const SDL_Rect& rect);
    bool WritePng(const std::string& path);

    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerPoint_ = 1.0f;
    bool fullScreen_ = false;
    bool coveringScreen_ = false;  // full screen made by a frameless window of the screen's size
    int fullScreenCheck_ = 0;      // frames left to watch the window system's answer
    SDL_Rect windowedRect_{0, 0, 0, 0};
    bool minimised_ = false;
    bool sdlStarted_ = false;
    std::vector<SDL_Event> frameEvents_;
    std::uint64_t pumpCount_ = 0;
    std::vector<std::string> pendingScreenshots_;
    std::map<std::string, bool> writtenScreenshots_;  // window: each path's outcome, once presented
    RenderSystem renderSystem_;
    HookSet hooks_;
};

}  // namespace Engine
