/*
 * Ends the hunt once and drives its on-screen signs: tooth icons that fly to the counter, a
 * compass with one arrow per microbe, and a pointer at the screen edge. The compass and the
 * pointer listen to a microbe's OnCapture and follow its position until then, so each listener has
 * to be removed when targets change. Positions start in world space and are converted to screen
 * pixels when the canvas is an overlay; start and goal must be in the same space for an angle or a
 * flight to come out right.
 */
#include "game/minigames/microbehunting/HuntingHud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"

namespace Tamsel::MicrobeHunting {

namespace {
// std::atan2 gives radians while Euler takes degrees: pi / 2 becomes 90.
constexpr float kDegrees = 180.0f / 3.14159265358979f;
using CaptureListener = Engine::Delegate<void(Microbe*)>;

// True when the canvas is laid out in screen pixels. A camera canvas without a camera counts as
// one, and so does no canvas at all.
bool IsOverlay(const Engine::Canvas* canvas) {
    return canvas == nullptr || canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceOverlay ||
           (canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceCamera && canvas->GetWorldCamera() == nullptr);
}
}  // namespace

// ---------------------------------------------------------------- finisher

void MicrobeHuntingSceneFinisher::CompletionScene() {
    if (_completed) return;  // the last shot may land after the countdown already ended the hunt
    // Set before saving, so a call that arrives while the save is still running is dropped as
    // well.
    _completed = true;
    // The callback may come after this object is gone, hence the Ref instead of a bare `this`.
    SaveLevelProgress(3, [self = Engine::Ref<MicrobeHuntingSceneFinisher>(this)] {
        if (self != nullptr) self->LoadNextScene();
    });
    FinishScene();
}

// ---------------------------------------------------------------- flying teeth

void ToothAnimator::Start() {
    // An inactive icon is a free one, so hiding the whole pool makes it available.
    for (auto& icon : _pool)
        if (Engine::RectTransform* rect = icon.Get()) rect->GetEntity().SetActive(false);
}

void ToothAnimator::SetCounterValue(const std::string& text) {
    if (Engine::Text* counter = _counter.Get()) counter->SetText(text);
}

Engine::RectTransform* ToothAnimator::GetFreeTooth() const {
    // Asks for the icon's own flag, because under a hidden parent an icon in flight would
    // otherwise look free.
    for (const auto& icon : _pool)
        if (Engine::RectTransform* rect = icon.Get(); rect && !rect->GetEntity().IsActiveSelf()) return rect;
    return nullptr;
}

void ToothAnimator::PlayAnimation(Engine::Vector3 startPoint, const std::string& counterText) {
    Engine::RectTransform* tooth = GetFreeTooth();
    // With no icon to spare the count is shown at once, so the player loses the flight but not the
    // number.
    if (tooth == nullptr) {
        SetCounterValue(counterText);
        return;
    }
    Engine::Vector3 start{startPoint.x, startPoint.y, 0.0f};
    // The capture point is in world units, which an overlay canvas would read as pixels near the
    // screen's corner, so it is projected first.
    if (IsOverlay(tooth->GetEntity().GetComponentInParent<Engine::Canvas>()))
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(startPoint);
            start = {screen.x, screen.y, 0.0f};
        }
    tooth->SetPosition(start);
    tooth->SetLocalScale({0.0f, 0.0f, 0.0f});
    tooth->GetEntity().SetActive(true);
    // Growth and shrinking run in step with the two legs of the flight: a _moveTime of 1 s gives
    // 0.5 s growing on the way to the parent's origin and 0.5 s shrinking on the way to the panel.
    const float half = _moveTime / 2.0f;
    Engine::Ref<Engine::RectTransform> icon(tooth);
    Engine::Tweens::Scale(*tooth, _maxScale, half).OnComplete([icon, half] {
        if (icon != nullptr) Engine::Tweens::Scale(*icon.Get(), 0.0f, half);
    });
    Engine::Tweens::LocalMove(*tooth, {0.0f, 0.0f, 0.0f}, half).OnComplete([this, icon, half, counterText] {
        Engine::RectTransform* panel = _toothPanelRect.Get();
        // If the icon or the panel is gone by the halfway point, the second leg is skipped but the
        // counter still gets its text.
        if (icon == nullptr || panel == nullptr) {
            SetCounterValue(counterText);
            return;
        }
        // A local position only means the same place under the same parent, so icons and panel
        // have to share one for the icon to land on the panel.
        Engine::Tweens::LocalMove(*icon.Get(), panel->LocalPosition(), half).OnComplete([this, counterText] {
            // Ends a punch still running from the previous tooth, so the new one does not start
            // from a swollen panel.
            _toothPanelTween.Kill(true);
            if (Engine::RectTransform* p = _toothPanelRect.Get())
                _toothPanelTween = Engine::Tweens::PunchScale(*p, {0.12f, 0.12f, 0.0f}, 0.25f, 10, 1.0f);
            SetCounterValue(counterText);
        });
    });
}

// ---------------------------------------------------------------- compass

void MicrobeCompass::SetTargets(const std::vector<Engine::Ref<Microbe>>& microbes) {
    // The old targets are released before the list is replaced; otherwise a microbe present in
    // both lists would be subscribed twice.
    for (auto& target : _targets)
        if (Microbe* m = target.Get()) m->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeCompass::Captured));
    _targets = microbes;
    // Needed for a new round, since the last capture switches the whole compass off.
    GetEntity().SetActive(true);
    // Arrow i belongs to target i: with three microbes and five arrows, arrows 3 and 4 are hidden.
    for (size_t i = 0; i < _rotators.size(); ++i)
        if (Engine::Entity* arrow = _rotators[i].Get()) arrow->SetActive(i < microbes.size());
    for (auto& target : _targets)
        if (Microbe* m = target.Get()) m->OnCapture.Add(CaptureListener::Bind(this, &MicrobeCompass::Captured));
}

void MicrobeCompass::OnDestroy() {
    // Microbes may outlive the compass, and their events must not keep calling it.
    for (auto& target : _targets)
        if (Microbe* m = target.Get()) m->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeCompass::Captured));
}

// The index must be valid in both lists; Update ensures this by stopping at the shorter one. A
// vanished target or arrow gives 0.
float MicrobeCompass::GetZRotation(int index) const {
    const Microbe* target = _targets[static_cast<size_t>(index)].Get();
    const Engine::Entity* arrow = _rotators[static_cast<size_t>(index)].Get();
    if (target == nullptr || arrow == nullptr) return 0.0f;
    const Engine::Vector3 to = target->GetTransform().Position();
    const Engine::Vector3 from = arrow->GetTransform().Position();
    // 0 degrees points right and angles grow counterclockwise: a target 3 units right and 3 up
    // gives 45, one straight to the left 180.
    return std::atan2(to.y - from.y, to.x - from.x) * kDegrees;
}

void MicrobeCompass::Update() {
    const size_t count = std::min(_targets.size(), _rotators.size());
    for (size_t i = 0; i < count; ++i)
        if (Engine::Entity* arrow = _rotators[i].Get())
            arrow->GetTransform().SetRotation(Engine::Quaternion::Euler(xRotation, 0.0f, GetZRotation(static_cast<int>(i))));
}

int MicrobeCompass::GetMicrobeIndex(const Microbe* microbe) const {
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].Get() == microbe) return static_cast<int>(i);
    return 0;
}

// A microbe that no longer exists counts as captured, and an empty list gives true.
bool MicrobeCompass::IsAllMicrobesCaptured() const {
    for (const auto& target : _targets)
        if (const Microbe* m = target.Get(); m && !m->IsCaptured()) return false;
    return true;
}

void MicrobeCompass::Captured(Microbe* microbe) {
    if (microbe) microbe->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeCompass::Captured));
    const size_t index = static_cast<size_t>(GetMicrobeIndex(microbe));
    if (index < _rotators.size())
        if (Engine::Entity* arrow = _rotators[index].Get()) arrow->SetActive(false);
    // Works for the last microbe only if it already reports IsCaptured when it raises OnCapture.
    if (IsAllMicrobesCaptured()) GetEntity().SetActive(false);
}

// ---------------------------------------------------------------- off-screen pointer

void MicrobeHint::Start() {
    // Until the camera, holder and parent rectangle are known, Spot does nothing.
    _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    if (Engine::RectTransform* holder = _holder.Get()) _initialHolderPosition = holder->Position();
    if (Engine::Entity* parent = GetEntity().GetParent()) {
        _parentRect = Engine::Ref<Engine::RectTransform>(parent->GetRectTransform());
        _canvas = Engine::Ref<Engine::Canvas>(parent->GetComponentInParent<Engine::Canvas>());
    }
}

void MicrobeHint::FixedUpdate() {
    if (Microbe* target = _target.Get()) Spot(target->GetTransform().Position() + _targetOffset);
}

void MicrobeHint::Spot(Engine::Vector3 p) {
    Engine::Camera* camera = _camera.Get();
    Engine::RectTransform* holder = _holder.Get();
    Engine::RectTransform* parent = _parentRect.Get();
    if (camera == nullptr || holder == nullptr || parent == nullptr) return;
    const Engine::Rect area = parent->GetRect();
    // An area without a size, as before the first layout, falls back to 1 so the divisions below
    // stay defined.
    const float W = area.width > 0.0f ? area.width : 1.0f;
    const float H = area.height > 0.0f ? area.height : 1.0f;
    const float holderWidth = holder->GetRect().width;
    const Engine::Vector3 v = camera->WorldToViewportPoint(p);
    // Limits as fractions of the parent area. With W 1000, anchors 0 and 1, a holder 100 wide and
    // padding 20, x runs from 0.08 to 0.92; with H 500, y runs from 0.04 to 0.96.
    const float minX = (W * parent->AnchorMin().x + holderWidth - _padding) / W;
    const float maxX = (W * parent->AnchorMax().x - holderWidth + _padding) / W;
    const float minY = (H * parent->AnchorMin().y + _padding) / H;
    const float maxY = (H * parent->AnchorMax().y - _padding) / H;
    // On a narrow panel the lower limit can exceed the upper one, which std::clamp does not allow,
    // so min and max put them in order. The depth v.z is kept for the conversion back to world
    // space.
    const Engine::Vector3 clamped{std::clamp(v.x, std::min(minX, maxX), std::max(minX, maxX)),
                                  std::clamp(v.y, std::min(minY, maxY), std::max(minY, maxY)), v.z};
    Engine::Vector3 at;
    Engine::Vector3 target = p;
    if (IsOverlay(_canvas.Get())) {
        // An overlay canvas is laid out in screen pixels.
        at = {clamped.x * static_cast<float>(Engine::Screen::Width()), clamped.y * static_cast<float>(Engine::Screen::Height()),
              0.0f};
        // The goal is converted along with the holder's place, or the direction would mix pixels
        // with world units.
        target = {v.x * static_cast<float>(Engine::Screen::Width()), v.y * static_cast<float>(Engine::Screen::Height()), 0.0f};
    } else {
        at = camera->ViewportToWorldPoint(clamped);
    }
    holder->SetPosition(at);
    // Judged by the unclamped point, so the pointer shows only for a target off the screen: x 1.2
    // shows it, while x 0.95 hides it even though the holder is held back at 0.92.
    if (Engine::Entity* visual = _visual.Get()) visual->SetActive(v.x < 0.0f || v.y < 0.0f || v.x > 1.0f || v.y > 1.0f);
    const Engine::Vector2 dir = Engine::Vector2{target.x - at.x, target.y - at.y}.Normalized();
    holder->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(dir.y, dir.x) * kDegrees));
}

bool MicrobeHint::IsPointing() const {
    const Engine::Entity* visual = _visual.Get();
    return _target != nullptr && visual != nullptr && visual->IsActiveSelf();
}

void MicrobeHint::SetTarget(Microbe* microbe) {
    // Without this, capturing the former target would clear the new one and hide the pointer.
    if (Microbe* old = _target.Get()) old->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeHint::Captured));
    _target = Engine::Ref<Microbe>(microbe);
    // Passing null just clears the target. Whether the object is active is left as it was, so
    // after a capture it has to be switched on separately.
    if (microbe) microbe->OnCapture.Add(CaptureListener::Bind(this, &MicrobeHint::Captured));
}

void MicrobeHint::Captured(Microbe* microbe) {
    if (microbe) microbe->OnCapture.Remove(CaptureListener::Bind(this, &MicrobeHint::Captured));
    _target = nullptr;
    GetEntity().SetActive(false);
}

}  // namespace Tamsel::MicrobeHunting
