#pragma once
// The immediate-mode overlay of the developer tools: controls drawn and handled in one call
// each, from GuiBehaviour::OnGui, every frame. Rects are screen pixels with the origin at the
// TOP-left (y grows downwards), as GUI code is usually written; BeginArea / BeginScrollView
// move the origin for the calls inside them. Drawn over everything else, in call order.
//
//   void OnGui() override {
//       Gui::Label({10, 10, 300, 30}, "Cheats");
//       if (Gui::Button({10, 50, 200, 60}, "Add coins")) AddCoins();
//       muted_ = Gui::Toggle({10, 120, 200, 40}, muted_, "Mute");
//       volume_ = Gui::HorizontalSlider({10, 170, 200, 30}, volume_, 0, 1);
//   }
//
// Input comes from Engine::Input (mouse, and touches acting as the mouse). A button reports
// true in the frame the press is released over it, when it was pressed over it too.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

struct GuiStyle {
    int fontSize = 18;
    float lineHeight = 24.0f;          // rows of Label text, in pixels
    Color textColor = Color::White();
    Color boxColor{0.15f, 0.15f, 0.2f, 0.85f};
    Color buttonColor{0.25f, 0.35f, 0.55f, 1.0f};
    Color hoverColor{0.32f, 0.44f, 0.68f, 1.0f};
    Color activeColor{0.18f, 0.26f, 0.42f, 1.0f};
    Color accentColor{0.95f, 0.75f, 0.25f, 1.0f};
    float padding = 6.0f;
};

class Gui {
public:
    static GuiStyle& Style();
    static void Label(const Rect& rect, const std::string& text);
    static void Box(const Rect& rect, const std::string& text = {});
    static bool Button(const Rect& rect, const std::string& text);
    static bool Toggle(const Rect& rect, bool value, const std::string& text);
    static float HorizontalSlider(const Rect& rect, float value, float min, float max);
    // A clipped view of `viewRect`-sized content, scrolled by `scroll` (dragging or the wheel
    // change it); returns the new scroll position. Calls until EndScrollView are inside.
    static Vector2 BeginScrollView(const Rect& rect, Vector2 scroll, const Rect& viewRect);
    static void EndScrollView();
    static void BeginArea(const Rect& rect);
    static void EndArea();

    // True while the pointer is over something drawn by the overlay this frame (game input
    // under a developer panel can be ignored with it).
    static bool IsPointerOverGui();
    // Runs every enabled GuiBehaviour's OnGui and keeps what they drew for this frame's
    // overlay; the UI frame hook calls it.
    static void RunFrame();
    // Draw commands of the last frame, for tests.
    static size_t CommandCount();
};

class GuiBehaviour : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGui() = 0;
};

}  // namespace Engine
