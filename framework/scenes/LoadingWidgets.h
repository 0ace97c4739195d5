#pragma once
// The loading widgets on the fade layer. Each follows the scene loader's load progress while
// enabled and resets its display when enabled. The indicator's fill amount and the percent
// text are kept on the widget until the UI toolkit's image and text take them; the progress
// rectangle moves its own right anchor.
#include <string>

#include "engine/core/Component.h"

namespace Vorn::SceneManagement {

// An image filled to the progress (fill amount 0..1).
class LoadingIndicator : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    float FillAmount() const { return fillAmount_; }

private:
    void OnProgress(float progress);
    float fillAmount_ = 0.0f;
};

// The progress as a percentage with one decimal ("42.5%"), the same on every machine.
class LoadingPercent : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    const std::string& Text() const { return text_; }
    static std::string Format(float progress);

private:
    void OnProgress(float progress);
    std::string text_;
};

// A rectangle stretched from the left edge to the progress (anchor maximum (p, 1)); its
// object needs a rect transform.
class LoadingProgressRect : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgress(float progress);
};

}  // namespace Vorn::SceneManagement
