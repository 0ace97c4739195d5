#pragma once
// The loading widgets on the fade layer. Each follows the scene loader's load progress while
// enabled and resets its display when enabled: the indicator fills its image, the percent
// writes its text, the progress rectangle moves its own right anchor.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vorn::SceneManagement {

// An image filled to the progress (fill amount 0..1).
class LoadingIndicator : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Image>;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Image> indicator;

private:
    void OnProgress(float progress);
};

// The progress as a percentage with one decimal ("42.5%"), the same on every machine.
class LoadingPercent : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Text>;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static std::string Format(float progress);

    Engine::Ref<Engine::Text> percent_field;

private:
    void OnProgress(float progress);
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
