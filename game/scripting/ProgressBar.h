#pragma once
// A bar over a UI slider (0..1) that fills or empties with a tween and reports reaching either
// end. Only an exact 0 or 1 counts as an end, so a bar at 0.99 reports nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/DoableNode.h"

namespace Velmora::UI {

class ProgressBar : public Engine::Behaviour {
public:
    static constexpr float kDefaultAnimationTime = 0.5f;

    Engine::Event<> emptied;
    Engine::Event<> filled;
    Engine::Event<float> progressChanged;
    float m_defaultValue = -1.0f;  // below 0: keep the slider's authored value
    Engine::Ref<Engine::Slider> m_slider;
    float m_animationTime = kDefaultAnimationTime;
    TweenParams m_animationParams;
    Engine::Ref<Doable::DoableNode> m_filledNode;
    Engine::Ref<Doable::DoableNode> m_emptiedNode;
    Engine::Ref<Engine::ParticleSystem> m_particles;

    float progress() const { return m_slider ? m_slider->Value() : 0.0f; }
    // A negative time uses m_animationTime; 0 sets the value at once without progressChanged.
    void SetProgress(float value, float time);

    void Start() override;
    void OnDestroy() override { m_tween.Kill(); }

private:
    void EndChecks(bool tweened);

    Engine::Tween m_tween;
};

}  // namespace Velmora::UI
