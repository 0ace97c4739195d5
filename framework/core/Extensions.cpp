/*
 * Answers on-screen and pointer questions, shifts sorting orders, reframes a camera and reads
 * numbers out of names. The functions keep no state between calls and do not depend on one
 * another, apart from GetNumberFromName, which leans on ParseInteger. IsVisible and
 * IsPointerOverUIObject look up the main camera or event system afresh on each call.
 */
#include "framework/core/Extensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// An integer the way players' data writes it: optional blanks around an optional sign.
int ParseInteger(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus goes first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" gives 0, and so does a value that does not fit an
    // int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

void Extensions::LogNull() { Engine::Log::Info("NULLL"); }

int Extensions::GetNumberFromName(std::string_view _name) {
    const size_t open = _name.find('(');
    if (open == std::string_view::npos) return ParseInteger(_name);
    // Text after the closing bracket stays in, so "Tooth (12) b" becomes "12 b" and reads as 0.
    std::string number;
    for (char c : _name.substr(open + 1))
        if (c != ')') number += c;
    return ParseInteger(number);
}

float Extensions::DoRandomValue(float, float min, float max) { return Engine::Random::Range(min, max); }

bool Extensions::IsVisible(const Engine::Transform& trans) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    const Engine::Vector3 p = camera->WorldToViewportPoint(trans.Position());
    // The position alone counts, not the object's size; without the z test a point behind the
    // camera could pass.
    return p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f && p.z > 0.0f;
}

bool Extensions::IsPointerOverUIObject() {
    const Engine::EventSystem* system = Engine::EventSystem::Current();
    if (!system) return false;
    for (const Engine::RaycastResult& hit : system->RaycastAll(Engine::Input::MousePosition()))
        if (hit.module && hit.module->IsUI()) return true;
    return false;
}

void Extensions::SetOrderInLayer(Engine::Entity* _Obj, int _sortingorder) {
    if (!Engine::IsAlive(_Obj)) return;
    // Adding keeps the renderers' order among themselves: 1 and 4 shifted by 10 become 11 and 14.
    for (Engine::Renderer* renderer : _Obj->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(renderer->SortingOrder() + _sortingorder);
}

void Extensions::SetScissorRect(Engine::Camera& cam, Engine::Rect r) {
    // Clipping keeps the far edge in place: x -0.2 with width 0.5 becomes x 0 with width 0.3.
    if (r.x < 0.0f) {
        r.width += r.x;
        r.x = 0.0f;
    }
    if (r.y < 0.0f) {
        r.height += r.y;
        r.y = 0.0f;
    }
    r.width = std::min(1.0f - r.x, r.width);
    r.height = std::min(1.0f - r.y, r.height);

    // The full viewport and default projection come back first; otherwise a second call would
    // stack its framing on the matrix the previous one set.
    cam.SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
    cam.ResetProjectionMatrix();
    const Engine::Matrix4x4 projection = cam.ProjectionMatrix();
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) {
        // Nothing of the screen is left to draw into, and the framing below would divide by
        // the empty size.
        cam.SetViewportRect({r.x, r.y, 0.0f, 0.0f});
        return;
    }
    cam.SetViewportRect(r);
    // Enlarges the rectangle's share of the full picture to fill the viewport. For x 0.5 and width
    // 0.5, frame and shift together turn a normalised x into 2x + 1 - 2, so the screen's middle
    // (0) lands on the left edge (-1).
    const Engine::Matrix4x4 frame = Engine::Matrix4x4::TRS({1.0f / r.width - 1.0f, 1.0f / r.height - 1.0f, 0.0f},
                                                           Engine::Quaternion::Identity(),
                                                           {1.0f / r.width, 1.0f / r.height, 1.0f});
    const Engine::Matrix4x4 shift = Engine::Matrix4x4::Translate({-2.0f * r.x / r.width, -2.0f * r.y / r.height, 0.0f});
    cam.SetProjectionMatrix(shift * frame * projection);
}

Engine::Rect Extensions::GetWorldBounds(const Engine::BoxCollider2D& boxCollider2D) {
    const Engine::Transform& transform = boxCollider2D.GetTransform();
    const Engine::Vector2 offset = boxCollider2D.GetOffset();
    const Engine::Vector2 half = boxCollider2D.GetSize() * 0.5f;
    const float left = transform.TransformPoint({offset.x - half.x, offset.y, 0.0f}).x;
    const float right = transform.TransformPoint({offset.x + half.x, offset.y, 0.0f}).x;
    const float bottom = transform.TransformPoint({offset.x, offset.y - half.y, 0.0f}).y;
    const float top = transform.TransformPoint({offset.x, offset.y + half.y, 0.0f}).y;
    return {left, bottom, right - left, top - bottom};
}

bool Extensions::IsFullyVisible(const Engine::Renderer& renderer, const Engine::Camera& camera) {
    const auto planes = camera.FrustumPlanes();
    const Engine::Bounds bounds = renderer.GetBounds();
    const Engine::Vector3 min = bounds.Min();
    const Engine::Vector3 max = bounds.Max();
    // The bits of corner pick max or min per axis: 5 is binary 101, so max x, min y, max z. A
    // corner exactly on a plane counts as inside.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 p{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
        for (const Engine::Plane& plane : planes)
            if (plane.GetDistanceToPoint(p) < 0.0f) return false;
    }
    return true;
}
