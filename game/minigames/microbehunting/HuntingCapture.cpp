/*
 * Runs the hunter's capture shots, the dropped items, and the obstacles and speed zones. Trigger
 * callbacks fill _microbesInRange, from which _curMicrobe is chosen. Capture marks that microbe,
 * gives it to a pooled shot and moves the target on at once; CaptureComplete follows when the shot
 * arrives, or directly if no shot can be had. A shot counts as idle again only after
 * LifeTimeEndHandler. DropModule lets items out one by one through a routine. Obstacles and zones
 * act straight from their physics callbacks.
 */
#include "game/minigames/microbehunting/HuntingCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingMotion.h"
#include "game/scripting/Wallet.h"

namespace Tamsel::MicrobeHunting {

namespace {
constexpr float kPi = 3.14159265358979f;

Microbe* MicrobeOf(Engine::Collider2D& collider) {
    Engine::Entity& entity = collider.GetEntity();
    return entity.GetComponent<Microbe>();
}
}  // namespace

// ---------------------------------------------------------------- shots

void HunterBullet::Launch(Engine::Vector3 dir, float speed, float lifeTime) {
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(GetTransform(), 1.0f, 0.15f).SetEase(Engine::Ease::Linear);
    _speed = speed;
    _dir = dir;
    _captureDistance = 0.0f;
    _target = nullptr;
    _homing = false;
    if (Engine::Entity* visual = _visual.Get()) visual->SetActive(true);
    _isSummoned = true;
    // The old timer has to go first, or it would burst this new flight early. With the module's
    // default speed of 12 and life time of 0.6, a unit dir covers about 7.2 units at normal time
    // scale.
    _lifeTime.Kill();
    _lifeTime = Engine::Tweens::DelayedCall(this, lifeTime, [this] { LifeTimeEndHandler(); }, true);
}

void HunterBullet::Launch(Microbe* target, float speed, float captureDistance) {
    // A homing shot has no time limit, so a timer left from a straight flight must not cut it
    // short.
    _lifeTime.Kill();
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _speed = speed;
    _captureDistance = captureDistance;
    _target = Engine::Ref<Microbe>(target);
    _homing = true;
    if (Engine::Entity* visual = _visual.Get()) visual->SetActive(true);
    _isSummoned = true;
}

bool HunterBullet::CheckDistanceToTarget() const {
    // Measured in x and y only, so a difference in depth cannot keep the shot from arriving.
    const Microbe* target = _target.Get();
    if (target == nullptr) return false;
    const Engine::Vector3 a = target->GetTransform().Position();
    const Engine::Vector3 b = GetTransform().Position();
    return Engine::Vector2{a.x - b.x, a.y - b.y}.Magnitude() < _captureDistance;
}

void HunterBullet::Update() {
    if (!_isSummoned) return;
    Engine::Transform& self = GetTransform();
    const float step = _speed * Engine::Time::DeltaTime();
    if (!_homing) {
        self.SetPosition(self.Position() + _dir * step);
        return;
    }
    Microbe* target = _target.Get();
    if (target == nullptr || !target->IsActiveAndEnabled()) {
        LifeTimeEndHandler();  // the target is gone: the shot bursts where it is
        return;
    }
    const Engine::Vector3 to = target->GetTransform().Position();
    const Engine::Vector3 from = self.Position();
    const Engine::Vector2 way{to.x - from.x, to.y - from.y};
    // Arrives within its capture distance, or once a frame's step reaches the target, so a short
    // capture distance cannot leave it circling round the microbe.
    if (CheckDistanceToTarget() || way.Magnitude() <= step) {
        self.SetPosition({to.x, to.y, from.z});
        OnRichTarget();
        return;
    }
    // The arrival test above has already taken a distance of 0, even when step is 0, so the vector
    // normalised here has a length.
    const Engine::Vector2 dir = way.Normalized();
    self.SetPosition({from.x + dir.x * step, from.y + dir.y * step, from.z});
}

void HunterBullet::OnRichTarget() {
    // Copied first because LifeTimeEndHandler clears _target. The shot is idle again before
    // CaptureComplete runs, so code reached from there may already reuse it.
    Engine::Ref<Microbe> target = _target;
    LifeTimeEndHandler();
    if (Microbe* microbe = target.Get()) microbe->CaptureComplete();
}

// Ends both kinds of flight and returns the shot to the idle state GetBullet looks for. The effect
// plays wherever the shot is at that moment, so it must not be moved beforehand.
void HunterBullet::LifeTimeEndHandler() {
    _lifeTime.Kill();
    if (Engine::ParticleSystem* effect = _explosionEffect.Get()) effect->Play();
    if (Engine::Entity* visual = _visual.Get()) visual->SetActive(false);
    _isSummoned = false;
    _homing = false;
    _target = nullptr;
}

// ---------------------------------------------------------------- capture module

void MicrobeCaptureModule::OnTriggerEnter2D(Engine::Collider2D& other) {
    Microbe* microbe = MicrobeOf(other);
    if (microbe != nullptr && !microbe->IsCaptured()) AddMicrobe(microbe);
}

void MicrobeCaptureModule::OnTriggerExit2D(Engine::Collider2D& other) {
    Microbe* microbe = MicrobeOf(other);
    if (microbe == nullptr) return;
    auto at = std::find(_microbesInRange.begin(), _microbesInRange.end(), Engine::Ref<Microbe>(microbe));
    if (at == _microbesInRange.end()) return;
    _microbesInRange.erase(at);
    if (_curMicrobe.Get() == microbe) SwitchCurTarget();
}

// Each microbe is listed once, however often it triggers, so the single erase on exit removes it
// fully. A newcomer becomes the target only when there is none or the present one is already
// captured.
void MicrobeCaptureModule::AddMicrobe(Microbe* microbe) {
    for (const auto& known : _microbesInRange)
        if (known.Get() == microbe) return;
    if (_curMicrobe == nullptr || _curMicrobe->IsCaptured()) SetCurTarget(microbe);
    _microbesInRange.emplace_back(microbe);
}

void MicrobeCaptureModule::SetCurTarget(Microbe* microbe) {
    if (Microbe* old = _curMicrobe.Get()) old->TargetCircle(false);
    // Listeners run before _curMicrobe changes: CurrentTarget() still gives the old target there,
    // or null when the call comes from SwitchCurTarget. The new one is the argument.
    OnGetTarget.Invoke(microbe);
    _curMicrobe = Engine::Ref<Microbe>(microbe);
    if (microbe) microbe->TargetCircle(true);
}

// The next free microbe in range becomes the target: a captured one is never picked.
void MicrobeCaptureModule::SwitchCurTarget() {
    Microbe* previous = _curMicrobe.Get();
    if (previous) previous->TargetCircle(false);
    _curMicrobe = nullptr;
    // References to destroyed microbes go first, since the loop below calls IsCaptured without a
    // null check.
    std::erase_if(_microbesInRange, [](const Engine::Ref<Microbe>& m) { return m == nullptr; });
    for (const auto& candidate : _microbesInRange) {
        Microbe* microbe = candidate.Get();
        // The previous target is skipped even if it is still free. With A as target and A, B, C
        // listed, B is taken, or C if B is captured; with A alone, no target is left.
        if (microbe == previous || microbe->IsCaptured()) continue;
        SetCurTarget(microbe);
        return;
    }
}

void MicrobeCaptureModule::PlaceAtLaunchPoint(HunterBullet& bullet) const {
    const Engine::Entity* point = _launchBulletPoint.Get();
    const Engine::Vector3 at = point ? point->GetTransform().Position() : GetTransform().Position();
    bullet.GetTransform().SetPosition(at);
}

void MicrobeCaptureModule::Capture(Engine::Vector2 dir) {
    // _isFrequencyDelayed is true when the pause is over and a shot may be fired.
    if (!_isFrequencyDelayed) return;
    if (AnimationModule* animation = _animation.Get()) animation->HandsAttackAnimation();
    // A captured target gives way to a free microbe in range before the shot is aimed.
    if (_curMicrobe == nullptr || _curMicrobe->IsCaptured()) SwitchCurTarget();
    Microbe* target = _curMicrobe.Get();
    if (HunterBullet* bullet = GetBullet()) {
        PlaceAtLaunchPoint(*bullet);
        if (target == nullptr) {
            // Without a target the shot flies only left or right, whatever the slope of dir; an x
            // of 0 counts as left.
            bullet->Launch(Engine::Vector3{dir.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f}, _bulletSpeed, _bulletLifeTime);
        } else {
            // Called at launch; the matching CaptureComplete comes from OnRichTarget when the shot
            // arrives.
            target->Capture();
            bullet->Launch(target, _bulletSpeed, _bulletCaptureDistance);
        }
    } else if (target != nullptr) {
        target->Capture();
        target->CaptureComplete();  // no shot to carry it: the catch still counts
    }
    if (target != nullptr) SwitchCurTarget();
    _frequencyDelayTween = FrequencyDelay(_captureFrequency);
}

Engine::Tween MicrobeCaptureModule::FrequencyDelay(float seconds) {
    // Restarts the pause, as a timer still running would end the new one too early. Capture stores
    // the returned tween in _frequencyDelayTween so that the next call can kill it.
    _frequencyDelayTween.Kill();
    _isFrequencyDelayed = false;
    return Engine::Tweens::DelayedCall(this, seconds, [this] { _isFrequencyDelayed = true; }, true);
}

HunterBullet* MicrobeCaptureModule::GetBullet() {
    HunterBullet* straight = nullptr;
    // A homing shot is never taken over, because its arrival completes a capture already begun.
    // The first straight one is only remembered, since an idle shot later in the list is
    // preferred.
    for (const auto& ref : _bullets) {
        HunterBullet* bullet = ref.Get();
        if (bullet == nullptr) continue;
        if (!bullet->IsSummoned()) return bullet;
        if (straight == nullptr && !bullet->IsHoming()) straight = bullet;
    }
    if (straight) {
        straight->LifeTimeEndHandler();
        return straight;
    }
    // Every shot carries a capture: one more, copied from the first.
    for (const auto& ref : _bullets) {
        HunterBullet* bullet = ref.Get();
        if (bullet == nullptr) continue;
        Engine::Entity* copy = Engine::Instantiate(bullet->GetEntity(), bullet->GetEntity().GetParent(), true);
        HunterBullet* fresh = copy ? copy->GetComponent<HunterBullet>() : nullptr;
        if (fresh == nullptr) return nullptr;
        // The source was in homing flight when copied, so the copy is put into the idle state
        // before use.
        fresh->LifeTimeEndHandler();
        // emplace_back can move the list this loop walks through, so the return has to follow
        // directly. The copy stays in the pool for later shots.
        _bullets.emplace_back(fresh);
        return fresh;
    }
    return nullptr;
}

// ---------------------------------------------------------------- pick-ups

void PickAbleItem::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_isPicked) return;
    Hunter* hunter = other.GetEntity().GetComponent<Hunter>();
    if (hunter == nullptr) return;
    // Set before the effects, so a second contact during the 0.2 s shrink gives nothing more.
    _isPicked = true;
    TriggerWithHunterHandler(*hunter);
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (Engine::Entity* body = _body.Get()) Engine::Tweens::Scale(body->GetTransform(), 0.0f, 0.2f);
    _onPickUp.Invoke();
}

void CoinItem::TriggerWithHunterHandler(Hunter&) { Velmora::Wallet::SetGold(Velmora::Wallet::Gold() + _amount); }

void EnergyItem::TriggerWithHunterHandler(Hunter& hunter) {
    if (MicrobeSceneMoveModule* move = hunter.MoveModule()) move->AdditionalSpeedBonus(_additionalSpeed, _time);
}

// ---------------------------------------------------------------- drops

void DropItem::Drop(const std::vector<Engine::Vector3>& path) {
    // Off during the flight so that the hunter cannot pick the item up early; the path's
    // completion turns it on again.
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 scale = self.LocalScale();
    _startScale = {scale.x, scale.y};
    self.SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tweens::Scale(self, _startScale.x, _dropTime);
    Engine::PathOptions options;
    options.resolution = 10;
    Engine::Tweens::Path(self, path, _dropTime, options).SetEase(Engine::Ease::Linear).OnComplete([this] {
        Engine::Transform& t = GetTransform();
        Engine::Tweens::Scale(t, Engine::Vector3{_startScale.x + 0.15f, _startScale.y, 1.0f}, 0.15f)
            .SetLoops(2, Engine::LoopType::Yoyo);
        if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
        _landed = true;
    });
}

// The angle counts from straight up, since sine goes to x and cosine to y. With the defaults, a
// Value of 0.5 gives -45 + 90 * 0.5 = 0 degrees, right above the origin, and 1 gives 45 degrees,
// up and to the right.
std::vector<Engine::Vector3> DropModule::GenerateDropPositions(int count) const {
    std::vector<Engine::Vector3> points;
    const Engine::Entity* start = startPoint.Get();
    const Engine::Vector3 origin = start ? start->GetTransform().Position() : GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        const float distance = Engine::Random::Range(minDistance, maxDistance);
        const float a = (dropAngle + dropArc * Engine::Random::Value()) * kPi / 180.0f;
        points.push_back({origin.x + distance * std::sin(a), origin.y + distance * std::cos(a), 0.0f});
    }
    return points;
}

// The top lies above the module by topPositionY plus the height difference to the landing point,
// whichever way that goes. With own at 0 and topPositionY at 1, landings at 0.5 and -0.5 both give
// 1.5.
Engine::Vector3 DropModule::GenerateTopPosition(Engine::Vector3 landing) const {
    const Engine::Entity* start = startPoint.Get();
    const float x = start ? start->GetTransform().Position().x : GetTransform().Position().x;
    const float own = GetTransform().Position().y;
    const float y = landing.y > own ? landing.y + topPositionY : own + topPositionY + (own - landing.y);
    return {x, y, 0.0f};
}

Engine::Vector3 DropModule::GeRandomPosition(Engine::Vector3 centre, float radius, float startAngle, float angleRange) const {
    const float a = (startAngle + angleRange * Engine::Random::Value()) * kPi / 180.0f;
    return {centre.x + radius * std::sin(a), centre.y + radius * std::cos(a), centre.z};
}

Engine::Entity* DropModule::SummonDropItem(const Engine::EntityTemplate& item, Engine::Vector3 landing) {
    const Engine::Entity* start = startPoint.Get();
    const Engine::Vector3 from = start ? start->GetTransform().Position() : GetTransform().Position();
    Engine::Entity* dropped = Engine::Instantiate(item, from, Engine::Quaternion::Identity());
    if (dropped == nullptr) return nullptr;
    if (DropItem* drop = dropped->GetComponent<DropItem>()) drop->Drop({from, GenerateTopPosition(landing), landing});
    return dropped;
}

float DropModule::DropsDuration() const {
    // The first item leaves at once, so 4 items at 0.15 s take 3 * 0.15 = 0.45 s. The empty case
    // is split off because size() - 1 would wrap round to a huge unsigned number.
    return possibleDrop.empty() ? 0.0f : dropQueueDelay * static_cast<float>(possibleDrop.size() - 1);
}

void DropModule::Drop() {
    // A new call replaces a queue still running, whose remaining items are then not dropped.
    if (dropQueueRoutine) StopRoutine(dropQueueRoutine);
    if (!IsActiveAndEnabled()) return;
    dropQueueRoutine = StartRoutine(DropQueue(GenerateDropPositions(static_cast<int>(possibleDrop.size()))));
}

// The points are taken by value because the routine goes on after Drop has returned.
Engine::Routine DropModule::DropQueue(std::vector<Engine::Vector3> points) {
    for (size_t i = 0; i < possibleDrop.size() && i < points.size(); ++i) {
        if (const Engine::EntityTemplate* item = possibleDrop[i].Get()) SummonDropItem(*item, points[i]);
        // An empty entry still uses up its delay, so the later items keep their timing.
        co_await Engine::WaitForSeconds{dropQueueDelay};
    }
}

// ---------------------------------------------------------------- obstacles and zones

void MicrobeHuntingObstacle::Start() {
    if (!_animated) return;
    if (Engine::SkeletonAnimation* skeleton = _skeleton.Get())
        if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, _calmAnimation, true);
}

void MicrobeHuntingObstacle::PlayCollisionAnimation() {
    if (!_animated) return;
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    state->SetAnimation(0, _collisionAnimation, false);
    state->AddAnimation(0, _calmAnimation, true, 0.0f);
}

void StunCollisionHandler::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    MicrobeHuntingObstacle* obstacle = collision.GetComponent<MicrobeHuntingObstacle>();
    // The remembered obstacle is ignored until its contact ends, so repeated enter callbacks give
    // one stun. An obstacle whose CollisionHunter is false neither stuns nor animates.
    if (obstacle == nullptr || obstacle == _colideObstacle.Get() || !obstacle->CollisionHunter()) return;
    _colideObstacle = Engine::Ref<MicrobeHuntingObstacle>(obstacle);
    if (Hunter* hunter = _hunter.Get()) hunter->Stun();
    obstacle->PlayCollisionAnimation();
}

void StunCollisionHandler::OnCollisionExit2D(const Engine::Collision2D& collision) {
    if (_colideObstacle != nullptr && collision.GetComponent<MicrobeHuntingObstacle>() == _colideObstacle.Get())
        _colideObstacle = nullptr;
}

// Entering passes on the zone's value and leaving passes 0. Microbes get twice the value: a
// _speedDebaf of -1 gives the hunter -1 and a microbe -2.
void SpeedDebafZone::Apply(Engine::Collider2D& other, bool inside) {
    Engine::Entity& entity = other.GetEntity();
    if (Hunter* hunter = entity.GetComponent<Hunter>()) {
        if (MicrobeSceneMoveModule* move = hunter->MoveModule()) move->SetAdditionalSpeed(inside ? _speedDebaf : 0.0f);
        return;
    }
    if (Microbe* microbe = entity.GetComponent<Microbe>())
        if (MicrobeSceneMoveModule* move = microbe->MoveModule()) move->SetAdditionalSpeed(inside ? 2.0f * _speedDebaf : 0.0f);
}

}  // namespace Tamsel::MicrobeHunting
