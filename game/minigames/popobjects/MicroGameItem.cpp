/*
 * Runs the small objects that cross the screen in a straight vertical flight and burst when
 * tapped. Init picks a look and a size and starts the flight tween, which switches the entity off
 * at the far end. A tap reaches Pop through OnMouseDown, and each kind builds its own Pop from the
 * shared sound and burst helpers. The collider's enabled state doubles as the popped flag, so a
 * Pop must disable it to block a second tap.
 */
#include "game/minigames/popobjects/MicroGameItem.h"

#include "engine/core/AssetField.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/scripting/DoableNode.h"

namespace Velmora {

namespace {
// Heights are mirrored by direction: a falling item goes from 8 to -10, a rising one from -8 to
// 10, 18 units either way.
constexpr float kStartY = 8.0f;
constexpr float kEndY = 10.0f;
constexpr float kDepth = -3.0f;
constexpr float kSizes[] = {0.75f, 0.85f, 1.0f};
}  // namespace

void MicroGameItem::Awake() {
    if (Engine::Collider2D* collider = _collider2D.Get()) {
        collider->SetEnabled(true);
        collider->SetTrigger(true);
    }
}

// Enabling refreshes the index but does not start a flight; that takes a call to Init.
void MicroGameItem::OnEnable() { _objectIndex = MicroGamesController::PooledObjectIndex(); }

void MicroGameItem::Start() { Init(); }

void MicroGameItem::Init() {
    SetSkin();
    SetRandomSize();
    StartMoving();
}

void MicroGameItem::SetSkin() {
    // With no skin or just one there is nothing to choose, and the sprites already set stay.
    if (_skins.size() < 2) return;
    const int k = Engine::Random::Range(1, static_cast<int>(_skins.size()));
    const std::shared_ptr<Engine::Sprite>& skin = _skins[static_cast<size_t>(k - 1)];
    if (Engine::SpriteRenderer* renderer = _mainSkin.Get()) renderer->SetSprite(skin);
    // The burst gets the same sprite as the body, so the pieces match the item.
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->SetSprite(skin);
}

void MicroGameItem::SetRandomSize() {
    // The draw less one indexes kSizes, so it has to stay within 1 to 3: a draw of 2 gives 0.85.
    // Adding a size means changing the bound as well.
    const float size = kSizes[Engine::Random::Range(1, 4) - 1];
    GetTransform().SetLocalScale({size, size, size});
}

void MicroGameItem::StartMoving() {
    // This span around the world origin is the fallback; with a main camera x is drawn around the
    // camera instead, so a camera at x = 10 gives 3 to 17.
    float x = Engine::Random::Range(-8.0f, 8.0f);
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        x = camera->GetTransform().Position().x + Engine::Random::Range(-7.0f, 7.0f);
    } else {
        Engine::Log::Warning("Main Camera position not set!");
    }
    Engine::Transform& transform = GetTransform();
    transform.SetPosition({x, _fallingDown ? kStartY : -kStartY, kDepth});
    _moving = Engine::Tweens::MoveY(transform, _fallingDown ? -kEndY : kEndY, kFlightTime)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([self = Engine::Ref<MicroGameItem>(this)] {
                      // The item may be destroyed before the tween ends, so the callback holds a
                      // Ref and tests it.
                      if (self != nullptr) self->GetEntity().SetActive(false);
                  });
}

void MicroGameItem::OnMouseDown() {
    if (!IsPopped()) Pop();
}

bool MicroGameItem::IsPopped() const {
    const Engine::Collider2D* collider = _collider2D.Get();
    // An item without a collider counts as popped, so OnMouseDown leaves it alone.
    return collider == nullptr || !collider->IsEnabled();
}

void MicroGameItem::BurstParticles() {
    Engine::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    Engine::Entity& entity = particles->GetEntity();
    entity.SetActive(true);
    // Detached from the item before playing, so the burst neither follows a body that is still
    // flying nor gets switched off with it.
    entity.SetParent(nullptr, true);
    particles->Play();
}

void MicroGameItem::PlayPopSound() {
    if (Doable::DoableNode* node = m_popSound.Get()) node->Do();
}

void Balloon::Pop() {
    // Leaving before any change keeps the collider enabled, so a balloon tapped during a pause can
    // still be popped later.
    if (IsApplicationPaused()) return;
    PlayPopSound();
    if (Engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    BurstParticles();
    // The balloon's flight tween is left running: the recoloured body flies on and is switched off
    // at the end of its path.
    if (Engine::SpriteRenderer* renderer = _mainSkin.Get()) renderer->SetColor(m_finalColor);
}

void Bubble::Pop() {
    PlayPopSound();
    // Zero alpha hides the body while the entity stays active until its flight ends.
    if (Engine::SpriteRenderer* renderer = _mainSkin.Get()) renderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    if (Engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    BurstParticles();
}

void Dandelion::Pop() {
    PlayPopSound();
    if (Engine::SpriteRenderer* renderer = _mainSkin.Get()) {
        if (_emptyDandelionSprite) renderer->SetSprite(_emptyDandelionSprite);
    }
    // The tween sets the height itself, so it has to stop before gravity can take over the fall.
    _moving.Kill();
    if (Engine::Rigidbody2D* body = _rb.Get()) body->SetGravityScale(1.0f);
    if (Engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    BurstParticles();
}

// The derived types name MicroGameItem as their base and list just the fields they add. Sprite
// fields go through Custom, with a reader and writer pair for assets.
void MicroGameItem::Register(Engine::TypeRegistry& registry) {
    registry.Component<MicroGameItem>("MicroGameItem")
        .Base("Behaviour")
        .Field("_mainSkin", &MicroGameItem::_mainSkin)
        .Custom(
            "_skins",
            [](MicroGameItem& item, const Engine::Json& json, Engine::ReadContext& context) {
                return Engine::ReadAssetListField(item._skins, json, context, "sprite");
            },
            [](const MicroGameItem& item, Engine::WriteContext&) { return Engine::WriteAssetListField(item._skins); })
        .Field("_collider2D", &MicroGameItem::_collider2D)
        .Field("_particles", &MicroGameItem::_particles)
        .Field("_fallingDown", &MicroGameItem::_fallingDown, false)
        .Field("m_popSound", &MicroGameItem::m_popSound);
    registry.Component<Balloon>("Balloon").Base("MicroGameItem").Field("m_finalColor", &Balloon::m_finalColor);
    registry.Component<Bubble>("Bubble").Base("MicroGameItem");
    registry.Component<Dandelion>("Dandelion")
        .Base("MicroGameItem")
        .Custom(
            "_emptyDandelionSprite",
            [](Dandelion& item, const Engine::Json& json, Engine::ReadContext& context) {
                return Engine::ReadAssetField(item._emptyDandelionSprite, json, context, "sprite");
            },
            [](const Dandelion& item, Engine::WriteContext&) { return Engine::WriteAssetField(item._emptyDandelionSprite); })
        .Field("_rb", &Dandelion::_rb);
}

}  // namespace Velmora
