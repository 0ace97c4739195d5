/*
 * Opens the one display of the process, as an SDL window or an in-memory surface with a software
 * renderer, and runs its part of the frame. A frame goes through event pumping, drawing and
 * presenting, driven by two runtime hooks or by the caller. The size that SDL reports is copied
 * into this object and into the shared platform state, and drawing, pixel reads and screenshots
 * work from that copy. Full-screen changes and window screenshots finish over later frames: the
 * pump watches the former, presenting writes the latter.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/SdlLifetime.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Set by Open() before Init() runs and cleared by the destructor, so a failed Init() leaves it
// null and another Open() can be tried. The display itself is owned by the caller's unique_ptr.
Display* current = nullptr;
// True while the SDL_VIDEODRIVER in the environment is the one Init() wrote. A windowed display
// opened after a headless one removes that value, but a value set from outside the program stays
// in force.
bool dummyDriverSetByUs = false;

// Frames after a full-screen change in which the window system's answer is awaited.
constexpr int kFullScreenCheckFrames = 60;

// The window's size as the window system has it, or false where it cannot be asked. SDL
// reports the size it asked for at once; without a window manager to grant full screen the
// window keeps its old size while SDL believes otherwise.
bool SystemWindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL_GetWindowWMInfo needs the version filled in beforehand. A build with X11 support can
    // still run on another video driver, so the subsystem is checked before the x11 fields are
    // read.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
            width = attributes.width;
            height = attributes.height;
            return true;
        }
    }
#else
    (void)window;
    (void)width;
    (void)height;
#endif
    return false;
}

}  // namespace

Display* Display::Current() { return current; }

// The size check holds for window and headless mode alike: 0x720 is refused before anything is
// created.
std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (current) {
        Log::Error("Display: a display is already open");
        return nullptr;
    }
    if (options.width <= 0 || options.height <= 0) {
        Log::Error("Display: width and height must be > 0");
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    current = display.get();
    if (!display->Init(options)) {
        display.reset();  // the destructor undoes what Init got to
        return nullptr;
    }
    return display;
}

bool Display::Init(const DisplayOptions& options) {
    // Stored first because the destructor reads it even when Init() stops halfway, to decide
    // whether the openUrl hook is its own to clear.
    headless_ = options.headless;
    detail::QuitSdlAtExit();
    if (headless_) {
        // SDL picks its video driver in SDL_InitSubSystem, so the environment has to be settled
        // before that call.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        dummyDriverSetByUs = true;
    } else if (dummyDriverSetByUs) {
        unsetenv("SDL_VIDEODRIVER");
        dummyDriverSetByUs = false;
    }
    // Input turns touches into mouse presses (and back) itself, once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Display: cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    // Set only after success: SDL counts subsystem starts, and the destructor must give back just
    // a start that was really made.
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (headless_) {
        // The software renderer draws straight into this surface without owning it, so the surface
        // has to outlive the renderer.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            Log::Error(std::string("Display: cannot make the headless renderer: ") + SDL_GetError());
            return false;
        }
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
        if (!window_) {
            Log::Error(std::string("Display: cannot open the window: ") + SDL_GetError());
            return false;
        }
        fullScreen_ = options.fullScreen;
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        // Accelerated first, software as the fallback. With options.softwareRenderer set, the
        // first attempt and its warning are both skipped. vsync is asked for only on the
        // accelerated renderer.
        if (!options.softwareRenderer) renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
        if (!renderer_ && !options.softwareRenderer) {
            Log::Warning(std::string("Display: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        }
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            Log::Error(std::string("Display: cannot make a renderer: ") + SDL_GetError());
            return false;
        }
        if (!options.iconPath.empty()) {
            if (!std::filesystem::exists(options.iconPath)) {
                Log::Warning("Display: icon '" + options.iconPath + "' not found");
            } else if (auto icon = Texture::FromFile(options.iconPath)) {
                // The surface borrows the icon's pixels, 4 bytes each, so a 64 pixel wide icon has
                // a pitch of 256. SDL keeps its own copy for the window, which is why the surface
                // can be freed right after and the icon dropped at the end of this branch.
                SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                    icon->MutablePixels().data(), icon->Width(), icon->Height(), 32, icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
                if (surface) {
                    SDL_SetWindowIcon(window_, surface);
                    SDL_FreeSurface(surface);
                }
            }
        }
        auto& platform = Platform::State();
        platform.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    }
    // Applies to lines and filled shapes, not to textures. It is state of the renderer, so
    // Resize() sets it again on the new one.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Platform::State().applySleepTimeout = [](int seconds) {
        // Only -1 keeps the screen awake; any other value, 0 included, lets the screen saver run.
        if (seconds == -1) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    };
    UpdateScreenState();
    // Without a current runtime no hooks are added even when asked for, and the caller drives the
    // frame. Both callbacks capture this, so they must be gone before the object is.
    if (options.installHooks && Runtime::CurrentOrNull()) {
        hooks_.Add(FramePhase::Input, [this] { PumpEvents(); }, -100);
        hooks_.Add(FramePhase::Render, [this] {
            Render();
            Present();
        });
    }
    return true;
}

// Runs after a failed Init() too, hence the check on each handle. Hooks go first so that no frame
// reaches a dying display, and the renderer goes before the surface or window it draws to.
// SDL_DestroyRenderer also frees the renderer's textures, so Texture is told beforehand.
Display::~Display() {
    hooks_.RemoveAll();
    auto& platform = Platform::State();
    platform.applySleepTimeout = nullptr;
    if (!headless_) platform.openUrl = nullptr;
    if (renderer_) {
        Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (current == this) current = nullptr;
}

// Needs a live renderer or surface. It only re-reads and copies sizes, so calling it repeatedly
// does no harm.
void Display::UpdateScreenState() {
    int w = 0, h = 0;
    if (headless_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        int pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &pw, &ph);
        // A window 1280 points wide with 2560 pixels of output gives 2. A width of 0 falls back to
        // 1 instead of dividing by zero.
        pixelsPerPoint_ = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
    }
    width_ = w;
    height_ = h;
    auto& platform = Platform::State();
    platform.screenWidth = w;
    platform.screenHeight = h;
    platform.safeArea = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    // A square screen counts as portrait, since the width must be strictly greater.
    platform.orientation = w > h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    // Kept when headless, and when SDL cannot name the window's display or its DPI.
    float dpi = 96.0f;
    if (!headless_) {
        float ddpi = 0, hdpi = 0, vdpi = 0;
        int index = SDL_GetWindowDisplayIndex(window_);
        if (index >= 0 && SDL_GetDisplayDPI(index, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) dpi = ddpi;
    }
    platform.dpi = dpi;
}

// The events of one call stay readable until the next call clears them. Each is stored before it
// is acted on, so readers also see those handled here, F11 and window events among them.
void Display::PumpEvents() {
    frameEvents_.clear();
    ++pumpCount_;
    SDL_Event event;
    // Runs once per pump, so the watch is counted in frames, not in time.
    if (fullScreenCheck_ > 0) CheckFullScreenTook();
    while (SDL_PollEvent(&event)) {
        frameEvents_.push_back(event);
        switch (event.type) {
            case SDL_QUIT:
                if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event);
                break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, or holding F11 would flip the mode again and again.
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat && !headless_) SetFullScreen(!fullScreen_);
                break;
            default:
                break;
        }
    }
}

void Display::HandleWindowEvent(const SDL_Event& event) {
    Runtime* runtime = Runtime::CurrentOrNull();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window makes SDL send a quit event as well, so one click can reach
            // Quit() twice.
            if (runtime) runtime->Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the calls: one pause per minimising, and no resume without a pause. A
            // SHOWN event for a window that was never minimised therefore sends nothing.
            if (!minimised_) {
                minimised_ = true;
                if (runtime) runtime->SendApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) {
                minimised_ = false;
                if (runtime) runtime->SendApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (runtime) runtime->SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (runtime) runtime->SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A resize by the user can arrive as both events; the second merely reads the same size
        // again.
        case SDL_WINDOWEVENT_RESIZED:
            UpdateScreenState();
            break;
        default:
            break;
    }
}

void Display::Render() {
    // Back to the screen, in case a texture was left as the render target.
    SDL_SetRenderTarget(renderer_, nullptr);
    // Headless, the screen is a surface of ours: copies may be blended straight into it.
    renderSystem_.Render(renderer_, width_, height_, headless_ ? surface_ : nullptr);
}

void Display::Present() {
    // Has to come before SDL_RenderPresent, after which the back buffer's contents are undefined.
    // A path queued twice is written twice, and the map keeps the last result.
    if (!pendingScreenshots_.empty()) {
        auto paths = std::move(pendingScreenshots_);
        pendingScreenshots_.clear();
        for (const auto& path : paths) writtenScreenshots_[path] = WritePng(path);
    }
    if (!headless_) SDL_RenderPresent(renderer_);
}

// The cast makes the product size_t arithmetic: 1920x1080 needs 8,294,400 bytes. The caller's
// render target is put back on failure too. A failed read leaves `out` at full size; the overload
// returning a vector empties it instead.
bool Display::ReadPixels(std::vector<std::uint8_t>& out) {
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        Log::Error(std::string("Display: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> Display::ReadPixels() {
    std::vector<std::uint8_t> out;
    if (!ReadPixels(out)) out.clear();
    return out;
}

bool Display::WritePng(const std::string& path) {
    std::vector<std::uint8_t> pixels;
    if (!ReadPixels(pixels)) return false;
    // Encoded in memory and written by us: the image library does not see a write the disk
    // refuses, and would report a truncated file as saved.
    std::string why;
    const std::vector<std::uint8_t> png = EncodeImage(pixels.data(), width_, height_, ImageFormat::Png, 0, why);
    if (png.empty()) {
        Log::Error("Display: cannot encode screenshot '" + path + "': " + why);
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code is not looked at here: if the folder is missing, opening the file fails and
    // is reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so a full disk may show only now. The stream's state after it
    // covers opening, writing and closing together.
    out.close();
    if (!out) {
        // Taken before the message is built, because later calls may overwrite errno.
        const int error = errno;
        Log::Error("Display: cannot write screenshot '" + path + "': " + std::strerror(error));
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);  // no half picture
        return false;
    }
    return true;
}

// Empty means pending or never asked for. Headless screenshots are not recorded here, so they give
// empty as well.
std::optional<bool> Display::ScreenshotWritten(const std::string& path) const {
    auto it = writtenScreenshots_.find(path);
    if (it == writtenScreenshots_.end()) return std::nullopt;
    return it->second;
}

bool Display::SaveScreenshot(const std::string& path) {
    if (path.empty()) {
        Log::Error("Display: screenshot path is empty");
        return false;
    }
    if (headless_) return WritePng(path);
    // Drops the outcome of an earlier screenshot at the same path, which would otherwise be read
    // as the answer to this one. The true returned below means queued, not written.
    writtenScreenshots_.erase(path);
    pendingScreenshots_.push_back(path);
    return true;
}

void Display::SetFullScreen(bool fullScreen) {
    if (headless_ || fullScreen == fullScreen_) return;
    if (!fullScreen && coveringScreen_) {
        // Full screen was made by hand: give the window its frame and place back.
        coveringScreen_ = false;
        fullScreen_ = false;
        PlaceWindow(true, windowedRect_);
        return;
    }
    if (fullScreen) {
        // Read before the switch, while SDL still reports the windowed place and size; the
        // hand-made full screen goes back to this rectangle.
        SDL_GetWindowPosition(window_, &windowedRect_.x, &windowedRect_.y);
        SDL_GetWindowSize(window_, &windowedRect_.w, &windowedRect_.h);
    }
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Display: cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullScreen_ = fullScreen;
    // SDL's answer is only provisional, so the next pumps compare it with the window system's.
    fullScreenCheck_ = kFullScreenCheckFrames;
    UpdateScreenState();
}

// Example: SDL says 1920x1080 but the window stays at 1280x720. The counter starts at 60, checks 1
// to 59 return early, and the 60th, at 0, covers the screen. When the sizes agree, the state is
// refreshed if stale and the watch goes on until the counter runs out.
void Display::CheckFullScreenTook() {
    --fullScreenCheck_;
    int realWidth = 0, realHeight = 0;
    if (!SystemWindowSize(window_, realWidth, realHeight)) {
        fullScreenCheck_ = 0;  // nothing to ask: SDL's word is all there is
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (realWidth == width && realHeight == height) {
        if (width != width_ || height != height_) UpdateScreenState();
        return;
    }
    if (!fullScreen_ || coveringScreen_ || fullScreenCheck_ > 0) return;  // still on its way
    // The window system never granted full screen (no window manager): cover the screen with a
    // frameless window instead, which needs nobody's consent, so that what is drawn, laid out
    // and hit is the window the player sees.
    Log::Warning("Display: the window system kept the window at " + std::to_string(realWidth) + "x" +
                 std::to_string(realHeight) + "; covering the screen with a frameless window instead");
    // SDL's own full-screen state is dropped first, as SDL does not apply a new place or size to a
    // window it holds in full screen. fullScreen_ stays true, since the player still sees a full
    // screen.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_Rect bounds{0, 0, 0, 0};
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) bounds = windowedRect_;
    // Set before PlaceWindow() restarts the watch: it stops this fallback from running a second
    // time, and tells SetFullScreen(false) to restore the frame by hand.
    coveringScreen_ = true;
    PlaceWindow(false, bounds);
}

// Serves both covering the screen and undoing it. The window system may act later than SDL
// reports, so the watch starts over.
void Display::PlaceWindow(bool framed, const SDL_Rect& rect) {
    SDL_SetWindowBordered(window_, framed ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowPosition(window_, rect.x, rect.y);
    SDL_SetWindowSize(window_, rect.w, rect.h);
    fullScreenCheck_ = kFullScreenCheckFrames;
    UpdateScreenState();
}

// The new surface and renderer are made before the old pair is touched, so a failure leaves the
// display working at its old size. The old picture is not carried over: draw again before reading
// pixels.
bool Display::Resize(int width, int height) {
    if (!headless_ || width <= 0 || height <= 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error(std::string("Display: cannot resize: ") + SDL_GetError());
        return false;
    }
    Texture::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = renderer;
    surface_ = surface;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateScreenState();
    return true;
}

}  // namespace Engine
