#pragma once
// Bases of components that sit on a UI button or toggle and react to it. At creation they
// find the control and their rectangle, listen to the control, let an animator on the object
// run in real time (so the press animation plays while the game is paused) and, with
// `center_pivot`, move the pivot to the centre while the control keeps its place. Derived
// types that override Awake call the base's Awake first.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class RectTransform;
class Toggle;
}  // namespace Engine

namespace Vorn {

class ButtonClickHandler : public Engine::Behaviour {
public:
    bool center_pivot = true;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RectTransform> rectTransform;

    void Awake() override;

protected:
    virtual void OnButtonClick() = 0;
};

class ToggleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::RectTransform> rectTransform;
    bool center_pivot = true;

    void Awake() override;
    // Sets the toggle, which tells OnValueChanged when the state changes.
    void SetToggle(bool param);

protected:
    virtual void OnValueChanged(bool val) = 0;
};

}  // namespace Vorn
