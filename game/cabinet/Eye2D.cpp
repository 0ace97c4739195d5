/*
 * Places each pupil by direction: the vector from the eye's centre to the focus point is
 * normalized and scaled into the eye area, so the distance of the point does not matter. An Eye2D
 * can follow a transform by itself through a watcher polled in Update. PatientEyes instead drives
 * two of them from an item's drag event, and swaps the patient's own eyes for the pupils between
 * Focus and Release.
 */
#include "game/cabinet/Eye2D.h"

#include <cmath>

namespace Velmora {

void Eye2D::LookAt(const Engine::Vector3& point, bool local) {
    // A local point is converted with the pupil's present position, so this has to happen before
    // the pupil is moved below.
    const Engine::Vector3 world = local ? GetTransform().TransformPoint(point) : point;
    m_focusPoint = world;
    const Engine::Transform* center = m_center.Get();
    if (!center) return;
    const Engine::Vector3 c = center->Position();
    // With an unrotated centre at the origin, unit scale and dimensions 1 by 2, the point (3, 4)
    // gives the direction (0.6, 0.8) and the pupil lands at (0.6, 1.6).
    const Engine::Vector3 d = (world - c).Normalized();
    const Engine::Vector3 scale = center->LossyScale();
    const Engine::Vector3 e =
        center->Rotation() * Engine::Vector3{scale.x * m_eyeDimensions.x, scale.y * m_eyeDimensions.y, 0.0f};
    // The pupil always moves by the direction scaled into the eye area, whatever the eye's
    // scale: a bare C + E would throw an unscaled pupil to one corner wherever the point is.
    GetTransform().SetPosition(c + Engine::Vector3{d.x * e.x, d.y * e.y, d.z * e.z});
}

void Eye2D::Release() {
    if (m_target) {
        m_watcher.reset();
        m_target = nullptr;
    }
    if (const Engine::Transform* center = m_center.Get()) GetTransform().SetPosition(center->Position());
}

void Eye2D::Update() {
    Engine::Transform* target = m_target.Get();
    if (!target) {
        m_watcher.reset();
        return;
    }
    if (!m_watcher) {
        Engine::Ref<Engine::Transform> followed(target);
        // The watcher stays tied to the transform it was made for until Release or an empty target
        // drops it.
        m_watcher = std::make_unique<ValueObserver<Engine::Vector3>>(
            [followed] { return followed ? followed->Position() : Engine::Vector3{}; },
            Engine::Delegate<void(Engine::Vector3, Engine::Vector3)>::Lambda(
                [this](Engine::Vector3, Engine::Vector3 now) { LookAt(now); }, this));
        // Turns the pupil in the first frame, without waiting for the target to move.
        LookAt(target->Position());
        return;
    }
    m_watcher->Observe();
}

// ---- PatientEyes ----

void PatientEyes::OnDestroy() { Release(); }

void PatientEyes::ShowPupils(bool show) {
    for (const auto& renderer : {m_leftRenderer, m_rightRenderer})
        if (renderer) renderer->SetEnabled(show);
    // The bones are hidden by a zero scale and come back at scale one, not at a remembered value.
    for (const auto& bone : m_bones)
        if (bone) bone->SetLocalScale(show ? Engine::Vector3{} : Engine::Vector3{1.0f, 1.0f, 1.0f});
}

void PatientEyes::Focus(IDraggableItem* item) {
    if (m_targetAlive && item == m_target) return;
    if (!item) {
        Release();
        return;
    }
    if (m_targetAlive)
        m_target->dragged().RemoveListener(Engine::Delegate<void()>::Bind(this, &PatientEyes::OnDragged));
    ShowPupils(true);
    m_target = item;
    // m_target is a plain pointer; this reference tells whether the item still exists and is
    // tested before the pointer is used.
    m_targetAlive = &item->self();
    item->dragged().AddListener(Engine::Delegate<void()>::Bind(this, &PatientEyes::OnDragged));
}

void PatientEyes::Release() {
    if (!m_target) return;
    if (m_targetAlive)
        m_target->dragged().RemoveListener(Engine::Delegate<void()>::Bind(this, &PatientEyes::OnDragged));
    m_target = nullptr;
    m_targetAlive = nullptr;
    if (m_leftEye) m_leftEye->Release();
    if (m_rightEye) m_rightEye->Release();
    ShowPupils(false);
}

void PatientEyes::OnDragged() {
    Eye2D* left = m_leftEye.Get();
    Eye2D* right = m_rightEye.Get();
    if (!m_targetAlive || !left || !right) return;
    const Engine::Vector3 p = m_target->transform().Position();
    const float leftEdge = left->GetTransform().Position().x - std::abs(left->dimensions().x) / 2.0f;
    const float rightEdge = right->GetTransform().Position().x + std::abs(right->dimensions().x) / 2.0f;
    if (p.x < leftEdge) {
        left->LookAt(p);
        // The point as the left pupil sees it is reused in the right pupil's space, so both look
        // the same way instead of converging. With unrotated, unscaled pupils at x = -1 and x = 1,
        // a point at -4 is -3 from the left one, and the right one looks at -2.
        right->LookAt(left->GetTransform().InverseTransformPoint(p), true);
    } else if (p.x > rightEdge) {
        right->LookAt(p);
        left->LookAt(right->GetTransform().InverseTransformPoint(p), true);
    } else {
        left->LookAt(p);
        right->LookAt(p);
    }
}

}  // namespace Velmora
