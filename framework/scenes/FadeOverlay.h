#pragma once
// The fade layer's opacity and colour, drawn as one full-screen quad over every camera and
// every scene canvas. It stands in for the layer's canvas group (alpha) and full-screen image
// (color) until the UI toolkit provides them; ServiceFade only reads and writes the two values.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/RenderQueue.h"

namespace Vorn::SceneManagement {

class FadeOverlay : public Engine::Behaviour, public Engine::IRenderSource {
public:
    float alpha = 0.0f;                         // 0 transparent .. 1 covering
    Engine::Color color = Engine::Color::Black();

    void OnEnable() override;
    void OnDisable() override;
    void CollectOverlay(int screenWidth, int screenHeight, Engine::RenderQueue& queue) override;
};

}  // namespace Vorn::SceneManagement
