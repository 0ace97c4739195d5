/*
 * Collects touch, mouse and key events from SDL and from injected calls, and turns them into a
 * per-frame snapshot that the Input getters read. Incoming events take the form of RawEvent;
 * ProcessFrame gathers them in order, and Apply changes the single shared State or asks for an
 * event to wait. A direct touch can drive mouse button 0 and the mouse can drive a simulated
 * touch, with primaryFinger and simulatedFinger recording which link is active. Attach must have
 * found a runtime for the hook to run ProcessFrame; injected events stay queued until it runs.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/MouseMessages.h"
#include "engine/render/Display.h"
#include "engine/render/HookSet.h"

namespace Engine {
namespace {

// Measured from the end of one touch to the start of the next, so how long a finger stays down
// does not count.
constexpr double kTapInterval = 0.5;  // seconds between taps that count as one multi-tap
constexpr float kTapDistance = 50.0f;  // pixels

// Common form of SDL and injected input, so both go through the same rules in Apply.
struct RawEvent {
    enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, Scroll, KeyDown, KeyUp };
    Kind kind;
    int id = 0;  // finger, button or key
    // Holds the wheel delta for Scroll; keys and TouchCancel leave it zero, and Apply does not
    // read it for them.
    Vector2 position;
};

struct State {
    std::vector<RawEvent> queued;
    // Events that Apply refused this frame, plus later ones for the same finger, button or key;
    // they run first next frame.
    std::vector<RawEvent> deferred;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool simulate = true;
    int primaryFinger = -1;    // the direct touch that drives the mouse
    int simulatedFinger = -1;  // the touch the mouse drives
    // An id stays here until its own up or cancel arrives, even if the first finger lifts before
    // it.
    std::set<int> ignoredFingers;  // fingers dropped while multi-touch is off
    Vector2 mousePosition;
    // held lasts from press to release; down and up are edges that ProcessFrame clears at the
    // start of the next frame.
    std::array<bool, 3> held{}, down{}, up{};
    Vector2 scroll;
    bool mouseFromTouch = false;
    std::bitset<static_cast<size_t>(KeyCode::Count)> keys, keysDown, keysUp;
    // Maps SDL finger ids to the small ids in Touch; an entry lives from finger down to finger up,
    // as translated.
    std::map<SDL_FingerID, int> sdlFingers;
    // Far enough in the past that a first touch at time 0 is not counted as a second tap.
    double lastTapTime = -100.0;
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    // PumpCount of the display when its events were last taken, so one pump is not applied twice.
    uint64_t lastPump = 0;
    HookSet hooks;
};

// Built on first use, so Input can be called before main without depending on the order of static
// initialisation.
State& S() {
    static State state;
    return state;
}

double Now() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetTimeState().unscaledTime : 0.0;
}

// Also finds touches that ended or were canceled this frame, so callers check the phase. The
// pointer goes into a vector: adding or erasing touches can invalidate it.
Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Touches lifted this frame do not count, so with multi-touch off a new finger can begin in the
// frame the old one lifts.
bool AnyDirectTouch() {
    for (const Touch& t : S().touches)
        if (t.type == TouchType::Direct && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

// The lowest id neither a touch nor a finger SDL already reported holds.
int FreeFingerId() {
    // An id is tested against both lists because a finger translated in this batch is mapped
    // before its touch exists, while a lifted one loses its mapping before its touch leaves the
    // list.
    for (int id = 0;; ++id) {
        bool mapped = false;
        for (auto& entry : S().sdlFingers) mapped = mapped || entry.second == id;
        if (!FindTouch(id) && !mapped) return id;
    }
}

// A touch that starts soon after and near the last finished one continues its tap count. For
// example, a tap ending at time 10.0 at (100, 100) with count 1, then a touch at 10.3 at (130,
// 140), is 0.3 s and exactly 50 pixels away, so it gets tapCount 2. Otherwise the count stays at
// 1.
void BeginTouch(int id, Vector2 position, TouchType type) {
    State& s = S();
    Touch touch;
    touch.fingerId = id;
    touch.position = position;
    touch.phase = TouchPhase::Began;
    touch.type = type;
    double now = Now();
    if (now - s.lastTapTime <= kTapInterval && Vector2::Distance(position, s.lastTapPosition) <= kTapDistance)
        touch.tapCount = s.lastTapCount + 1;
    s.touches.push_back(touch);
}

// Several moves in one frame add up: x going 10, 14, 20 gives a delta of 4 + 6 = 10. A touch that
// began this frame keeps Began, so readers do not miss its start.
void MoveTouch(Touch& touch, Vector2 position) {
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

// The touch stays in the list with its final phase until the next ProcessFrame removes it. A
// canceled touch leaves the tap record alone, so it does not count towards a multi-tap.
void EndTouch(Touch& touch, Vector2 position, bool canceled) {
    State& s = S();
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (!canceled) {
        s.lastTapTime = Now();
        s.lastTapPosition = position;
        s.lastTapCount = touch.tapCount;
    }
}

// The position is updated even when the button is out of range or already held; the down edge is
// set just on a real change from released to held.
void PressButton(int button, Vector2 position) {
    State& s = S();
    s.mousePosition = position;
    if (button < 0 || button > 2 || s.held[button]) return;
    s.held[button] = true;
    s.down[button] = true;
}

void ReleaseButton(int button, Vector2 position) {
    State& s = S();
    s.mousePosition = position;
    if (button < 0 || button > 2 || !s.held[button]) return;
    s.held[button] = false;
    s.up[button] = true;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const RawEvent& e, std::set<std::pair<int, int>>& changed) {
    // A true result means the event is finished with, including when it was ignored; false makes
    // ProcessFrame keep it for the next frame.
    State& s = S();
    // The group numbers must agree with GroupOf: 0 for fingers, 1 for mouse buttons, 2 for keys.
    // They keep finger 0, button 0 and key 0 apart.
    auto transition = [&](int group, int id) {
        // A second change of the same finger, button or key in one frame waits a frame.
        if (changed.count({group, id})) return false;
        changed.insert({group, id});
        return true;
    };
    switch (e.kind) {
        case RawEvent::TouchDown: {
            if (FindTouch(e.id) || s.ignoredFingers.count(e.id)) {
                if (Touch* t = FindTouch(e.id); t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
                    return false;  // lifted this frame: the new press is next frame's
                }
                return true;  // already down: a repeated press means nothing
            }
            if (!s.multiTouch && AnyDirectTouch()) {
                s.ignoredFingers.insert(e.id);
                return true;
            }
            if (!transition(0, e.id)) return false;
            // Must be worked out before BeginTouch, after which AnyDirectTouch is true. A button 0
            // already held by the mouse is not taken over by the finger.
            bool first = !AnyDirectTouch() && !s.held[0];
            BeginTouch(e.id, e.position, TouchType::Direct);
            if (first) {
                s.primaryFinger = e.id;
                s.mouseFromTouch = true;
                PressButton(0, e.position);
            }
            return true;
        }
        case RawEvent::TouchMove: {
            Touch* t = FindTouch(e.id);
            if (!t || t->type != TouchType::Direct) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            MoveTouch(*t, e.position);
            // Other fingers move their own touch but leave the mouse where it is.
            if (e.id == s.primaryFinger) s.mousePosition = e.position;
            return true;
        }
        case RawEvent::TouchUp:
        case RawEvent::TouchCancel: {
            if (s.ignoredFingers.erase(e.id)) return true;
            Touch* t = FindTouch(e.id);
            if (!t || t->type != TouchType::Direct) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (!transition(0, e.id)) return false;
            // A cancel carries no position, so the last known one is used; taking the event's zero
            // would give a false jump to the corner.
            Vector2 at = e.kind == RawEvent::TouchCancel ? t->position : e.position;
            EndTouch(*t, at, e.kind == RawEvent::TouchCancel);
            // Remaining fingers do not inherit the mouse: a new primary finger is chosen when one
            // goes down with no other direct touch active.
            if (e.id == s.primaryFinger) {
                s.primaryFinger = -1;
                ReleaseButton(0, at);
            }
            return true;
        }
        case RawEvent::MouseMove:
            if (s.primaryFinger >= 0) return true;  // a finger drives the mouse
            s.mouseFromTouch = false;
            s.mousePosition = e.position;
            // Dragging with the left button held carries the simulated touch along.
            if (Touch* t = s.simulatedFinger >= 0 ? FindTouch(s.simulatedFinger) : nullptr)
                if (t->phase != TouchPhase::Ended) MoveTouch(*t, e.position);
            return true;
        case RawEvent::MouseDown: {
            if (e.id < 0 || e.id > 2) return true;
            if (s.held[e.id] && !s.up[e.id]) return true;
            if (!transition(1, e.id)) return false;  // released this frame: the new press is next frame's
            s.mouseFromTouch = false;
            PressButton(e.id, e.position);
            // The touch made here follows the mouse through MouseMove and ends in MouseUp. It is
            // skipped while a finger is down, so real and simulated touches do not start together.
            if (e.id == 0 && s.simulate && !AnyDirectTouch()) {
                s.simulatedFinger = FreeFingerId();
                BeginTouch(s.simulatedFinger, e.position, TouchType::Simulated);
            }
            return true;
        }
        case RawEvent::MouseUp: {
            if (e.id < 0 || e.id > 2 || !s.held[e.id]) return true;
            if (!transition(1, e.id)) return false;
            ReleaseButton(e.id, e.position);
            if (e.id == 0 && s.simulatedFinger >= 0) {
                // Ended as a normal touch, so a quick double click also yields tapCount 2.
                if (Touch* t = FindTouch(s.simulatedFinger)) EndTouch(*t, e.position, false);
                s.simulatedFinger = -1;
            }
            return true;
        }
        case RawEvent::Scroll:
            // Wheel events within one frame add up.
            s.scroll += e.position;
            return true;
        case RawEvent::KeyDown:
            // Id 0 and ids past the last key are dropped before they index the bitsets, and a
            // press of a key already down is ignored.
            if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count) || s.keys[e.id]) return true;
            if (!transition(2, e.id)) return false;
            s.keys[e.id] = true;
            s.keysDown[e.id] = true;
            return true;
        case RawEvent::KeyUp:
            if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count) || !s.keys[e.id]) return true;
            if (!transition(2, e.id)) return false;
            s.keys[e.id] = false;
            s.keysUp[e.id] = true;
            return true;
    }
    return true;
}

// Names the sequence an event belongs to, which with its id decides what must wait behind what.
// Group 3, mouse moves and scrolls, is not held back.
int GroupOf(const RawEvent& e) {
    switch (e.kind) {
        case RawEvent::TouchDown:
        case RawEvent::TouchMove:
        case RawEvent::TouchUp:
        case RawEvent::TouchCancel: return 0;
        case RawEvent::MouseDown:
        case RawEvent::MouseUp: return 1;
        case RawEvent::KeyDown:
        case RawEvent::KeyUp: return 2;
        default: return 3;
    }
}

// Converts one SDL event to zero or more RawEvents in pixel coordinates. It also updates the
// finger map, so each SDL event must pass through here once and in order.
void TranslateSdl(const SDL_Event& event, const Display& display, std::vector<RawEvent>& out) {
    const float w = static_cast<float>(display.Width()), h = static_cast<float>(display.Height());
    const float ppp = display.PixelsPerPoint();
    // Mouse positions arrive in window points from the top. With a height of 600 and 2 pixels per
    // point, y = 10 becomes 600 - 1 - 20 = 579.
    auto mouse = [&](int x, int y) { return Vector2(static_cast<float>(x) * ppp, h - 1.0f - static_cast<float>(y) * ppp); };
    // Finger positions arrive as fractions of the window. At y = 1 the formula gives -1, which the
    // clamp raises to 0.
    auto finger = [&](float x, float y) { return Vector2(x * w, std::max(0.0f, h - 1.0f - y * h)); };
    auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
    State& s = S();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can synthesise mouse events from touches. They are dropped because Apply already
            // drives the mouse from the primary finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back({RawEvent::MouseMove, 0, mouse(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || button(event.button.button) < 0) break;
            out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? RawEvent::MouseDown : RawEvent::MouseUp,
                           button(event.button.button), mouse(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports reversed values; the sign turns them back, so the
            // same direction means the same thing on both settings.
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back({RawEvent::Scroll, 0, Vector2(event.wheel.preciseX * sign, event.wheel.preciseY * sign)});
            break;
        }
        case SDL_FINGERDOWN: {
            // SDL's finger ids are large and arbitrary; the game sees small ones, reused.
            int id = FreeFingerId();
            // Stored at once, so a second finger going down in the same batch gets a different id.
            s.sdlFingers[event.tfinger.fingerId] = id;
            out.push_back({RawEvent::TouchDown, id, finger(event.tfinger.x, event.tfinger.y)});
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = s.sdlFingers.find(event.tfinger.fingerId);
            // A finger with no mapping, such as one that was down when Reset cleared the map, is
            // ignored until it is pressed again.
            if (it == s.sdlFingers.end()) break;
            out.push_back({event.type == SDL_FINGERUP ? RawEvent::TouchUp : RawEvent::TouchMove, it->second,
                           finger(event.tfinger.x, event.tfinger.y)});
            // Erased after the event is built, since the line above still reads the id through the
            // iterator.
            if (event.type == SDL_FINGERUP) s.sdlFingers.erase(it);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            KeyCode key = Input::FromSdlKey(event);
            if (key == KeyCode::None) break;
            out.push_back({event.type == SDL_KEYDOWN ? RawEvent::KeyDown : RawEvent::KeyUp, static_cast<int>(key), {}});
            break;
        }
        case SDL_WINDOWEVENT:
            // The releases are sent as ordinary KeyUp events, so GetKeyUp reports them as well.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons released while another window has focus never arrive.
                for (size_t k = 1; k < s.keys.size(); ++k)
                    if (s.keys[k]) out.push_back({RawEvent::KeyUp, static_cast<int>(k), {}});
            }
            break;
        default:
            break;
    }
}

// Without a runtime Attach does nothing and the event simply waits in the queue.
void Queue(RawEvent event) {
    Input::Attach();
    S().queued.push_back(event);
}

}  // namespace

// Does nothing when there is no runtime or the hooks are already on this one. Otherwise it moves
// the hooks over and clears the state left by the earlier runtime.
void Input::Attach() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return;
    State& s = S();
    if (s.hooks.IsAttachedTo(runtime)) return;
    s.hooks.RemoveAll();
    // A new runtime starts with nothing held, but keeps what was injected before it.
    auto queued = std::move(s.queued);
    bool multiTouch = s.multiTouch, simulate = s.simulate;
    Reset();
    // Put back after Reset, which empties the queue; otherwise the injections made before the
    // runtime existed would be lost.
    s.queued = std::move(queued);
    s.multiTouch = multiTouch;
    s.simulate = simulate;
    s.hooks.Add(FramePhase::Input, [] { ProcessFrame(); }, 0);
    s.hooks.Add(FramePhase::PointerEvents, [] { detail::DispatchMouseMessages(); }, 100);
}

// Leaves the multi-touch and simulation settings and the installed hooks as they are.
void Input::Reset() {
    State& s = S();
    s.queued.clear();
    s.deferred.clear();
    s.touches.clear();
    s.primaryFinger = -1;
    s.simulatedFinger = -1;
    s.ignoredFingers.clear();
    s.mousePosition = {};
    s.held = {};
    s.down = {};
    s.up = {};
    s.scroll = {};
    s.mouseFromTouch = false;
    s.keys.reset();
    s.keysDown.reset();
    s.keysUp.reset();
    s.sdlFingers.clear();
    s.lastTapTime = -100.0;
    s.lastTapCount = 0;
    // Marks the current pump as already read, so events pumped before the reset do not come back
    // in the next ProcessFrame.
    if (Display* display = Display::Current()) s.lastPump = display->PumpCount();
    detail::ResetMouseMessages();
}

// Ends last frame's edges, gathers events oldest first (deferred, then injected, then SDL), and
// applies them. The clearing has to come first, or it would wipe the edges that this frame's
// events set.
void Input::ProcessFrame() {
    State& s = S();
    // What lasted one frame is over.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Touches start the frame as Stationary; a move event during it turns them to Moved.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.down = {};
    s.up = {};
    s.scroll = {};
    s.keysDown.reset();
    s.keysUp.reset();

    // Moved into a local list because the loop below adds to s.deferred while it walks these
    // events.
    std::vector<RawEvent> events = std::move(s.deferred);
    s.deferred.clear();
    events.insert(events.end(), s.queued.begin(), s.queued.end());
    s.queued.clear();
    if (Display* display = Display::Current(); display && display->PumpCount() != s.lastPump) {
        s.lastPump = display->PumpCount();
        for (const SDL_Event& e : display->FrameEvents()) TranslateSdl(e, *display, events);
    }

    std::set<std::pair<int, int>> changed;
    std::set<std::pair<int, int>> waiting;  // keep the order of what waits
    for (const RawEvent& e : events) {
        std::pair<int, int> key{GroupOf(e), e.id};
        // Without this check a later event could overtake one that waits. Take a key's down, up,
        // down in one frame: the first down applies and the up is deferred. The second down, if
        // applied now, would find the key still held and be dropped as a repeat. Here it waits
        // too, and the three changes spread over three frames.
        if (GroupOf(e) != 3 && waiting.count(key)) {
            s.deferred.push_back(e);
            continue;
        }
        // A finger's press and its mouse press are one change: the mouse follows the finger.
        if (!Apply(e, changed)) {
            s.deferred.push_back(e);
            waiting.insert(key);
        }
    }
}

// Includes touches that ended or were canceled this frame, so their last phase can be read.
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

// The reference points into the live list, so copy the touch to keep it past the next ProcessFrame
// or Reset.
const Touch& Input::GetTouch(int index) {
    auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

// Returns a copy, which stays valid when the list changes.
std::optional<Touch> Input::GetTouchById(int fingerId) {
    if (Touch* t = FindTouch(fingerId)) return *t;
    return std::nullopt;
}

bool Input::MultiTouchEnabled() { return S().multiTouch; }
// Checked when a finger goes down; fingers already down carry on.
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::SimulateTouchWithMouse() { return S().simulate; }
// Checked when the left button goes down; a simulated touch already under way still follows the
// mouse and ends with the release.
void Input::SetSimulateTouchWithMouse(bool enabled) { S().simulate = enabled; }

Vector2 Input::MousePosition() { return S().mousePosition; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button <= 2 && S().down[button]; }
bool Input::GetMouseButton(int button) { return button >= 0 && button <= 2 && S().held[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button <= 2 && S().up[button]; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
bool Input::IsMouseFromTouch() { return S().mouseFromTouch; }

bool Input::GetKeyDown(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count && S().keysDown[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count && S().keys[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count && S().keysUp[static_cast<size_t>(key)]; }
// Mouse buttons count as keys here, and so does a primary finger, since it holds button 0.
bool Input::AnyKey() { return S().keys.any() || S().held[0] || S().held[1] || S().held[2]; }
bool Input::AnyKeyDown() { return S().keysDown.any() || S().down[0] || S().down[1] || S().down[2]; }

// The caller's finger id is used as given, without the SDL finger map, so later calls for the same
// touch must repeat it.
void Input::InjectTouchBegin(int fingerId, Vector2 position) { Queue({RawEvent::TouchDown, fingerId, position}); }
void Input::InjectTouchMove(int fingerId, Vector2 position) { Queue({RawEvent::TouchMove, fingerId, position}); }
void Input::InjectTouchEnd(int fingerId, Vector2 position) { Queue({RawEvent::TouchUp, fingerId, position}); }
void Input::InjectTouchCancel(int fingerId) { Queue({RawEvent::TouchCancel, fingerId, {}}); }
void Input::InjectMouseMove(Vector2 position) { Queue({RawEvent::MouseMove, 0, position}); }
void Input::InjectMouseDown(int button, Vector2 position) { Queue({RawEvent::MouseDown, button, position}); }
void Input::InjectMouseUp(int button, Vector2 position) { Queue({RawEvent::MouseUp, button, position}); }
void Input::InjectScroll(Vector2 delta) { Queue({RawEvent::Scroll, 0, delta}); }
void Input::InjectKeyDown(KeyCode key) { Queue({RawEvent::KeyDown, static_cast<int>(key), {}}); }
void Input::InjectKeyUp(KeyCode key) { Queue({RawEvent::KeyUp, static_cast<int>(key), {}}); }

// Letters, digits and most others go by the keycode, which follows the keyboard layout, not the
// physical key position.
KeyCode Input::FromSdlKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return KeyCode::None;
    // Android's back button arrives as this scancode and is treated as Escape.
    if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
    SDL_Keycode k = event.key.keysym.sym;
    // Relies on the KeyCode letters being consecutive, as SDL's are: SDLK_c is 2 past SDLK_a and
    // gives A + 2. The digit and function key ranges below need the same of Alpha0 and F1.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_AC_BACK:
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        // Shares a KeyCode with the main Return key, so readers cannot tell the two apart.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_BACKQUOTE: return KeyCode::Backquote;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // TranslateSdl drops keys that map to None, so they do not reach AnyKey either.
        default: return KeyCode::None;
    }
}

}  // namespace Engine
