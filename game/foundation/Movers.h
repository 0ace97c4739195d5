#pragma once
// Components that move an object by a rule of their own: a clamp inside borders, a mover
// driven by UI drag deltas, a rigidbody that follows a point by forces, and two aids
// (a debugging ray from the camera and the pivot fitting of a child sprite).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/EventHandlers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/SEnumExtensions.h"

namespace Velmora {

// Keeps its object's position between two borders on the chosen axes, every frame after the
// ordinary per-frame work: in local or world units, or camera-anchored (viewport anchors of
// the main camera plus offsets, at the object's distance from the camera).
class TransformBorders : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = 63000;
    enum class BorderSpace : int32_t { Self = 0, World = 1, Camera = 2 };

    void Update() override;

    Engine::Vector2 MinAnchor2D() const { return m_minAnchor2D; }
    void SetMinAnchor2D(Engine::Vector2 anchor) { m_minAnchor2D = anchor; }

    BorderSpace m_space = BorderSpace::Camera;
    MultipleAxis m_axis = MultipleAxis::XY;
    Engine::Vector2 m_minAnchor2D, m_maxAnchor2D;
    Engine::Vector3 m_minAnchor, m_maxAnchor;

private:
    Engine::Vector3 Clamped(Engine::Vector3 value, const Engine::Vector3& low, const Engine::Vector3& high) const;
};

// Moves its object by the UI event system's drag deltas: horizontal drags along x, vertical
// drags along z (depth), within bounds, smoothed towards the expected point each frame.
class ColliderMover : public Engine::Behaviour, public Engine::IDragHandler {
public:
    void Awake() override;
    void Update() override;
    void OnDrag(Engine::PointerEventData& data) override;

    Engine::Vector2 m_xBounds{-5, 5};
    Engine::Vector2 m_zBounds{-2, 2};
    Engine::Vector3 m_moveCoefficients{1, 0, 1};
    float m_heightToWidth = 0.0f;
    float m_smoothing = 0.5f;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Vector3 m_expectedWorldPosition;
};

// A 3D rigidbody that follows a point beside its target (`m_localOffset` in the target's
// space) by continuous forces: full force at smoothing 0, a tenth of it at 1.
class PhysicsFollower : public Engine::Behaviour {
public:
    static constexpr int kExecutionOrder = 20;
    using RequiredComponents = std::tuple<Engine::Rigidbody>;

    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    Engine::Ref<Engine::Transform> m_target;
    Engine::Vector3 m_localOffset{0, 0, 10};
    float m_maxAddedForce = 100.0f;
    float m_smoothing = 0.5f;
    Engine::Vector3 m_expectedPosition;

private:
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
};

// A debugging aid: each frame it casts a ray from its camera through the mouse point. It
// changes nothing in the game.
class Raycaster : public Engine::Behaviour {
public:
    void Update() override;
    // Where the last ray ended (its hit, else its far end).
    const Engine::Vector3& LastRayEnd() const { return m_lastEnd; }

    Engine::Ref<Engine::Camera> m_camera;
    float m_maxDistance = 50.0f;

private:
    Engine::Vector3 m_lastEnd;
};

// Fits a child sprite so that its larger side measures `m_spriteSize` and its centre sits on
// this object's origin whatever its pivot. An authoring step: run when the settings change
// (wired as "Validate"), never by itself at run time.
class PivotNegation : public Engine::Behaviour {
public:
    void Validate();

    Engine::Ref<Engine::SpriteRenderer> m_renderer;
    float m_spriteSize = 1.5f;
    bool m_validate = false;
};

}  // namespace Velmora
