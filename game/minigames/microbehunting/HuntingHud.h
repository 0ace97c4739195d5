#pragma once
// The hunt's HUD: the finisher, the flying-tooth counter, the compass on the hunter, the
// off-screen pointer and the empty marker of the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/scripting/LevelControllers.h"

namespace Engine {
class Camera;
class Canvas;
class Entity;
class RectTransform;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

class Microbe;

// Ends the hunt on the three-star window once; the window's button leads on.
class MicrobeHuntingSceneFinisher : public Velmora::AdditionalSceneController {
public:
    void CompletionScene();
    bool IsCompleted() const { return _completed; }

private:
    bool _completed = false;
};

class ToothAnimator : public Engine::Behaviour {
public:
    void Start() override;

    void SetCounterValue(const std::string& text);
    // One tooth flies from the world point into the panel, then the counter shows the text.
    // With no icon left the counter is set at once.
    void PlayAnimation(Engine::Vector3 startPoint, const std::string& counterText);
    Engine::RectTransform* GetFreeTooth() const;

    Engine::Ref<Engine::RectTransform> _toothPanelRect;
    Engine::Ref<Engine::Text> _counter;
    std::vector<Engine::Ref<Engine::RectTransform>> _pool;
    float _moveTime = 1.0f;
    float _maxScale = 1.6f;

private:
    Engine::Tween _toothPanelTween;
};

class MicrobeCompass : public Engine::Behaviour {
public:
    void Update() override;
    void OnDestroy() override;

    void SetTargets(const std::vector<Engine::Ref<Microbe>>& microbes);
    float GetZRotation(int index) const;
    int GetMicrobeIndex(const Microbe* microbe) const;
    bool IsAllMicrobesCaptured() const;

    float xRotation = 64.3f;
    std::vector<Engine::Ref<Engine::Entity>> _rotators;

private:
    void Captured(Microbe* microbe);
    std::vector<Engine::Ref<Microbe>> _targets;
};

class MicrobeHint : public Engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    void SetTarget(Microbe* microbe);
    void Spot(Engine::Vector3 world);
    bool IsPointing() const;

    Engine::Ref<Engine::RectTransform> _holder;
    Engine::Ref<Engine::Entity> _visual;
    float _padding = 100.0f;
    Engine::Vector3 _targetOffset;

private:
    void Captured(Microbe* microbe);

    Engine::Ref<Microbe> _target;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RectTransform> _parentRect;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Vector3 _initialHolderPosition;
};

// A marker with no behaviour.
class MicrobeHuntingSceneMapObject : public Engine::Behaviour {};

}  // namespace Tamsel::MicrobeHunting
