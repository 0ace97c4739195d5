#pragma once
// A camera: what part of the world is drawn where. Screen points are in pixels with the
// origin at the bottom-left of the screen (or of the target texture), z the distance in
// world units in front of the camera. Viewport points are 0..1 across the camera's rect.
//
// The camera looks along its transform's forward (+Z); a 2D scene puts it at z = -10.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

// How renderers of equal layer and order are sorted: by distance from the camera
// (Perspective), along the camera's forward (Orthographic), or along an axis (CustomAxis,
// e.g. (0, 1, 0) draws higher objects first: Y-sorting). Default picks Perspective or
// Orthographic from the camera, unless RenderSettings names another mode.
enum class TransparencySortMode { Default, Perspective, Orthographic, CustomAxis };

class RenderSettings {
public:
    static TransparencySortMode GetTransparencySortMode();
    static void SetTransparencySortMode(TransparencySortMode mode);
    static Vector3 GetTransparencySortAxis();
    static void SetTransparencySortAxis(const Vector3& axis);
};

class Camera : public Behaviour {
public:
    Camera();
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera", else the one named "Main Camera", else the first
    // enabled camera; null when there is none.
    static Camera* Main();
    // Enabled cameras on active entities, in the order they were enabled.
    static std::vector<Camera*> AllCameras();

    // ---- projection ----
    bool IsOrthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the view's height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float value) { near_ = value; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float value) { far_ = value; }
    // Width over height of the pixel rect, unless set; ResetAspect() follows the rect again.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    Matrix4x4 ProjectionMatrix() const;
    // A custom projection holds until ResetProjectionMatrix().
    void SetProjectionMatrix(const Matrix4x4& projection) { customProjection_ = projection; }
    void ResetProjectionMatrix() { customProjection_.reset(); }
    bool HasCustomProjection() const { return customProjection_.has_value(); }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // ---- where it draws ----
    // Normalized (0..1) part of the target the camera draws into.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(const Rect& rect) { viewport_ = rect; }
    // The viewport in target pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Size of what the camera draws into: its target texture, else the screen.
    int TargetWidth() const;
    int TargetHeight() const;
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    // Cameras draw in increasing depth; a higher one draws over a lower one.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    // Bit n set: entities on layer n are drawn. All layers by default.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    TransparencySortMode GetTransparencySortMode() const { return sortMode_; }
    void SetTransparencySortMode(TransparencySortMode mode) { sortMode_ = mode; }
    Vector3 GetTransparencySortAxis() const { return sortAxis_; }
    void SetTransparencySortAxis(const Vector3& axis) { sortAxis_ = axis; }
    // The sorting distance of a world point: larger is further back, drawn first.
    float SortDistance(const Vector3& worldPoint) const;

    // ---- conversions ----
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Left, right, bottom, top, near, far; normals point into the view volume.
    std::array<Plane, 6> FrustumPlanes() const;
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    bool IsVisible(const Bounds& bounds) const { return TestPlanesAABB(FrustumPlanes(), bounds); }

private:
    // World point of a viewport (x, y) on the plane at view depth `depth`.
    Vector3 UnprojectViewport(float vx, float vy, float depth) const;

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::optional<float> aspect_;
    std::optional<Matrix4x4> customProjection_;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> target_;
    float depth_ = -1.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    TransparencySortMode sortMode_ = TransparencySortMode::Default;
    Vector3 sortAxis_{0.0f, 0.0f, 1.0f};
    uint64_t enableSequence_ = 0;
};

}  // namespace Engine
