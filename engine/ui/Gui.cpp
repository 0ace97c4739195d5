/*
 * Each control call reads the frame's input, reports its result and appends draw commands to one
 * shared state. RunFrame resets the per-frame part of that state, samples the mouse, runs OnGui of
 * the enabled behaviours and then works out whether the pointer is over the overlay;
 * CollectOverlay turns the commands into quads. Controls have no objects of their own: an id
 * counted in call order ties a press to its control across frames. Areas and scroll views push
 * scopes that shift and clip the calls inside them, so a Begin needs its End within the same
 * OnGui.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// An empty text means a plain fill of rect. Otherwise rect is the box the text is aligned in, and
// the quad takes the size of the text's texture.
struct Command {
    Rect rect;  // GUI pixels, top-left origin
    Color color;
    std::string text;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::MiddleLeft;
    bool clipped = false;
    Rect clip;  // GUI pixels
};

// Origin and clip are absolute and already combined with the enclosing scope, so the top entry
// alone places and clips a control.
struct Scope {
    Vector2 origin;
    bool clipped = false;
    Rect clip;
    bool scroll = false;
    int scrollId = 0;
    Rect scrollRect;  // absolute
};

struct GuiState {
    std::vector<Ref<GuiBehaviour>> behaviours;
    std::vector<Command> commands;
    std::vector<Scope> scopes;
    GuiStyle style;
    // Restarts at 0 each frame. A control keeps its id only while the same number of controls is
    // called before it, so adding or dropping one in mid-press moves the press to another control.
    int nextId = 0;
    int active = 0;         // the control holding the press
    bool pressTaken = false;  // a control took this frame's press
    Vector2 mouse;          // GUI pixels
    Vector2 lastMouse;
    bool down = false, held = false, up = false;
    Vector2 wheel;
    std::map<int, Vector2> scrollDelta;  // drags of scroll views, applied next frame
    // Filled areas after clipping; RunFrame tests the pointer against them once all OnGui calls
    // are done.
    std::vector<Rect> hitRects;
    bool overGui = false;
};

GuiState& State() {
    static GuiState state;
    return state;
}

// Returns a copy, so callers may push a new scope while still reading the old one. With no scope
// open the origin is zero and nothing is clipped.
Scope Current() {
    const GuiState& s = State();
    return s.scopes.empty() ? Scope{} : s.scopes.back();
}

Rect Absolute(const Rect& r) {
    const Scope scope = Current();
    return Rect(r.x + scope.origin.x, r.y + scope.origin.y, r.width, r.height);
}

// Half-open, so controls that share an edge never both match: with spans 0-10 and 10-20, x = 10
// belongs to the second.
bool Inside(const Rect& r, Vector2 p) { return p.x >= r.XMin() && p.x < r.XMax() && p.y >= r.YMin() && p.y < r.YMax(); }

// The clip test keeps the part of a control that is scrolled out of view from reacting.
bool Hover(const Rect& absolute) {
    const Scope scope = Current();
    const Vector2 m = State().mouse;
    return Inside(absolute, m) && (!scope.clipped || Inside(scope.clip, m));
}

void Fill(const Rect& absolute, const Color& color) {
    const Scope scope = Current();
    State().commands.push_back({absolute, color, {}, 0, TextAnchor::MiddleLeft, scope.clipped, scope.clip});
    State().hitRects.push_back(scope.clipped ? Rect::MinMaxRect(std::max(absolute.XMin(), scope.clip.XMin()),
                                                                std::max(absolute.YMin(), scope.clip.YMin()),
                                                                std::min(absolute.XMax(), scope.clip.XMax()),
                                                                std::min(absolute.YMax(), scope.clip.YMax()))
                                             : absolute);
}

// Adds no hit rect, unlike Fill, so a bare Label does not count as GUI under the pointer.
void Write(const Rect& absolute, const std::string& text, TextAnchor anchor) {
    if (text.empty()) return;
    const Scope scope = Current();
    const GuiStyle& style = State().style;
    State().commands.push_back({absolute, style.textColor, text, style.fontSize, anchor, scope.clipped, scope.clip});
}

Rect Inset(const Rect& r, float by) { return Rect(r.x + by, r.y, std::max(0.0f, r.width - 2 * by), r.height); }

class GuiRenderer final : public IRenderSource {
public:
    void CollectOverlay(int, int screenHeight, RenderQueue& queue) override {
        const float h = static_cast<float>(screenHeight);
        auto flip = [h](const Rect& r) { return Rect(r.x, h - r.y - r.height, r.width, r.height); };
        // All commands share one maximal key, so the key does not order them among themselves;
        // they are submitted in call order.
        SortKey key;
        key.groupLayer = key.layer = INT_MAX;
        key.groupOrder = key.order = INT_MAX;
        // The draw items hold raw texture pointers. These shared references keep the text textures
        // alive until the next collection.
        textures_.clear();
        for (const Command& c : State().commands) {
            DrawItem item;
            item.key = key;
            if (c.clipped) {
                item.clip = ClipMode::Inside;
                item.clipRect = flip(c.clip);
            }
            Rect r = flip(c.rect);
            Rect uv(0, 0, 1, 1);
            if (!c.text.empty()) {
                auto texture = TextTexture(c.text, c.fontSize, false, false);
                if (!texture) continue;
                textures_.push_back(texture);
                item.texture = texture.get();
                const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
                // The anchor value is read as column = a % 3 and row = a / 3, rows counted from
                // the top. Value 4 gives column 1 and row 1, half the free space on both axes: an
                // 80 pixel text in a 200 pixel box starts 60 in.
                const int a = static_cast<int>(c.anchor);
                const float x = r.x + (r.width - tw) * (a % 3) * 0.5f;
                // Y grows upwards after the flip, so the row is inverted: row 0 gets the full free
                // height and lands at the top.
                const float y = r.y + (r.height - th) * (2 - a / 3) * 0.5f;
                // Whole pixel positions keep the text from being blurred by sampling between
                // texels.
                r = Rect(std::floor(x), std::floor(y), tw, th);
            }
            Color32 color(c.color);
            RenderVertex v[4] = {{{r.XMin(), r.YMin(), 0}, color, {uv.XMin(), uv.YMin()}},
                                 {{r.XMin(), r.YMax(), 0}, color, {uv.XMin(), uv.YMax()}},
                                 {{r.XMax(), r.YMax(), 0}, color, {uv.XMax(), uv.YMax()}},
                                 {{r.XMax(), r.YMin(), 0}, color, {uv.XMax(), uv.YMin()}}};
            queue.SubmitQuad(item, v);
        }
    }

private:
    std::vector<std::shared_ptr<Texture>> textures_;
};

void EnsureRenderer() {
    static GuiRenderer renderer;
    static bool registered = false;
    if (!registered) {
        IRenderSource::Register(&renderer);
        registered = true;
    }
}

}  // namespace

GuiStyle& Gui::Style() { return State().style; }

void Gui::Label(const Rect& rect, const std::string& text) {
    const Rect r = Absolute(rect);
    // Several lines stack by the style's line height.
    size_t start = 0;
    float y = r.y;
    // An empty line draws nothing but still advances y. Because of <=, empty text and text ending
    // in a newline pass through once more with an empty line, which Write drops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        Write(Rect(r.x, y, r.width, State().style.lineHeight), text.substr(start, end - start), TextAnchor::MiddleLeft);
        y += State().style.lineHeight;
        start = end + 1;
    }
}

void Gui::Box(const Rect& rect, const std::string& text) {
    const Rect r = Absolute(rect);
    Fill(r, State().style.boxColor);
    Write(Rect(r.x, r.y, r.width, State().style.lineHeight), text, TextAnchor::MiddleCenter);
}

bool Gui::Button(const Rect& rect, const std::string& text) {
    GuiState& s = State();
    const int id = ++s.nextId;
    const Rect r = Absolute(rect);
    const bool hover = Hover(r);
    // The first control called under the pointer takes the press, so where controls overlap the
    // earlier call wins although the later one is drawn on top.
    if (s.down && hover && !s.pressTaken) {
        s.active = id;
        s.pressTaken = true;
    }
    // Tested after the press is taken, so a press and release within one frame still clicks.
    const bool clicked = s.up && s.active == id && hover;
    const Color color = s.active == id && s.held ? s.style.activeColor : hover ? s.style.hoverColor : s.style.buttonColor;
    Fill(r, color);
    Write(Inset(r, s.style.padding), text, TextAnchor::MiddleCenter);
    return clicked;
}

bool Gui::Toggle(const Rect& rect, bool value, const std::string& text) {
    GuiState& s = State();
    const int id = ++s.nextId;
    const Rect r = Absolute(rect);
    const bool hover = Hover(r);
    if (s.down && hover && !s.pressTaken) {
        s.active = id;
        s.pressTaken = true;
    }
    // The flipped value exists only in the return value; the caller has to store it and pass it in
    // next frame.
    if (s.up && s.active == id && hover) value = !value;
    const float box = std::min(r.height, 28.0f);
    const Rect square(r.x, r.y + (r.height - box) * 0.5f, box, box);
    Fill(square, hover ? s.style.hoverColor : s.style.buttonColor);
    if (value) Fill(Rect(square.x + box * 0.25f, square.y + box * 0.25f, box * 0.5f, box * 0.5f), s.style.accentColor);
    Write(Rect(r.x + box + s.style.padding, r.y, std::max(0.0f, r.width - box - s.style.padding), r.height), text,
          TextAnchor::MiddleLeft);
    return value;
}

float Gui::HorizontalSlider(const Rect& rect, float value, float min, float max) {
    GuiState& s = State();
    const int id = ++s.nextId;
    const Rect r = Absolute(rect);
    const bool hover = Hover(r);
    if (s.down && hover && !s.pressTaken) {
        s.active = id;
        s.pressTaken = true;
    }
    const float lo = std::min(min, max), hi = std::max(min, max);
    // Hover is not needed once the slider is active, so a drag goes on outside the rect. With x =
    // 10, width 200 and the mouse at 60, t is 0.25.
    if (s.active == id && (s.held || s.down) && r.width > 0.0f) {
        const float t = std::clamp((s.mouse.x - r.x) / r.width, 0.0f, 1.0f);
        value = min + (max - min) * t;
    }
    // Applies without a press too, so a value passed in out of range comes back clamped. lo and hi
    // allow min to be larger than max.
    value = std::clamp(value, lo, hi);
    const float t = max != min ? (value - min) / (max - min) : 0.0f;
    Fill(Rect(r.x, r.y + r.height * 0.4f, r.width, r.height * 0.2f), s.style.boxColor);
    const float thumb = std::max(12.0f, r.height * 0.6f);
    // The thumb travels the width less its own size and so stays on the track: 200 wide and 30
    // high gives a thumb of 18 and an offset of at most 182.
    Fill(Rect(r.x + t * (r.width - thumb), r.y + (r.height - thumb) * 0.5f, thumb, thumb),
         s.active == id ? s.style.activeColor : s.style.accentColor);
    return value;
}

Vector2 Gui::BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& viewRect) {
    GuiState& s = State();
    const int id = ++s.nextId;
    const Rect r = Absolute(rect);
    // The drag was recorded by EndScrollView last frame, after the content had been placed, so it
    // takes effect here.
    if (auto it = s.scrollDelta.find(id); it != s.scrollDelta.end()) {
        scroll = scroll + it->second;
        s.scrollDelta.erase(it);
    }
    if (Hover(r)) scroll.y -= s.wheel.y * s.style.lineHeight * 3.0f;
    // Content smaller than the view gives a limit of 0, which pins the scroll at the start.
    const Vector2 limit{std::max(0.0f, viewRect.width - r.width), std::max(0.0f, viewRect.height - r.height)};
    scroll = {std::clamp(scroll.x, 0.0f, limit.x), std::clamp(scroll.y, 0.0f, limit.y)};
    Fill(r, s.style.boxColor);
    Scope scope = Current();
    Scope inner;
    inner.origin = {r.x - scroll.x + viewRect.x, r.y - scroll.y + viewRect.y};
    inner.clipped = true;
    // A nested view is cut to the overlap with its parent's clip, so it can't draw or be hit
    // outside the parent.
    inner.clip = scope.clipped ? Rect::MinMaxRect(std::max(r.XMin(), scope.clip.XMin()), std::max(r.YMin(), scope.clip.YMin()),
                                                  std::min(r.XMax(), scope.clip.XMax()), std::min(r.YMax(), scope.clip.YMax()))
                               : r;
    inner.scroll = true;
    inner.scrollId = id;
    inner.scrollRect = r;
    s.scopes.push_back(inner);
    return scroll;
}

void Gui::EndScrollView() {
    GuiState& s = State();
    if (s.scopes.empty() || !s.scopes.back().scroll) {
        Log::Warning("Gui: EndScrollView without BeginScrollView");
        return;
    }
    const Scope scope = s.scopes.back();
    // Popped before the Hover below, so the view is tested against its parent's clip. Running
    // after the controls inside, it gets just the presses they left; an inner view ends first and
    // wins over the outer one.
    s.scopes.pop_back();
    // A press on the view that no control inside took drags the content.
    if (s.down && !s.pressTaken && Hover(scope.scrollRect)) {
        s.active = scope.scrollId;
        s.pressTaken = true;
    }
    // Old minus new position makes the content follow the pointer: moving up by 10 lowers mouse.y
    // by 10 and raises scroll.y by 10.
    if (s.active == scope.scrollId && s.held) s.scrollDelta[scope.scrollId] = s.lastMouse - s.mouse;
}

void Gui::BeginArea(const Rect& rect) {
    const Rect r = Absolute(rect);
    Scope scope = Current();
    Scope inner;
    inner.origin = {r.x, r.y};
    inner.clipped = true;
    inner.clip = scope.clipped ? Rect::MinMaxRect(std::max(r.XMin(), scope.clip.XMin()), std::max(r.YMin(), scope.clip.YMin()),
                                                  std::min(r.XMax(), scope.clip.XMax()), std::min(r.YMax(), scope.clip.YMax()))
                               : r;
    State().scopes.push_back(inner);
}

void Gui::EndArea() {
    GuiState& s = State();
    // A scroll view on top is left in place, so a mismatched End can't close the wrong kind of
    // scope.
    if (s.scopes.empty() || s.scopes.back().scroll) {
        Log::Warning("Gui: EndArea without BeginArea");
        return;
    }
    s.scopes.pop_back();
}

bool Gui::IsPointerOverGui() { return State().overGui; }

size_t Gui::CommandCount() { return State().commands.size(); }

void Gui::RunFrame() {
    GuiState& s = State();
    s.commands.clear();
    s.hitRects.clear();
    s.scopes.clear();
    s.nextId = 0;
    s.pressTaken = false;
    std::erase_if(s.behaviours, [](const Ref<GuiBehaviour>& b) { return b == nullptr; });
    if (s.behaviours.empty()) {
        s.active = 0;
        s.overGui = false;
        return;
    }
    EnsureRenderer();
    const Vector2 mouse = Input::MousePosition();
    s.lastMouse = s.mouse;
    // Input counts y from the bottom and the GUI from the top: on a 720 pixel screen, y = 700
    // becomes 20.
    s.mouse = {mouse.x, static_cast<float>(Screen::Height()) - mouse.y};
    s.down = Input::GetMouseButtonDown(0);
    s.held = Input::GetMouseButton(0);
    s.up = Input::GetMouseButtonUp(0);
    s.wheel = Input::MouseScrollDelta();
    // A touch can begin far from the last pointer position; without this the jump would count as a
    // drag.
    if (s.down) s.lastMouse = s.mouse;
    // Iterates over a copy because OnGui may enable or disable behaviours, which changes the list.
    std::vector<Ref<GuiBehaviour>> behaviours = s.behaviours;
    for (auto& ref : behaviours) {
        GuiBehaviour* b = ref.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        const size_t depth = s.scopes.size();
        try {
            b->OnGui();
        } catch (...) {
            LogCurrentException("OnGui of '" + b->GetEntity().GetName() + "'");
        }
        if (s.scopes.size() != depth) {
            Log::Warning("Gui: OnGui of '" + b->GetEntity().GetName() + "' left an area or scroll view open");
            s.scopes.resize(depth);
        }
    }
    // Cleared after the controls have seen the release. A press from this same frame is kept, and
    // is dropped next frame if the button is no longer held.
    if (s.up || !s.held) s.active = s.down ? s.active : 0;
    s.overGui = std::any_of(s.hitRects.begin(), s.hitRects.end(), [&](const Rect& r) { return Inside(r, s.mouse); });
}

void GuiBehaviour::OnEnable() {
    State().behaviours.emplace_back(this);
    UiSystem::Attach();
}

// Also drops references to behaviours that no longer exist.
void GuiBehaviour::OnDisable() {
    std::erase_if(State().behaviours, [this](const Ref<GuiBehaviour>& b) { return b.Get() == this || b == nullptr; });
}

}  // namespace Engine
