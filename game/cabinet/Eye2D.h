#pragma once
// The patient's eyes following what the child moves: each pupil moves inside its eye area
// toward a focus point; PatientEyes points both at a dragged instrument.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/IDraggableItem.h"
#include "game/foundation/ValueObserver.h"

namespace Velmora {

class Eye2D : public Engine::Behaviour {
public:
    void Update() override;

    // Looks toward `point`, given in world space or (`local`) in the pupil's own space.
    void LookAt(const Engine::Vector3& point, bool local = false);
    // Stops following the target and puts the pupil back in the middle.
    void Release();

    Engine::Vector3 focusPoint() const { return m_focusPoint; }
    void focusPoint(const Engine::Vector3& point) { m_focusPoint = point; }
    Engine::Vector2 dimensions() const { return m_eyeDimensions; }

    Engine::Ref<Engine::Transform> m_center;
    Engine::Vector2 m_eyeDimensions{1.0f, 2.0f};
    Engine::Ref<Engine::Transform> m_target;

private:
    Engine::Vector3 m_focusPoint;
    std::unique_ptr<ValueObserver<Engine::Vector3>> m_watcher;
};

class PatientEyes : public Engine::Behaviour {
public:
    void OnDestroy() override;

    // Follows `item` (none releases); the same item again changes nothing.
    void Focus(IDraggableItem* item);
    void Release();

    Engine::Ref<Eye2D> m_leftEye;
    Engine::Ref<Eye2D> m_rightEye;
    Engine::Ref<Engine::SpriteRenderer> m_leftRenderer;
    Engine::Ref<Engine::SpriteRenderer> m_rightRenderer;
    // The patient's own eyes, hidden while the pupils follow an item.
    std::vector<Engine::Ref<Engine::Transform>> m_bones;

private:
    void OnDragged();
    void ShowPupils(bool show);

    IDraggableItem* m_target = nullptr;
    Engine::Ref<Engine::Behaviour> m_targetAlive;
};

}  // namespace Velmora
