/*
 * Draws an overlay with a draggable frame-rate toggle, a system panel with a time-scale slider,
 * and a viewer for logged errors. OnLog gathers entries under mutex_, LateUpdate copies the
 * counters out and refreshes the figures about once a second, and OnGui draws from those copies
 * and handles the controls. OnEnable and OnDisable pair the subscriptions, while openErrorsLog
 * switches OnGui between the normal view and the error viewer.
 */
#include "framework/core/TestHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RichText.h"
#include "framework/core/AdsInterop.h"

namespace Vorn {

using Helper = HiddenInformation::TestHelper;

namespace {
float ScreenW() { return static_cast<float>(Engine::Screen::Width()); }
float ScreenH() { return static_cast<float>(Engine::Screen::Height()); }

// The overlay draws plain labels: the texts keep their markup, the screen shows their words.
std::string Plain(std::string_view text) {
    std::string out;
    for (const Engine::TextRun& run : Engine::ParseRichText(text)) out += run.text;
    return out;
}
}  // namespace

void Helper::OnEnable() {
    GuiBehaviour::OnEnable();
    const float w = ScreenW(), h = ScreenH();
    // Using the longer and shorter side keeps the button's size the same in both orientations:
    // 124.8 by 64.8 on a 1920 by 1080 screen. Each enable recomputes it, so a dragged position is
    // lost.
    mainBtnRect = {w * 0.01f, h * 0.5f, std::max(w, h) * 0.065f, std::min(w, h) * 0.06f};
    systemInfoRect = {5.0f, 0.0f, w * 0.5f, h * 0.5f};
    listener_ = Engine::Log::AddListener([this](const Engine::LogMessage& message) { OnLog(message); });
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() +=
        Engine::Delegate<void(bool)>::Bind(this, &Helper::OnAdvertVisibility);
}

void Helper::OnDisable() {
    GuiBehaviour::OnDisable();
    if (listener_ >= 0) Engine::Log::RemoveListener(listener_);
    // A negative value means no listener is registered.
    listener_ = -1;
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() -=
        Engine::Delegate<void(bool)>::Bind(this, &Helper::OnAdvertVisibility);
    // Closing the viewer re-enables the event system that OpenErrors switched off; otherwise the
    // scene's UI would stay without input.
    if (openErrorsLog) CloseErrors();
}

// Called on the writing thread under the log's lock: record only, never log.
void Helper::OnLog(const Engine::LogMessage& message) {
    if (message.kind != Engine::LogKind::Error && message.kind != Engine::LogKind::Exception) return;
    std::string entry = "-- " + message.text + "\n";
    // Counts one extra line for each full 55 characters, so 120 characters add 2. OpenErrors uses
    // the sum to size the scrolled content.
    int extra = static_cast<int>(message.text.size() / 55);
    std::istringstream stack(message.stack);
    std::string line;
    int shown = 0;
    // Blank stack lines are skipped without counting towards the three. The limit is tested first,
    // so no further line is read once it is reached.
    while (shown < 3 && std::getline(stack, line)) {
        if (line.empty()) continue;
        entry += " > " + line + "\n";
        extra += static_cast<int>(line.size() / 55);
        ++shown;
    }
    entry += "\n";
    // The entry is built before locking, which keeps the lock short; the text and both counters
    // then change together.
    std::lock_guard<std::mutex> lock(mutex_);
    errorsList_ += entry;
    ++recordedErrors_;
    recordedExtraLines_ += extra;
}

void Helper::OnAdvertVisibility(bool visible) {
    if (visible) ++interShownCount;
}

std::string Helper::ErrorsList() const {
    // The copy is made under the lock because another thread may be appending.
    std::lock_guard<std::mutex> lock(mutex_);
    return errorsList_;
}

// Turns slider positions 0 to 6 into half steps from 0 to 3: 3.7 floors to 3 and gives 1.5.
float Helper::SliderToTimeScale(float value) { return std::floor(std::clamp(value, 0.0f, 6.0f)) * 0.5f; }

std::string Helper::ScaleLabel(float timeScale) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(timeScale));
    return "<b>Scale x" + std::string(text) + "</b>";
}

std::string Helper::BuildSystemInfo() const {
    const double real = Engine::Time::RealtimeSinceStartup();
    // Minutes are not wrapped into hours, so 3725 seconds shows as 62:05.
    const int minutes = static_cast<int>(real / 60.0);
    const int seconds = static_cast<int>(real) % 60;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes, seconds);
    std::string info = "Scene: <b>" + Engine::SceneManager::GetActiveScene().name + "</b> : " +
                       std::to_string(static_cast<int>(Engine::Time::TimeSinceSceneLoad())) + " sec" + "\nInter count " +
                       std::to_string(interShownCount) + "\nTime: " + clock;
    if (lastFPS < 15) info += "<color=red>";
    else if (lastFPS < 50) info += "<color=orange>";
    info += " FPS: " + std::to_string(lastFPS);
    // Uses the same bound as the orange case, so it closes whichever of the two colour tags was
    // opened.
    if (lastFPS < 50) info += "</color>";
    return info;
}

void Helper::LateUpdate() {
    {
        // OnGui reads these copies without locking. The block releases the mutex early, since an
        // error logged later in this method would enter OnLog and need it again.
        std::lock_guard<std::mutex> lock(mutex_);
        errorsCount = recordedErrors_;
        additionalLine = recordedExtraLines_;
    }
    // Pointer in the overlay's coordinates: origin at the top left.
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer{mouse.x, ScreenH() - mouse.y};
    if (Engine::Input::GetMouseButtonDown(0) && mainBtnRect.Contains(pointer)) {
        drag = true;
        // Keeps the distance from the pointer to the centre, so the button does not jump when it
        // is grabbed off-centre.
        startTouch = mainBtnRect.Center() - pointer;
    } else if (drag && Engine::Input::GetMouseButton(0)) {
        mainBtnRect.SetCenter(pointer + startTouch);
    }
    if (Engine::Input::GetMouseButtonUp(0)) drag = false;

    const float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // Dragging above needs every frame; the figures below are refreshed at most once a second.
    if (now < nextUpdateTime) return;
    nextUpdateTime = now + 1.0f;
    const float frame = Engine::Time::UnscaledDeltaTime();
    // This is a sample of one frame, not an average, and unscaled time keeps the slider from
    // affecting it. A frame of 0.02 seconds gives about 50; a zero frame time gives 0.
    lastFPS = frame > 0.0f ? static_cast<int>(1.0f / frame) : 0;
    if (open) totalSystemInfo = BuildSystemInfo();
}

void Helper::OnGui() {
    // The style is shared by everything drawn through Gui, so it is saved here and put back at the
    // end.
    const Engine::GuiStyle previous = Engine::Gui::Style();
    // Made once, from the style current at the first draw. A button 64.8 high gives font size 32
    // and a label line height of 41.6.
    if (!stylesMade_) {
        btnStyle = previous;
        labelStyle = previous;
        btnStyle.fontSize = labelStyle.fontSize = std::max(8, static_cast<int>(mainBtnRect.height * 0.5f));
        labelStyle.lineHeight = static_cast<float>(labelStyle.fontSize) * 1.3f;
        stylesMade_ = true;
    }
    const float w = mainBtnRect.width, h = mainBtnRect.height;
    if (!openErrorsLog) {
        Engine::Gui::Style() = btnStyle;
        open = Engine::Gui::Toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS));
        if (open) {
            Engine::Gui::Style() = labelStyle;
            Engine::Gui::Label(systemInfoRect, Plain(totalSystemInfo));
            const Engine::Rect slider{mainBtnRect.x + w * 1.1f, mainBtnRect.y, w * 3.0f, h};
            // The slider works in half steps, so a time scale of 1.5 sits at position 3.
            const float value = Engine::Gui::HorizontalSlider(slider, Engine::Time::TimeScale() * 2.0f, 0.0f, 6.0f);
            const float scale = SliderToTimeScale(value);
            if (scale != Engine::Time::TimeScale()) {
                Engine::Time::SetTimeScale(scale);
                // The audio hook is called only for the first change made here, and the flag is
                // cleared even when no hook is set.
                if (firstChange) {
                    firstChange = false;
                    if (HiddenInformation::audioFollowsTimeScale) HiddenInformation::audioFollowsTimeScale(true);
                }
            }
            Engine::Gui::Label({slider.x, slider.y - h, slider.width, h}, Plain(ScaleLabel(Engine::Time::TimeScale())));
        }
        if (errorsCount > 0) {
            Engine::Gui::Style() = btnStyle;
            if (Engine::Gui::Button({mainBtnRect.x, mainBtnRect.y + h + 3.0f, w * 2.0f, h},
                                    "ERRORS: " + std::to_string(errorsCount)))
                OpenErrors();
        }
    } else {
        Engine::Gui::Style() = labelStyle;
        scrollPosition = Engine::Gui::BeginScrollView({5.0f, 0.0f, ScreenW() - 15.0f, ScreenH()}, scrollPosition,
                                                      errorContentRect);
        Engine::Gui::Label(errorContentRect, errorContent);
        // An unlabelled button over the text lets a click on the content close the viewer, except
        // in the 20 units at its right edge.
        if (Engine::Gui::Button({errorContentRect.x, errorContentRect.y, errorContentRect.width - 20.0f,
                                 errorContentRect.height},
                                ""))
            CloseErrors();
        Engine::Gui::EndScrollView();
    }
    Engine::Gui::Style() = previous;
}

void Helper::OpenErrors() {
    openErrorsLog = true;
    errorContent = ErrorsList();
    const int lineFeeds = static_cast<int>(std::count(errorContent.begin(), errorContent.end(), '\n'));
    // The height counts line feeds plus the estimated wrapped lines: 10 and 2 at a line height of
    // 41.6 give 499.2.
    errorContentRect = {0.0f, 0.0f, ScreenW() * 0.95f,
                        labelStyle.lineHeight * static_cast<float>(lineFeeds + additionalLine)};
    // Starts at the bottom, where the newest entries are.
    scrollPosition = {0.0f, errorContentRect.height};
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) {
        // The disabled system is remembered so that CloseErrors re-enables this one, whatever is
        // current by then.
        eventSystem = system;
        system->SetEnabled(false);
    }
    // OnLog ignores info messages, so these do not add to the error list.
    Engine::Log::Info("Font size = " + std::to_string(labelStyle.fontSize));
    Engine::Log::Info(std::to_string(lineFeeds));
}

void Helper::CloseErrors() {
    openErrorsLog = false;
    // The reference is empty when no system was current at opening, or when it has been destroyed
    // since.
    if (Engine::EventSystem* system = eventSystem.Get()) system->SetEnabled(true);
    eventSystem.Reset();
}

}  // namespace Vorn
