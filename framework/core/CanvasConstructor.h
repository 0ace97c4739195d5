#pragma once
// Code-built windows: canvases and simple controls without templates, for the developer
// menu, its access gate and the service canvas. Every builder returns what it made so that
// calls chain; texts use the UI's own font with best fit, black, centred.
//
//   Engine::RectTransform& canvas = CanvasConstructor::CreateSimpleCanvas();
//   CanvasConstructor window("AccessGate", canvas);
//   CanvasConstructor::AddButton(*window.baseTran, "Enter", [] { ... });
//
// An instance is a full-size window root (`baseObject`, `baseTran`) under a canvas. Main
// thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
enum class RenderMode;
}  // namespace Engine

namespace Vorn {

class CanvasConstructor {
public:
    static constexpr int kSimpleCanvasSortingOrder = -500;
    static constexpr float kSimpleCanvasResolution = 700.0f;

    // Ties a code-built toggle together: the flag covers the left half in green while on and
    // the right half in red while off. Lives on the toggle's object.
    class ChangeToggle : public Engine::Behaviour {
    public:
        Engine::Ref<Engine::Image> background;  // the flag
        Engine::Ref<Engine::Text> label;
        Engine::Ref<Engine::Toggle> toggle;
        // Later changes only: the toggle's own state is shown at once, without a call.
        SafeEvent<void(ChangeToggle&, bool)> OnChangeEvent;

        void Change(bool on);
    };

    // A full-size window root named `name` under the canvas (the service canvas when none).
    explicit CanvasConstructor(const std::string& name);
    CanvasConstructor(const std::string& name, Engine::RectTransform& canvas);
    virtual ~CanvasConstructor() = default;

    Engine::Ref<Engine::Entity> baseObject;
    Engine::Ref<Engine::RectTransform> baseTran;

    // ---- canvases ----
    // A root object with a canvas in the mode, a graphic raycaster and a scaler that scales
    // with the screen and matches by expanding; makes sure an event system exists.
    static Engine::Canvas& CreateCanvas(const std::string& name, Engine::RenderMode mode, Engine::RectTransform*& rect);
    static Engine::RectTransform& CreateCanvas(const std::string& name, Engine::RenderMode mode, int sortingOrder);
    // "SimpleCanvas": an overlay at sorting order -500 with the reference resolution 700 x 700.
    static Engine::RectTransform& CreateSimpleCanvas();
    static void CreateEventSystemIfNotExist();

    // ---- objects and texts ----
    static Engine::Entity& AddObject(const std::string& name, Engine::RectTransform& parent, Engine::RectTransform*& rect);
    static Engine::Entity& AddObject(const std::string& name, Engine::RectTransform& parent, Engine::Vector2 anchorMin,
                                     Engine::Vector2 anchorMax, const Engine::Rect& rect, Engine::Vector2 pivot);
    static Engine::Text& AddText(Engine::RectTransform& parent, float anchorMinX, float anchorMinY, float anchorMaxX,
                                 float anchorMaxY, float height);
    // Stretched across the top of the parent, `positionY` below its top edge.
    static Engine::Text& AddText(const std::string& label, Engine::RectTransform& parent, float height, float positionY);

    // ---- groups and views ----
    // A row with spacing 10 and padding 5, stretched across the top, `positionY` below it.
    static Engine::RectTransform& AddHorizontal(Engine::RectTransform& parent, float height, float positionY);
    static Engine::RectTransform& AddHorizontal(Engine::RectTransform& parent);
    static Engine::RectTransform& AddVertical(Engine::RectTransform& parent);
    // A vertical scroll view over the parent; returns its content (hanging from the top,
    // `contentHeight` high) and hands out the view.
    static Engine::RectTransform& AddRectView(Engine::RectTransform& parent, float contentHeight,
                                              Engine::RectTransform*& viewRect);

    // ---- controls ----
    static Engine::Button& AddButton(Engine::RectTransform& parent, const std::string& label, std::function<void()> action);
    static ChangeToggle& AddToggle(Engine::RectTransform& parent, const std::string& label, bool initial,
                                   std::function<void(ChangeToggle&, bool)> callback);
    static Engine::InputField& AddInputField(Engine::RectTransform& parent);

    // The colours of the code-built controls.
    static Engine::Color ControlColor();
    static Engine::Color FlagOnColor();
    static Engine::Color FlagOffColor();

private:
    static void StyleText(Engine::Text& text);
};

}  // namespace Vorn
