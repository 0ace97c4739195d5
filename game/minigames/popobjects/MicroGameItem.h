#pragma once
// The objects of the pop-object game: each flies across the screen once (8 s, up, or down
// when `_fallingDown`) with a random skin and size, and pops when the child taps it. Set up
// once before its first frame: an object taken from its pool a second time is shown where
// its first flight ended and does not fly again.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/input/MouseMessages.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Doable {
class DoableNode;
}

namespace Velmora {

class MicroGameItem : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static constexpr float kFlightTime = 8.0f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnMouseDown() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    int ObjectIndex() const { return _objectIndex; }
    // Popped: its collider is off, so it takes no more taps.
    bool IsPopped() const;
    Engine::Collider2D* Collider() const { return _collider2D.Get(); }

    static void Register(Engine::TypeRegistry& registry);

    // ---- authored ----
    Engine::Ref<Engine::SpriteRenderer> _mainSkin;
    // The last skin is never drawn (the draw's upper bound is the count minus 1); a list of
    // one or none keeps the authored sprite.
    std::vector<std::shared_ptr<Engine::Sprite>> _skins;
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Ref<Engine::ParticleSystem> _particles;
    bool _fallingDown = false;
    // The pop's sound (or any step wired to the pop); none plays nothing.
    Engine::Ref<Doable::DoableNode> m_popSound;

protected:
    virtual void Init();
    // Pops the object; the collider is off afterwards, so each object pops once.
    virtual void Pop() {}
    // Plays the pop particles where the object is, detached so that they stay behind.
    void BurstParticles();
    void PlayPopSound();
    bool IsApplicationPaused() const { return paused_; }

    int _objectIndex = 0;
    Engine::Tween _moving;

private:
    void SetSkin();
    void SetRandomSize();
    void StartMoving();

    bool paused_ = false;
};

// Bursts with its sound and fades out; it keeps flying. Not while the application is paused.
class Balloon : public MicroGameItem {
public:
    Engine::Color m_finalColor{1.0f, 1.0f, 1.0f, 0.0f};

protected:
    void Pop() override;
};

// Vanishes into its particles; it keeps flying.
class Bubble : public MicroGameItem {
protected:
    void Pop() override;
};

// Loses its seeds to the particles, shows the bare stalk, stops flying and falls.
class Dandelion : public MicroGameItem {
public:
    std::shared_ptr<Engine::Sprite> _emptyDandelionSprite;
    Engine::Ref<Engine::Rigidbody2D> _rb;

protected:
    void Pop() override;
};

}  // namespace Velmora
