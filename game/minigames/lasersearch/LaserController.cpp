/*
 * Answers each microbe hit with one shot: sound and phrase, a turn of the emitter, then a
 * short-lived beam tweened to the hit point. It listens to a static event only while enabled, and
 * the tween's end puts out the glow and destroys the beam.
 */
#include "game/minigames/lasersearch/LaserController.h"

#include <cmath>
#include <numbers>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "framework/media/AudioController.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora {

namespace {
using HitCallback = Vorn::SafeEvent<void(Engine::Vector3)>::Callback;
}

void LaserController::OnEnable() { SearchMicrobe::OnHitMicrobe += HitCallback::Bind(this, &LaserController::Shot); }

void LaserController::OnDisable() { SearchMicrobe::OnHitMicrobe -= HitCallback::Bind(this, &LaserController::Shot); }

void LaserController::Shot(Engine::Vector3 point) {
    Vorn::AudioController::PlaySound("laser", Vorn::StreamGroup::FX, 1.0f, false);
    if (Doable::Custom::PlayLocalizedSoundNode* phrase = _dqPhraseClip.Get()) phrase->Do();
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 from = transform.Position();
    // Only x and y count for aiming; depth is ignored.
    const Engine::Vector2 direction = Engine::Vector2{point.x - from.x, point.y - from.y}.Normalized();
    const float angle = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
    // The beam sits at 120 degrees inside the emitter, so that much is taken off here. For a point
    // straight above, atan2 gives 90, the emitter turns to -30, and the beam's own 120 brings it
    // back to 90.
    transform.SetEulerAngles({0.0f, 0.0f, angle - kBeamAngle});
    if (Engine::Entity* glow = pointLight.Get()) glow->SetActive(true);
    const Engine::EntityTemplate* beamTemplate = laserLight.Get();
    if (beamTemplate == nullptr) return;
    Engine::Entity* beam = Engine::Instantiate(*beamTemplate, &GetEntity());
    if (beam == nullptr) return;
    // Set as a world position, so the flight starts at the emitter whatever offset the template
    // carries.
    beam->GetTransform().SetPosition(from);
    beam->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, kBeamAngle});
    Engine::Ref<Engine::Entity> glow(pointLight.Get());
    Engine::Ref<Engine::Entity> kept(beam);
    // The callback keeps references and tests them, because the glow or the beam may be destroyed
    // during the 0.2 s flight.
    Engine::Tweens::Move(beam->GetTransform(), point, kBeamTime).SetTarget(beam).OnComplete([glow, kept] {
        if (glow != nullptr) glow->SetActive(false);
        if (kept != nullptr) Engine::Destroy(kept.Get());
    });
}

void LaserController::Register(Engine::TypeRegistry& registry) {
    registry.Component<LaserController>("LaserController")
        .Base("Behaviour")
        .Field("_dqPhraseClip", &LaserController::_dqPhraseClip)
        .Field("laserLight", &LaserController::laserLight)
        .Field("pointLight", &LaserController::pointLight);
}

}  // namespace Velmora
