#pragma once
// The parts of the rate-me dialog. Each only shows itself and raises its event; RateMeModule
// decides what an answer means.
//   PanelScript      the dimmed background: fades in, is an ordered overlay view (hidden, it
//                    shrinks to nothing), plays the dialog's voice while shown
//   TextScript       the question in the current language
//   StarScript       one star of a left-to-right row: pressing one lights it and those left of it
//   RateButtonScript wakes up at the first star (unless it ignores the stars)
//   CloseButton      closes the dialog; with nobody listening, goes to the first scene
//   StarsBlockRateMe pulses the row every 5 s until a star is pressed
#include "engine/core/Component.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/SafeEvent.h"

namespace Doable {
class DoableNode;
}

namespace RateMePlugin {

class PanelScript : public Engine::Behaviour, public Vorn::IOrderedView {
public:
    static constexpr float target_alpha = 100.0f / 255.0f;
    int order = 0;
    void OnVisibilityChanged(bool visible) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> background;
};

class TextScript : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

class StarScript : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    static constexpr float unlit_alpha = 100.0f / 255.0f;
    bool positive = false;
    static Vorn::SafeEventAccess<void(bool, float)> OnStarClicked() { return {starClicked}; }
    static void RaiseStarClicked(bool positive, float x) { starClicked.Invoke(positive, x); }
    void OnPointerDown(Engine::PointerEventData& data) override;
    bool IsLit() const { return lit_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnyStar(bool positive, float x);
    void SetLit(bool lit);
    Engine::Ref<Engine::Image> starImage;
    bool lit_ = false;
    static inline Vorn::SafeEvent<void(bool, float)> starClicked;
};

class RateButtonScript : public Engine::Behaviour {
public:
    bool ignoreStars = false;
    // Optional: held still until the first star, then played (a pulse inviting the tap).
    Engine::Ref<Engine::Animator> animator;
    static Vorn::SafeEventAccess<void()> OnRateClicked() { return {rateClicked}; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnyStar(bool positive, float x);
    void Click();
    Engine::Ref<Engine::Button> btn;
    static inline Vorn::SafeEvent<void()> rateClicked;
};

class CloseButton : public Engine::Behaviour {
public:
    static Vorn::SafeEventAccess<void()> OnClose() { return {closeEvent}; }

protected:
    void Awake() override;

private:
    void Click();
    static inline Vorn::SafeEvent<void()> closeEvent;
};

class StarsBlockRateMe : public Engine::Behaviour {
public:
    static constexpr float repeatSeconds = 5.0f;
    Engine::Ref<Doable::DoableNode> _scaleEffectNode;
    bool _isActive = true;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnyStar(bool positive, float x);
    void Pulse();
};

}  // namespace RateMePlugin
