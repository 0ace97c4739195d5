/*
 * Fits a sprite to a rectangle of the camera's view, and sets a camera's orthographic size from
 * its aspect. Refresh does the fitting: it turns anchors and pixel offsets into two corners,
 * measures them through CameraSpacePosition, sizes the renderer by its draw mode and then places
 * the object. Setters reach it through TryRefresh, and camera changes through handlers that
 * OnEnable adds to the shared observer. CameraAdapter works apart from this and applies its size
 * in Awake and SetCameraSize.
 */
#include "game/foundation/CameraSpaceSprite.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/foundation/CameraObserver.h"
#include "game/foundation/CameraSpacePosition.h"

namespace Velmora {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// A flat sprite has no depth: its depth scale stays 1 instead of 0 ÷ 0.
float Ratio(float value, float size) { return size > 0.0f ? value / size : 1.0f; }
}  // namespace

void CameraSpaceSprite::Awake() {
    if (!m_renderer) m_renderer = GetComponent<Engine::SpriteRenderer>();
}

void CameraSpaceSprite::OnEnable() {
    if (!m_autoRefresh) return;
    CameraObserver* observer = CameraObserver::Get(m_camera.Get());
    if (!observer) return;
    // Rotation and field of view are not watched by default, so their events would stay silent
    // without this. The settings belong to the shared observer, so the change holds for its other
    // listeners too.
    observer->UpdateSettings(CameraObserverSettings::All());
    observer->translated.Add(CameraObserver::VectorHandler::Bind(this, &CameraSpaceSprite::OnMoved));
    observer->rotated.Add(CameraObserver::VectorHandler::Bind(this, &CameraSpaceSprite::OnMoved));
    observer->orthoSize.Add(CameraObserver::FloatHandler::Bind(this, &CameraSpaceSprite::OnZoomed));
    observer->fov.Add(CameraObserver::FloatHandler::Bind(this, &CameraSpaceSprite::OnZoomed));
}

void CameraSpaceSprite::OnDisable() {
    if (!m_autoRefresh) return;
    // Registered, unlike Get, never adds an observer, so disabling can't leave a new component on
    // the camera.
    CameraObserver* observer = CameraObserver::Registered(m_camera.Get());
    if (observer) {
        observer->translated.Remove(CameraObserver::VectorHandler::Bind(this, &CameraSpaceSprite::OnMoved));
        observer->rotated.Remove(CameraObserver::VectorHandler::Bind(this, &CameraSpaceSprite::OnMoved));
        observer->orthoSize.Remove(CameraObserver::FloatHandler::Bind(this, &CameraSpaceSprite::OnZoomed));
        observer->fov.Remove(CameraObserver::FloatHandler::Bind(this, &CameraSpaceSprite::OnZoomed));
    }
    // Comes after the removals because Release refuses while handlers remain; other listeners keep
    // the observer registered.
    CameraObserver::Release(m_camera.Get());
}

void CameraSpaceSprite::SetAnchoredPosition(Vector2 value) {
    const Vector2 change = value - anchoredPosition();
    if (change.SqrMagnitude() < 1e-10f) return;
    // Opposite signs move the rectangle without resizing it. With x offsets 10 and 30 the anchored
    // x is -10; setting 0 gives a change of 10 and offsets 20 and 20, whose sum is still 40.
    // Writing the fields directly means one refresh, not two.
    m_minOffset = m_minOffset + change;
    m_maxOffset = m_maxOffset - change;
    TryRefresh();
}

void CameraSpaceSprite::Refresh() {
    const Engine::Camera* camera = m_camera.Get();
    Engine::SpriteRenderer* sprite = m_renderer.Get();
    if (!camera || !sprite) return;
    const float height = static_cast<float>(camera->PixelHeight());
    const float aspect = height > 0.0f ? static_cast<float>(camera->PixelWidth()) / height : 1.0f;
    const float a = m_isHeight ? 1.0f / m_pixelCount : 1.0f / m_pixelCount / aspect;
    const Vector2 lower = m_minAnchor + m_minOffset * a;
    const Vector2 upper = m_maxAnchor - m_maxOffset * a;
    // Measuring in camera space keeps width and height independent of the camera's rotation.
    const Vector3 lo = CameraSpacePosition::LocalPositionOf(*camera, lower, m_zOffset, {});
    const Vector3 hi = CameraSpacePosition::LocalPositionOf(*camera, upper, m_zOffset, {});
    const float width = hi.x - lo.x;
    const float tall = hi.y - lo.y;
    Engine::Transform& rendererTransform = sprite->GetTransform();
    switch (sprite->DrawMode()) {
        case Engine::SpriteDrawMode::Simple: {
            sprite->SetSize({1, 1});
            Vector3 bounds;
            if (sprite->GetSprite()) bounds = sprite->GetSprite()->GetBounds().extents * 2.0f;
            // The scale is the wanted size over the sprite's natural size: 20 units across a
            // sprite 4 wide gives 5. Without a sprite the bounds are zero and Ratio yields 1.
            rendererTransform.SetLocalScale({Ratio(width + m_sizeOffset.x, bounds.x), Ratio(tall + m_sizeOffset.y, bounds.y),
                                             Ratio(hi.z - lo.z, bounds.z)});
            break;
        }
        case Engine::SpriteDrawMode::Sliced:
        case Engine::SpriteDrawMode::Tiled:
            // Scale and size cancel out, so only the density of borders or tiles changes: with
            // m_PPUScale 2 and a width of 10, size 20 at scale 0.5 still covers 10. m_PPUScale
            // must stay above zero.
            rendererTransform.SetLocalScale(Vector3(1, 1, 1) / m_PPUScale);
            sprite->SetSize({m_PPUScale * (width + m_sizeOffset.x), m_PPUScale * (tall + m_sizeOffset.y)});
            break;
    }
    // Shifts the centre so that the extra size grows away from the pivot. A pivot x of 0 with 2
    // extra units moves it right by 1, which leaves the left edge in place; 0.5 grows both sides
    // equally.
    const Vector3 offset(m_sizeOffset.x * (0.5f - m_sizeOffsetPivot.x), m_sizeOffset.y * (0.5f - m_sizeOffsetPivot.y), 0);
    const Vector3 position = CameraSpacePosition::PositionOf(*camera, (lower + upper) / 2.0f, m_zOffset, offset);
    GetTransform().SetPosition(position);
    if (m_lookAtCamera) GetTransform().SetRotation(CameraSpacePosition::GetRotation(camera, position));
}

void CameraAdapter::Awake() {
    _camera = GetComponent<Engine::Camera>();
    Apply();
}

void CameraAdapter::SetCameraSize(float size) {
    _standartCameraSize = size;
    Apply();
}

float CameraAdapter::SizeFor(float aspect) const {
    // At aspect 2 and the default 11.75 the size is 5.875 without the cap and about 6.61 with it.
    // An aspect of zero falls back to the plain standard size.
    if (_us_16_x_9_standart && aspect > 1.7777778f) aspect = 1.7777778f;
    return aspect > 0.0f ? _standartCameraSize / aspect : _standartCameraSize;
}

void CameraAdapter::Apply() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float size = SizeFor(camera->Aspect());
    if (camera->OrthographicSize() != size) camera->SetOrthographicSize(size);
}

}  // namespace Velmora
