/*
 * Builds UI objects in code: a builder creates an entity, adds components, sets the rectangle and
 * returns the piece the caller goes on with. Larger controls reuse the smaller builders, so
 * buttons, toggles and input fields get their text from AddText. Anchors are fractions of the
 * parent, and the size delta is added to the span between them, so a zero delta gives exactly that
 * span. A toggle also keeps a ChangeToggle component, which repaints the flag and passes changes
 * on after the build.
 */
#include "framework/core/CanvasConstructor.h"

#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ServiceContainer.h"

namespace Vorn {

namespace {
// Scales channels from the range 0 to 255 down to 0 to 1, alpha included: 190 becomes about 0.745.
// Nothing is clamped, so callers stay within the range.
Engine::Color Rgb255(float r, float g, float b, float a = 255.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Engine::Entity& Child(const std::string& name, Engine::RectTransform& parent) {
    return Engine::Entity::Create(name, &parent.GetEntity(), true);
}
}  // namespace

Engine::Color CanvasConstructor::ControlColor() { return Rgb255(190, 200, 200); }
Engine::Color CanvasConstructor::FlagOnColor() { return Rgb255(150, 220, 160); }
Engine::Color CanvasConstructor::FlagOffColor() { return Rgb255(215, 160, 160); }

CanvasConstructor::CanvasConstructor(const std::string& name) : CanvasConstructor(name, ServiceContainer::canvas()) {}

CanvasConstructor::CanvasConstructor(const std::string& name, Engine::RectTransform& canvas) {
    Engine::Entity& root = Child(name, canvas);
    Engine::RectTransform& rect = *root.GetRectTransform();
    // With the anchors at opposite corners, a zero size delta makes the root exactly as large as
    // the canvas and lets it follow the canvas when that is resized.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    baseObject = &root;
    baseTran = &rect;
}

// ---------------------------------------------------------------------------------------
// Canvases

Engine::Canvas& CanvasConstructor::CreateCanvas(const std::string& name, Engine::RenderMode mode,
                                                Engine::RectTransform*& rect) {
    Engine::Entity& entity = Engine::Entity::Create(name, nullptr, true);
    rect = entity.GetRectTransform();
    Engine::Canvas& canvas = entity.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(mode);
    entity.AddComponent<Engine::GraphicRaycaster>();
    auto& scaler = entity.AddComponent<Engine::CanvasScaler>();
    scaler.SetScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetScreenMatchMode(Engine::ScreenMatchMode::Expand);
    // Runs for every canvas made here, so callers need no call of their own before they add
    // controls.
    CreateEventSystemIfNotExist();
    return canvas;
}

Engine::RectTransform& CanvasConstructor::CreateCanvas(const std::string& name, Engine::RenderMode mode, int sortingOrder) {
    // The other overload assigns this before it returns; the dereference at the end relies on
    // that.
    Engine::RectTransform* rect = nullptr;
    CreateCanvas(name, mode, rect).SetSortOrder(sortingOrder);
    return *rect;
}

Engine::RectTransform& CanvasConstructor::CreateSimpleCanvas() {
    Engine::RectTransform& rect =
        CreateCanvas("SimpleCanvas", Engine::RenderMode::ScreenSpaceOverlay, kSimpleCanvasSortingOrder);
    // CreateCanvas has already added and set up the scaler, so only the reference resolution is
    // left. Canvases made directly through CreateCanvas keep the scaler's own default for it.
    if (auto* scaler = rect.GetEntity().GetComponent<Engine::CanvasScaler>())
        scaler->SetReferenceResolution({kSimpleCanvasResolution, kSimpleCanvasResolution});
    return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist() { Engine::EventSystem::EnsureExists(); }

// ---------------------------------------------------------------------------------------
// Objects and texts

Engine::Entity& CanvasConstructor::AddObject(const std::string& name, Engine::RectTransform& parent,
                                             Engine::RectTransform*& rect) {
    Engine::Entity& entity = Child(name, parent);
    // Neither anchors, pivot nor size are set in this overload; the caller places the object
    // through the pointer it gets back.
    rect = entity.GetRectTransform();
    return entity;
}

Engine::Entity& CanvasConstructor::AddObject(const std::string& name, Engine::RectTransform& parent,
                                             Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                             const Engine::Rect& rect, Engine::Vector2 pivot) {
    Engine::Entity& entity = Child(name, parent);
    Engine::RectTransform& r = *entity.GetRectTransform();
    r.SetPivot(pivot);
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    // The Rect holds no absolute area: its position is the pivot's offset from the anchors and its
    // size is a size delta. With anchors 0 and 1 on the x axis, a width of -20 makes the object 20
    // narrower than its parent.
    r.SetAnchoredPosition(rect.Position());
    r.SetSizeDelta(rect.Size());
    return entity;
}

void CanvasConstructor::StyleText(Engine::Text& text) {
    text.SetResizeTextForBestFit(true);
    text.SetColor(Engine::Color::Black());
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
}

Engine::Text& CanvasConstructor::AddText(Engine::RectTransform& parent, float anchorMinX, float anchorMinY,
                                         float anchorMaxX, float anchorMaxY, float height) {
    Engine::Entity& entity = Child("Text", parent);
    Engine::RectTransform& r = *entity.GetRectTransform();
    r.SetAnchorMin({anchorMinX, anchorMinY});
    r.SetAnchorMax({anchorMaxX, anchorMaxY});
    r.SetAnchoredPosition({0.0f, 0.0f});
    // The width comes from the anchors alone, while height is added to the vertical anchor span.
    // With anchorMinY and anchorMaxY both 1, a height of 30 is the full height; with 0 and 1, a
    // height of 0 fills the parent. The text has no label yet, so callers set one where they need
    // it.
    r.SetSizeDelta({0.0f, height});
    r.SetPivot({0.5f, 0.5f});
    Engine::Text& text = entity.AddComponent<Engine::Text>();
    StyleText(text);
    return text;
}

Engine::Text& CanvasConstructor::AddText(const std::string& label, Engine::RectTransform& parent, float height,
                                         float positionY) {
    Engine::Entity& entity = Child("Text", parent);
    Engine::RectTransform& r = *entity.GetRectTransform();
    r.SetAnchorMin({0.0f, 1.0f});
    r.SetAnchorMax({1.0f, 1.0f});
    r.SetPivot({0.5f, 1.0f});
    // Anchors and pivot sit on the top edge and y grows upwards, hence the minus: a positionY of
    // 40 puts the top of the text 40 below the parent's top.
    r.SetAnchoredPosition({0.0f, -positionY});
    r.SetSizeDelta({0.0f, height});
    Engine::Text& text = entity.AddComponent<Engine::Text>();
    StyleText(text);
    text.SetText(label);
    return text;
}

// ---------------------------------------------------------------------------------------
// Groups and views

Engine::RectTransform& CanvasConstructor::AddHorizontal(Engine::RectTransform& parent, float height, float positionY) {
    // The shorter overload creates the row and its layout group; the lines below only place it, so
    // spacing and padding are changed there for both.
    Engine::RectTransform& r = AddHorizontal(parent);
    r.SetPivot({0.5f, 1.0f});
    r.SetAnchorMin({0.0f, 1.0f});
    r.SetAnchorMax({1.0f, 1.0f});
    r.SetAnchoredPosition({0.0f, -positionY});
    r.SetSizeDelta({0.0f, height});
    return r;
}

Engine::RectTransform& CanvasConstructor::AddHorizontal(Engine::RectTransform& parent) {
    Engine::Entity& entity = Child("Horizontal", parent);
    auto& group = entity.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetSpacing(10.0f);
    group.SetPadding({5, 5, 5, 5});
    return *entity.GetRectTransform();
}

Engine::RectTransform& CanvasConstructor::AddVertical(Engine::RectTransform& parent) {
    Engine::Entity& entity = Child("Vertical", parent);
    entity.AddComponent<Engine::VerticalLayoutGroup>();
    return *entity.GetRectTransform();
}

Engine::RectTransform& CanvasConstructor::AddRectView(Engine::RectTransform& parent, float contentHeight,
                                                      Engine::RectTransform*& viewRect) {
    Engine::Entity& view = Child("RectView", parent);
    viewRect = view.GetRectTransform();
    viewRect->SetPivot({0.5f, 1.0f});
    auto& image = view.AddComponent<Engine::Image>();
    image.SetColor({0.8f, 0.8f, 0.8f, 0.3f});
    view.AddComponent<Engine::Mask>();
    auto& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // The view is its own viewport: the mask and the scroll component sit on the same object, and
    // the content is its direct child.
    scroll.SetViewport(viewRect);

    Engine::Entity& content = Child("Content", *viewRect);
    Engine::RectTransform& c = *content.GetRectTransform();
    // A pivot and anchors at the top hold the content's upper edge in place, so a caller that adds
    // rows can raise the height in the size delta and the content grows downwards only.
    c.SetPivot({0.5f, 1.0f});
    c.SetAnchorMin({0.0f, 1.0f});
    c.SetAnchorMax({1.0f, 1.0f});
    c.SetSizeDelta({0.0f, contentHeight});
    scroll.SetContent(&c);
    return c;
}

// ---------------------------------------------------------------------------------------
// Controls

Engine::Button& CanvasConstructor::AddButton(Engine::RectTransform& parent, const std::string& label,
                                             std::function<void()> action) {
    Engine::Entity& entity = Child("Button", parent);
    entity.AddComponent<Engine::Image>().SetColor(ControlColor());
    Engine::Button& button = entity.AddComponent<Engine::Button>();
    // Anchors from 0 to 1 and a height of 0 stretch the label over the whole button, and best fit
    // then adapts the font to whatever size the button gets.
    Engine::Text& text = AddText(*entity.GetRectTransform(), 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    text.SetText(label);
    // An empty action adds no listener, because calling an empty std::function throws.
    if (action) button.OnClick().AddListener(std::move(action), &button);
    return button;
}

CanvasConstructor::ChangeToggle& CanvasConstructor::AddToggle(Engine::RectTransform& parent, const std::string& label,
                                                              bool initial,
                                                              std::function<void(ChangeToggle&, bool)> callback) {
    Engine::Entity& entity = Child("Toggle", parent);
    entity.AddComponent<Engine::Image>().SetColor(ControlColor());
    Engine::Toggle& toggle = entity.AddComponent<Engine::Toggle>();

    Engine::Entity& flag = Child("Flag", *entity.GetRectTransform());
    // Only the size delta is set here. The anchors that put the flag on one half come from Change,
    // so the flag has its proper place only after the call further down.
    flag.GetRectTransform()->SetSizeDelta({0.0f, 0.0f});
    Engine::Image& flagImage = flag.AddComponent<Engine::Image>();
    Engine::Text& text = AddText(*entity.GetRectTransform(), 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    text.SetText(label);

    ChangeToggle& change = entity.AddComponent<ChangeToggle>();
    change.background = &flagImage;
    change.label = &text;
    change.toggle = &toggle;
    // The flag shows the state in both halves itself; the toggle must not hide it when off.
    toggle.SetTargetGraphic(&flagImage);
    // Sets the starting state without an event; the flag is painted by the direct call to Change
    // instead.
    toggle.SetIsOnWithoutNotify(initial);
    Engine::Ref<ChangeToggle> target(&change);
    toggle.OnValueChanged().AddListener(
        [target](bool on) {
            if (target) target->Change(on);
        },
        &change);
    // Must stay ahead of the next line: Change invokes OnChangeEvent, and with the callback
    // already attached the build itself would be reported as a change.
    change.Change(initial);
    if (callback) change.OnChangeEvent += Engine::Delegate<void(ChangeToggle&, bool)>::Lambda(std::move(callback), &change);
    return change;
}

// Repaints the flag, then tells the listeners, even when the flag is gone. It does not touch the
// toggle's own state, so code that wants to switch the control goes through the toggle, whose
// event leads here; a direct call with another value would leave flag and toggle showing different
// states.
void CanvasConstructor::ChangeToggle::Change(bool on) {
    if (Engine::Image* flag = background.Get()) {
        Engine::RectTransform& r = flag->GetRectTransform();
        // The anchors choose the half: x from 0 to 0.5 when on, from 0.5 to 1 when off, at full
        // height. As the size delta is zero, the flag on a toggle 200 wide is 100 wide in both
        // states.
        r.SetAnchorMin(on ? Engine::Vector2{0.0f, 0.0f} : Engine::Vector2{0.5f, 0.0f});
        r.SetAnchorMax(on ? Engine::Vector2{0.5f, 1.0f} : Engine::Vector2{1.0f, 1.0f});
        flag->SetColor(on ? FlagOnColor() : FlagOffColor());
    }
    OnChangeEvent.Invoke(*this, on);
}

Engine::InputField& CanvasConstructor::AddInputField(Engine::RectTransform& parent) {
    Engine::Entity& entity = Child("InputField", parent);
    entity.AddComponent<Engine::Image>();
    Engine::InputField& field = entity.AddComponent<Engine::InputField>();
    Engine::Text& text = AddText(*entity.GetRectTransform(), 0.0f, 0.0f, 1.0f, 1.0f, 0.0f);
    // Typed markup is to appear as the characters entered, not to be applied as formatting.
    text.SetSupportRichText(false);
    field.SetTextComponent(&text);
    return field;
}

}  // namespace Vorn
