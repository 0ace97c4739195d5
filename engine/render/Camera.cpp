/*
 * Tracks the enabled cameras and turns a camera's settings into matrices, coordinate conversions,
 * sort distances and culling planes. World points go through the view and projection matrices to
 * viewport space, 0 to 1 across the camera's rectangle, and from there to target pixels;
 * UnprojectViewport leads the other way for points and rays. The view matrix, and the projection
 * unless a custom one is set, are rebuilt on each call from the current state. The camera list and
 * the default sort settings are shared by all cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

std::vector<Camera*>& Enabled() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}
uint64_t nextEnableSequence = 0;

TransparencySortMode globalSortMode = TransparencySortMode::Default;
Vector3 globalSortAxis{0.0f, 0.0f, 1.0f};

Plane PlaneFrom(const Vector4& v) {
    // Dividing w by the length of the normal makes plane distances come out in world units. A zero
    // normal leaves the default plane.
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    Plane plane;
    if (length < 1e-12f) return plane;
    plane.normal = Vector3(v.x / length, v.y / length, v.z / length);
    plane.distance = v.w / length;
    return plane;
}

}  // namespace

TransparencySortMode RenderSettings::GetTransparencySortMode() { return globalSortMode; }
void RenderSettings::SetTransparencySortMode(TransparencySortMode mode) { globalSortMode = mode; }
Vector3 RenderSettings::GetTransparencySortAxis() { return globalSortAxis; }
void RenderSettings::SetTransparencySortAxis(const Vector3& axis) { globalSortAxis = axis; }

Camera::Camera() = default;

void Camera::OnEnable() {
    enableSequence_ = ++nextEnableSequence;
    Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// Returns a copy, so a caller may enable or disable cameras while walking the result.
std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

// The tag beats the entity name, and the name beats the order of enabling; null when no camera is
// active.
Camera* Camera::Main() {
    auto cameras = AllCameras();
    for (Camera* c : cameras)
        if (c->CompareTag("MainCamera")) return c;
    for (Camera* c : cameras)
        if (c->GetEntity().GetName() == "Main Camera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::TargetWidth() const { return target_ ? target_->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return target_ ? target_->Height() : Screen::Height(); }

// In target pixels. A viewport from x -0.25 to 0.5 on a target 800 wide gives 0 to 400: the
// rectangle shrinks and is not shifted.
Rect Camera::PixelRect() const {
    float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    // The viewport is clipped to the target, as a camera cannot draw outside it.
    float x0 = std::clamp(viewport_.XMin(), 0.0f, 1.0f), x1 = std::clamp(viewport_.XMax(), 0.0f, 1.0f);
    float y0 = std::clamp(viewport_.YMin(), 0.0f, 1.0f), y1 = std::clamp(viewport_.YMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (customProjection_) return *customProjection_;
    float aspect = Aspect();
    // Written as a negation so that NaN is replaced too, along with zero and negative ratios.
    if (!(aspect > 0.0f)) aspect = 1.0f;
    float zNear = near_, zFar = far_;
    // Equal planes would divide by zero in the matrix, so the far one moves out by 0.001.
    if (zFar == zNear) zFar = zNear + 1e-3f;
    if (orthographic_) {
        float size = orthographicSize_ != 0.0f ? orthographicSize_ : 1e-3f;
        // The size is half the height: size 5 at aspect 1.6 shows 16 by 10 units.
        return Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, zNear, zFar);
    }
    float fov = fieldOfView_ > 0.0f ? fieldOfView_ : 1e-3f;
    if (zNear <= 0.0f) zNear = 1e-3f;
    return Matrix4x4::Perspective(fov, aspect, zNear, zFar);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Unit scale keeps the entity's own scale out of the view. The flip makes view space look
    // along -z: a point 10 units ahead gets view z -10.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

float Camera::SortDistance(const Vector3& worldPoint) const {
    TransparencySortMode mode = sortMode_;
    Vector3 axis = sortAxis_;
    // The axis is replaced together with the mode, so a camera that defers to the global settings
    // does not mix its own axis with them. If the global mode is Default as well, the projection
    // type decides.
    if (mode == TransparencySortMode::Default) {
        mode = globalSortMode;
        axis = globalSortAxis;
    }
    if (mode == TransparencySortMode::Default)
        mode = orthographic_ ? TransparencySortMode::Orthographic : TransparencySortMode::Perspective;
    const Transform& t = GetTransform();
    switch (mode) {
        // For a point offset by (3, 0, 4) with forward along +z, this gives 5 and the orthographic
        // case 4.
        case TransparencySortMode::Perspective: return (worldPoint - t.Position()).Magnitude();
        case TransparencySortMode::CustomAxis: return Vector3::Dot(worldPoint, axis);
        default: return Vector3::Dot(worldPoint - t.Position(), t.Forward());
    }
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1 and turns view z back into the distance ahead of the camera, which is
    // negative for points behind it.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = PixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::UnprojectViewport(float vx, float vy, float depth) const {
    Matrix4x4 inverse = ViewProjectionMatrix().Inverse();
    float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
    Vector3 nearPoint = inverse.MultiplyPoint({nx, ny, -1.0f});
    Vector3 farPoint = inverse.MultiplyPoint({nx, ny, 1.0f});
    const Transform& t = GetTransform();
    Vector3 forward = t.Forward();
    // The two points span the line through the viewport position, and depth is measured along
    // forward, as in WorldToViewportPoint. With dn 1, df 101 and depth 26 the factor below is
    // 0.25; depths outside the planes extrapolate.
    float dn = Vector3::Dot(nearPoint - t.Position(), forward);
    float df = Vector3::Dot(farPoint - t.Position(), forward);
    if (std::fabs(df - dn) < 1e-12f) return nearPoint;
    return nearPoint + (farPoint - nearPoint) * ((depth - dn) / (df - dn));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const { return UnprojectViewport(viewport.x, viewport.y, viewport.z); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 v = ScreenToViewportPoint(screen);
    return UnprojectViewport(v.x, v.y, screen.z);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The ray starts on the near plane, not at the camera, so distances along it count from there.
    Vector3 from = UnprojectViewport(viewport.x, viewport.y, near_);
    Vector3 to = UnprojectViewport(viewport.x, viewport.y, far_);
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Plane, 6> Camera::FrustumPlanes() const {
    Matrix4x4 m = ViewProjectionMatrix();
    // Inside the frustum, clip space has -w <= x <= w, so row 3 plus or minus another row gives a
    // plane whose positive side is inside. The order is left, right, bottom, top, near, far.
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    return {PlaneFrom(r3 + r0), PlaneFrom(r3 - r0), PlaneFrom(r3 + r1),
            PlaneFrom(r3 - r1), PlaneFrom(r3 + r2), PlaneFrom(r3 - r2)};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // Takes the corner farthest along the plane's normal: if even that lies outside, the whole
        // box does. With normal (1, 0, 0), distance 5, centre x -7 and extent 1 it sits at -6, 1
        // unit outside. A box past a frustum edge can still pass when no single plane rejects it.
        Vector3 corner(bounds.center.x + (p.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x),
                       bounds.center.y + (p.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y),
                       bounds.center.z + (p.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z));
        if (p.GetDistanceToPoint(corner) < -1e-5f) return false;
    }
    return true;
}

}  // namespace Engine
