#pragma once
// A sprite stretched between two viewport anchors of a camera, each moved inwards by an
// offset in reference pixels (m_pixelCount of them across the screen's height, or width).
// Simple sprites are scaled to fit, sliced and tiled ones resized. With auto-refresh it
// re-fits whenever a setting changes or its camera moves, turns, zooms or changes its field
// of view (it switches the camera's shared observer to watch all four).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora {

class CameraSpaceSprite : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::SpriteRenderer>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void TryRefresh() {
        if (m_autoRefresh) Refresh();
    }

    Engine::Vector2 minOffset() const { return m_minOffset; }
    void SetMinOffset(Engine::Vector2 value) { Store(m_minOffset, value); }
    Engine::Vector2 maxOffset() const { return m_maxOffset; }
    void SetMaxOffset(Engine::Vector2 value) { Store(m_maxOffset, value); }
    Engine::Vector2 minAnchor() const { return m_minAnchor; }
    void SetMinAnchor(Engine::Vector2 value) { Store(m_minAnchor, value); }
    Engine::Vector2 maxAnchor() const { return m_maxAnchor; }
    void SetMaxAnchor(Engine::Vector2 value) { Store(m_maxAnchor, value); }
    float pixelCount() const { return m_pixelCount; }
    void SetPixelCount(float value) { Store(m_pixelCount, value < 1.0f ? 1.0f : value); }
    float pixelsPerUnitScale() const { return m_PPUScale; }
    void SetPixelsPerUnitScale(float value) { Store(m_PPUScale, value < 0.001f ? 0.001f : value); }
    // The middle of the two offsets; writing moves both corners by the change.
    Engine::Vector2 anchoredPosition() const { return (m_minOffset - m_maxOffset) / 2.0f; }
    void SetAnchoredPosition(Engine::Vector2 value);
    Engine::SpriteRenderer* renderer() const { return m_renderer.Get(); }

    Engine::Ref<Engine::Camera> m_camera;
    bool m_autoRefresh = true;
    bool m_lookAtCamera = true;
    Engine::Vector2 m_minOffset, m_maxOffset;
    Engine::Vector2 m_minAnchor{0, 0}, m_maxAnchor{1, 1};
    bool m_isHeight = true;
    float m_pixelCount = 600.0f;
    float m_PPUScale = 1.0f;
    float m_zOffset = 10.0f;
    Engine::Vector2 m_sizeOffset;
    Engine::Vector2 m_sizeOffsetPivot{0.5f, 0.5f};
    Engine::Ref<Engine::SpriteRenderer> m_renderer;

private:
    template <class T>
    void Store(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TryRefresh();
    }
    void OnMoved(Engine::Vector3, Engine::Vector3) { Refresh(); }
    void OnZoomed(float, float) { Refresh(); }
};

// Sets its camera's orthographic size from the screen's aspect: standard ÷ aspect, so the
// view is 2 × standard world units wide (23.5 with the default 11.75). With the 16:9 cap,
// wider screens keep the 16:9 size.
class CameraAdapter : public Engine::Behaviour {
public:
    using RequiredComponents = std::tuple<Engine::Camera>;

    void Awake() override;
    void SetCameraSize(float size);
    float Size() const { return _standartCameraSize; }
    // The orthographic size the rule gives for an aspect.
    float SizeFor(float aspect) const;

    float _standartCameraSize = 11.75f;
    bool _us_16_x_9_standart = false;

private:
    void Apply();
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Velmora
