#pragma once
// Shared by the UI tests: a headless display on a harness with an event system, and helpers
// that build canvases and place rects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace UiTest {

using namespace Engine;

struct UiScene {
    Testing::Harness harness;
    std::unique_ptr<Display> display;
    EventSystem* events = nullptr;
    Testing::InputDriver driver{harness};

    explicit UiScene(int width = 320, int height = 240) {
        Input::Reset();
        TextInput::Reset();
        Input::SetSimulateTouchWithMouse(true);
        DisplayOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        display = Display::Open(options);
        if (!display) throw std::runtime_error("no headless display");
        events = &EventSystem::EnsureExists();
    }
    ~UiScene() {
        display.reset();
        Input::Reset();
        TextInput::Reset();
    }

    // An overlay canvas with a raycaster.
    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        Entity& e = Entity::Create(name, nullptr, true);
        Canvas& canvas = e.AddComponent<Canvas>();
        canvas.SetSortOrder(sortOrder);
        e.AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // RGBA at screen (x, y), origin bottom-left.
    Color32 Pixel(int x, int y) {
        auto pixels = display->ReadPixels();
        size_t at = (static_cast<size_t>(display->Height() - 1 - y) * display->Width() + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

// A UI entity under `parent` with centred anchors, at `position` from the parent's centre.
inline Entity& Child(const std::string& name, Entity& parent, Vector2 position, Vector2 size) {
    Entity& e = Entity::Create(name, &parent, true);
    RectTransform& rect = *e.GetRectTransform();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return e;
}

inline Image& Box(const std::string& name, Entity& parent, Vector2 position, Vector2 size, Color color = Color::White()) {
    Image& image = Child(name, parent, position, size).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

inline bool Near(Color32 a, Color32 b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Screen rect of a UI rect (overlay canvases: world units are pixels).
inline Rect ScreenRect(const RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

}  // namespace UiTest
