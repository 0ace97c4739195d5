#pragma once
// Small UI widgets of the game's screens: texts switched by index or built from several keys,
// a panel that slides in after a delay, a jitter, and a placement that keeps clear of notches.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Velmora::UI::Widgets {

// The text becomes the localized string of keys[id mod count] ("####" for a missing key).
class LocalizedTextSwitcher : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    std::vector<std::string> keys;

    void Awake() override;
    // No keys: one error line, nothing changes. A negative id wraps from the end.
    void ChangeText(int id);
};

// The localized strings of all keys joined by one blank, when enabled and on Refresh.
class MultipleKeyLocalizedText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> text;
    std::vector<std::string> keys;

    void Awake() override;
    void OnEnable() override;
    void Refresh();
};

// Authored off screen; after _showDelay s of real time it slides to _anchoredPosition.
class ShowAfterDelay : public Engine::Behaviour {
public:
    Engine::Vector2 _anchoredPosition;
    float _showDelay = 10.0f;
    float _showAnimTime = 0.5f;
    Engine::Ease _showCurve = Engine::Ease::OutBounce;

    void Start() override;
};

// Jitters around where it started while enabled; put back when disabled.
class Shake : public Engine::Behaviour {
public:
    float shakeAmount = 1.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool started_ = false;
    Engine::Vector2 startingPosition;
};

// Moves an element anchored to a screen edge inside the safe area, once when first started
// and on RefreshPosition.
class SafeAreaAlignment : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override { RefreshPosition(); }
    void RefreshPosition();

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Vector2 _startAnchoredPosition;
};

}  // namespace Velmora::UI::Widgets
