#pragma once
// The base of the controls a finger presses: interactable or not (also switched off by a
// canvas group above), and feedback by tinting a target graphic: normal, highlighted (the
// mouse over it), pressed (held down) and disabled colours, faded over fadeDuration in real
// time, so feedback works while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {


struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

enum class Transition { None, ColorTint };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, enabled, and allowed by every canvas group above.
    bool IsInteractable() const;
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; Refresh(true); }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; Refresh(true); }
    // The graphic tinted; the graphic on the same entity when none is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; Refresh(true); }
    State CurrentState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    // Applies the state's tint; `instant` skips the fade.
    void Refresh(bool instant);
    // Re-tints every selectable whose interactability changed (a canvas group flipped); the
    // UI frame hook calls it.
    static void RefreshAll();

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    State shown_ = State::Normal;
    bool shownOnce_ = false;
};

}  // namespace Engine
