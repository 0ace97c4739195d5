/*
 * Runs the pharmacy games in which an instrument is picked from a panel and worked on microbes
 * until enough are gone. The parts talk through two shared events, OnSelectInstrument for a pick
 * and OnDeathMicrobe for a death, and listeners to a pick sort out their own by instrument type or
 * by whether their task is active. Two panels do the counting: PanelMicrobeInstruments steps
 * through a list of types, PharmacyInstruments works off one quota for the spray and one for the
 * swab. Each answers a full count with its own OnStopInstrument, which sends the matching
 * instrument away. Callbacks of tweens hold references and check them again, since objects may be
 * gone by the time they run.
 */
#include "game/minigames/pharmacy/MicrobePharmacy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/Gingivitis.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/minigames/common/AssetFields.h"
#include "game/minigames/common/Effects.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/MovePanel.h"

namespace Velmora::MicrobePharmacy {

namespace {
using SelectCallback = Vorn::SafeEvent<void(TypeMicrobeInstrument, int, Engine::Vector3)>::Callback;
using DeathCallback = Vorn::SafeEvent<void()>::Callback;

// Together these hold back FlyOff after a kill with a spot: 1.0 + 0.1 + 0.5 = 1.6 s. Without a
// spot there is no such wait.
constexpr float kSpotDelay = 1.0f;
constexpr float kSpotGrow = 0.1f;
constexpr float kSpotFade = 0.5f;
// Applied as an impulse, so the speed gained depends on the mass: a body of mass 2 gains 10 on
// each axis, up and to the right.
constexpr Engine::Vector2 kFlyOff{20.0f, 20.0f};

// Starts at the collider's own entity and climbs to the root, returning the nearest draggable.
// This lets a collider on a child part stand for the whole instrument; null means nothing up the
// chain can be dragged.
DraggableItem2D* DraggableOf(Engine::Collider2D& collider) {
    Engine::Entity* entity = &collider.GetEntity();
    for (Engine::Transform* t = &entity->GetTransform(); t != nullptr; t = t->GetParent())
        if (auto* item = t->GetEntity().GetComponent<DraggableItem2D>()) return item;
    return nullptr;
}
}  // namespace

// ---- drift ----

void MicrobeDrift::OnEnable() {
    // Looked up before Turn, which sets the first velocity through body_. Without a rigidbody the
    // component does nothing.
    body_ = Engine::Ref<Engine::Rigidbody2D>(GetEntity().GetComponent<Engine::Rigidbody2D>());
    Turn();
}

void MicrobeDrift::OnDisable() {
    // The body would otherwise keep its last velocity and drift on, with nothing left to turn it
    // back at the bounds.
    if (Engine::Rigidbody2D* body = body_.Get()) body->SetVelocity({0.0f, 0.0f});
}

// The wait varies from half to one and a half times m_turnEvery, so with 2.0 it is between 1 and 3
// s and microbes do not turn in step. The angle covers the full circle, and cosine and sine scaled
// by m_speed keep the speed the same in each direction.
void MicrobeDrift::Turn() {
    untilTurn_ = m_turnEvery * Engine::Random::Range(0.5f, 1.5f);
    const float angle = Engine::Random::Range(0.0f, 6.2831853f);
    if (Engine::Rigidbody2D* body = body_.Get()) body->SetVelocity({std::cos(angle) * m_speed, std::sin(angle) * m_speed});
}

void MicrobeDrift::FixedUpdate() {
    Engine::Rigidbody2D* body = body_.Get();
    if (body == nullptr) return;
    untilTurn_ -= Engine::Time::FixedDeltaTime();
    // Turning comes before the velocity is read, so a new heading that points out of bounds is
    // corrected in the same step.
    if (untilTurn_ <= 0.0f) Turn();
    const Engine::Vector3 at = GetTransform().Position();
    Engine::Vector2 v = body->GetVelocity();
    // Only a velocity leading further out is flipped. A microbe just past m_max.x with v.x 0.4
    // gets -0.4; on the next step it may still be outside, but is already heading in and is left
    // alone. Without the sign check it would flip back and forth at the edge.
    if ((at.x < m_min.x && v.x < 0.0f) || (at.x > m_max.x && v.x > 0.0f)) v.x = -v.x;
    if ((at.y < m_min.y && v.y < 0.0f) || (at.y > m_max.y && v.y > 0.0f)) v.y = -v.y;
    body->SetVelocity(v);
}

// ---- a microbe ----

void Microbe::Awake() {
    _rigidbody = Engine::Ref<Engine::Rigidbody2D>(GetEntity().GetComponent<Engine::Rigidbody2D>());
    _collider = Engine::Ref<Engine::Collider2D>(GetEntity().GetComponent<Engine::Collider2D>());
    // The splash is hidden by its scale, not by being disabled; InstantKill later grows it from
    // zero.
    if (Engine::SpriteRenderer* spot = _spot.Get()) spot->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    m_currentHealth = _health;
}

void Microbe::OnDestroy() {
    // Both tweens would otherwise go on working on a microbe that is being destroyed.
    m_animationTween.Kill();
    m_shakeEnd.Kill();
}

void Microbe::Init(Engine::ParticleSystem* stars) {
    _stars = Engine::Ref<Engine::ParticleSystem>(stars);
    m_currentHealth = _health;
}

// Takes back what InstantKill and Death changed in the collider, the drift, the health and the two
// flags. It does not set the entity active again, which Death switched off.
void Microbe::Reinitialize() {
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
    if (MicrobeDrift* mover = m_mover.Get()) mover->SetEnabled(true);
    m_currentHealth = _health;
    frozen_ = false;
    dead_ = false;
}

// Gives all listed renderers the same layer and order, so any difference in order between them is
// lost.
void Microbe::SetOrder(const std::string& layer, int order) {
    for (const Engine::Ref<Engine::Renderer>& ref : m_renderers) {
        if (Engine::Renderer* renderer = ref.Get()) {
            renderer->SetSortingLayerName(layer);
            renderer->SetSortingOrder(order);
        }
    }
}

// One hit per half second: the shake blocks the next one. The first contact after the health
// is spent kills.
void Microbe::OnTriggerStay2D(Engine::Collider2D& other) {
    // Stay contacts keep coming while the colliders overlap, so without shaking_ the health would
    // drain within a few physics steps. An empty _tagTrigger turns this kind of damage off.
    if (dead_ || frozen_ || shaking_ || _tagTrigger.empty() || !other.GetEntity().CompareTag(_tagTrigger)) return;
    // The health is tested before the hit is taken off, so it may fall below zero. The killing
    // contact comes only after the shake of the last hit has ended.
    if (m_currentHealth > 0.0f) {
        m_currentHealth -= kHit;
        Shake();
    } else {
        Death();
    }
}

void Microbe::Shake() {
    shaking_ = true;
    m_animationTween.Kill();
    m_animationTween = Engine::Tweens::ShakeScale(GetTransform(), 1.5f, 0.5f, 8, 90.0f);
    // Ends the shake and lifts the block. The scale is put back by hand because a killed shake can
    // stop at any size; this takes 1 as the microbe's normal scale.
    m_shakeEnd = Engine::Tweens::DelayedCall(this, kShakeBlock, [self = Engine::Ref<Microbe>(this)] {
        if (self == nullptr) return;
        self->m_animationTween.Kill();
        self->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        self->shaking_ = false;
    });
}

void Microbe::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_otherTagTrigger.empty() || !other.GetEntity().CompareTag(_otherTagTrigger)) return;
    // Released before the state checks, so the instrument drops out of the hand even when the
    // microbe is already dying or dead.
    if (DraggableItem2D* item = DraggableOf(other)) item->ForceRelease();
    // Spent health is left to OnTriggerStay2D, whose next contact kills without the splash.
    if (dead_ || frozen_ || m_currentHealth <= 0.0f) return;
    InstantKill();
}

// Stopped where it is; with a spot the splash shows first. Either way it flies off and dies.
void Microbe::InstantKill() {
    // Set first, since both trigger handlers return on it: from here no further hit or second kill
    // can start.
    frozen_ = true;
    if (Engine::Rigidbody2D* body = _rigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    // The drift has to be off before FlyOff. Its FixedUpdate would turn the microbe back at m_max,
    // and its timer could replace the flight's velocity.
    if (MicrobeDrift* mover = m_mover.Get()) mover->SetEnabled(false);
    Engine::SpriteRenderer* spot = _spot.Get();
    if (spot == nullptr) {
        FlyOff();
        return;
    }
    Engine::Ref<Microbe> self(this);
    // The steps run one after another: wait, grow the splash, fade it, fly off. Each looks at the
    // microbe and the spot afresh, as either may have gone during the step before. A spot lost
    // during the first wait just skips the splash.
    Engine::Tweens::DelayedCall(this, kSpotDelay, [self] {
        if (self == nullptr) return;
        Engine::SpriteRenderer* splash = self->_spot.Get();
        if (splash == nullptr) {
            self->FlyOff();
            return;
        }
        Engine::Ref<Engine::SpriteRenderer> spotRef(splash);
        Engine::Tweens::Scale(splash->GetTransform(), 2.0f, kSpotGrow).OnComplete([self, spotRef] {
            if (self == nullptr || spotRef == nullptr) return;
            // The colour is kept before the fade so that the spot can be given back opaque.
            const Engine::Color start = spotRef->GetColor();
            Engine::Tweens::To([spotRef] { return spotRef != nullptr ? spotRef->GetColor().a : 0.0f; },
                               [spotRef](float a) {
                                   if (spotRef == nullptr) return;
                                   Engine::Color c = spotRef->GetColor();
                                   c.a = a;
                                   spotRef->SetColor(c);
                               },
                               0.0f, kSpotFade)
                .SetTarget(spotRef.Get())
                .OnComplete([self, spotRef, start] {
                    // Back to zero scale and the first colour, as after Awake, so that a microbe
                    // brought back by Reinitialize can splash again.
                    if (spotRef != nullptr) {
                        spotRef->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
                        spotRef->SetColor(start);
                    }
                    if (self != nullptr) self->FlyOff();
                });
        });
    });
}

void Microbe::FlyOff() {
    if (Engine::Rigidbody2D* body = _rigidbody.Get()) body->AddForce(kFlyOff, Engine::ForceMode2D::Impulse);
    m_animationTween.Kill();
    // Death hangs on the end of this shake, so the microbe is seen flying before it is switched
    // off.
    m_animationTween = Engine::Tweens::ShakeScale(GetTransform(), 1.0f, 0.5f, 10, 90.0f).OnComplete([self = Engine::Ref<Microbe>(this)] {
        if (self != nullptr) self->Death();
    });
}

void Microbe::Death() {
    // A death counts once. A second call would raise the event again and put the panels' counts
    // ahead.
    if (dead_) return;
    dead_ = true;
    MiniGames::PlayParticlesAt(_stars.Get(), GetTransform().Position());
    // The next microbe is woken before the event goes out, so listeners already find it active and
    // this one gone. The event carries no microbe: the panels can count deaths but not tell which
    // one died.
    if (Engine::Entity* next = _nextMicrobe.Get()) next->SetActive(true);
    GetEntity().SetActive(false);
    OnDeathMicrobe.Invoke();
}

// ---- the panel task ----

void PanelMicrobeInstruments::Start() {
    // Gives stageType_ a value before the first pick, so a quota met without one still names a
    // type.
    stageType_ = _typeMicrobesInstrument.empty() ? TypeMicrobeInstrument::Spray : _typeMicrobesInstrument.front();
    FillIcons(PanelType());
}

void PanelMicrobeInstruments::OnEnable() {
    InstrumentEvents::OnSelectInstrument += SelectCallback::Bind(this, &PanelMicrobeInstruments::OnSelectInstrument);
    Microbe::OnDeathMicrobe += DeathCallback::Bind(this, &PanelMicrobeInstruments::StartChangeInstrument);
}

void PanelMicrobeInstruments::OnDisable() {
    InstrumentEvents::OnSelectInstrument -= SelectCallback::Bind(this, &PanelMicrobeInstruments::OnSelectInstrument);
    Microbe::OnDeathMicrobe -= DeathCallback::Bind(this, &PanelMicrobeInstruments::StartChangeInstrument);
}

// The index is held within the list: with three types, -1 gives the first and 5 the last. An empty
// list falls back to Spray, as in Start.
TypeMicrobeInstrument PanelMicrobeInstruments::PanelType() const {
    if (_typeMicrobesInstrument.empty()) return TypeMicrobeInstrument::Spray;
    const int index = std::clamp(_numTypeInstrument, 0, static_cast<int>(_typeMicrobesInstrument.size()) - 1);
    return _typeMicrobesInstrument[static_cast<size_t>(index)];
}

// Icons of the type fill the places in list order. Icons beyond the last place are ignored, and
// places beyond the last icon keep their old sprite: with four places and three icons the fourth
// does not change.
void PanelMicrobeInstruments::FillIcons(TypeMicrobeInstrument type) {
    size_t place = 0;
    for (const MicrobeIconSkins& icon : _iconSkinList) {
        if (icon.type != type) continue;
        if (place >= _instrumentList.size()) break;
        if (Engine::SpriteRenderer* image = _instrumentList[place].Get()) image->SetSprite(icon.spriteSkin);
        ++place;
    }
}

// No start line and no started event: the panel shows itself with the first type.
void PanelMicrobeInstruments::OnTaskStarted() {
    if (Doable::DoableNode* show = m_showNode.Get()) show->Do();
    // ChangeInstrument adds one before it reads the type, so -1 makes it begin with the first.
    _numTypeInstrument = -1;
    ChangeInstrument();
}

// Called at the start of the task and again when the hide node completes. The index stops at the
// last type: with two types it goes from -1 to 0, to 1, and then stays at 1. An empty list ends at
// 0, where PanelType gives Spray.
void PanelMicrobeInstruments::ChangeInstrument() {
    const int last = static_cast<int>(_typeMicrobesInstrument.size()) - 1;
    _numTypeInstrument = std::min(_numTypeInstrument + 1, std::max(last, 0));
    const TypeMicrobeInstrument type = PanelType();
    FillIcons(type);
    OnChangeTypePanelIcon.Invoke(type);
    // The handler takes itself off the node, so one hide moves on by one type. The flag tells
    // whether it is hooked up and has to change together with it.
    if (advanceOnHide_) {
        if (Doable::DoableNode* hide = m_hideNode.Get())
            hide->completed.Remove(Engine::Event<>::Handler::Bind(this, &PanelMicrobeInstruments::ChangeInstrument));
        advanceOnHide_ = false;
    }
}

// The hidden panel already shows the next type when it comes back.
void PanelMicrobeInstruments::OnSelectInstrument(TypeMicrobeInstrument, int, Engine::Vector3) {
    // The pick event is shared by all listeners, so a panel whose task is not running has to
    // ignore it.
    if (!isActive()) return;
    // Remembered now because the index moves on once the panel is hidden. By the time the microbes
    // die, PanelType may already name the next type, while stopping and ending need the one in
    // use.
    stageType_ = PanelType();
    // The show is cancelled first, so that showing and hiding do not pull the panel both ways.
    if (Doable::DoableNode* show = m_showNode.Get()) show->Cancel();
    Doable::DoableNode* hide = m_hideNode.Get();
    if (hide == nullptr) return;
    hide->Do();
    // A second pick before the hide has ended must not hook the handler up twice, or the panel
    // would skip a type.
    if (!advanceOnHide_) {
        hide->completed.Add(Engine::Event<>::Handler::Bind(this, &PanelMicrobeInstruments::ChangeInstrument));
        advanceOnHide_ = true;
    }
}

void PanelMicrobeInstruments::StartChangeInstrument() {
    if (!isActive()) return;
    // With _numMicrobes at 4 the first three deaths return here; the fourth clears the count,
    // brings the panel back and stops the instrument.
    if (++_counter < _numMicrobes) return;
    _counter = 0;
    if (Doable::DoableNode* hide = m_hideNode.Get()) hide->Cancel();
    if (Doable::DoableNode* show = m_showNode.Get()) show->Do();
    OnStopInstrument.Invoke(stageType_);
    CheckEndScene();
}

void PanelMicrobeInstruments::CheckEndScene() {
    // The task ends with the stage whose type is _endType, not with the end of the list. With
    // Spray then Pistol, _endType Pistol and four microbes a stage, the fourth death goes on and
    // the eighth ends it. ended_ keeps finished from being raised twice.
    if (ended_ || stageType_ != _endType) return;
    ended_ = true;
    finished.Invoke();
    FinishTask();
}

// ---- the buttons ----

void MicrobeInstruments::OnEnable() {
    if (PanelMicrobeInstruments* panel = _panelInstruments.Get())
        panel->OnChangeTypePanelIcon.AddListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &MicrobeInstruments::ChangeTypeInstrumentPanel));
}

void MicrobeInstruments::OnDisable() {
    if (PanelMicrobeInstruments* panel = _panelInstruments.Get())
        panel->OnChangeTypePanelIcon.RemoveListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &MicrobeInstruments::ChangeTypeInstrumentPanel));
}

// Sends out the button's own position, which is where the matching instrument flies to.
// PharmacyInstruments clears _isActive once the quota is met, and presses then do nothing.
void MicrobeInstruments::SelectInstrument() {
    if (!_isActive) return;
    InstrumentEvents::OnSelectInstrument.Invoke(_typeInstrument, _index, GetTransform().Position());
    if (UI::MovePanel* panel = _movePanel.Get()) panel->MovePanelInstruments();
}

// ---- the instruments ----

void SelectMicrobeInstrument::OnEnable() {
    InstrumentEvents::OnSelectInstrument += SelectCallback::Bind(this, &SelectMicrobeInstrument::ChangeSkinInstrument);
    if (PanelMicrobeInstruments* panel = _panelInstruments.Get()) {
        panel->OnStopInstrument.AddListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &SelectMicrobeInstrument::StopInstrument));
        // Notes that the listener was really added, so OnDisable does not try to remove one from a
        // panel that was assigned only later.
        listening_ = true;
    }
}

void SelectMicrobeInstrument::OnDisable() {
    InstrumentEvents::OnSelectInstrument -= SelectCallback::Bind(this, &SelectMicrobeInstrument::ChangeSkinInstrument);
    if (PanelMicrobeInstruments* panel = _panelInstruments.Get(); panel != nullptr && listening_)
        panel->OnStopInstrument.RemoveListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &SelectMicrobeInstrument::StopInstrument));
    listening_ = false;
}

void SelectMicrobeInstrument::ChangeSkinInstrument(TypeMicrobeInstrument type, int index, Engine::Vector3 position) {
    // Every instrument hears every pick and answers only to its own type.
    if (type != _typeInstrument) return;
    // The index comes from the button and may not fit this list. A bad one is only logged: the
    // instrument still flies out, wearing the skin it had. A sprite missing within a skin likewise
    // leaves the present one.
    if (index >= 0 && static_cast<size_t>(index) < _skinList.size()) {
        const MicrobeInstrumentSkin& skin = _skinList[static_cast<size_t>(index)];
        if (auto* renderer = GetEntity().GetComponent<Engine::SpriteRenderer>(); renderer != nullptr && skin.mainSkin)
            renderer->SetSprite(skin.mainSkin);
        if (Engine::SpriteRenderer* additional = _additional.Get(); additional != nullptr && skin.additionalSkin)
            additional->SetSprite(skin.additionalSkin);
    } else {
        Engine::Log::Warning("Instrument \"" + GetEntity().GetName() + "\" has no skin " + std::to_string(index));
    }
    // The collider may have been switched off by StopInstrument; without it the instrument touches
    // no microbe.
    if (auto* collider = GetEntity().GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
    // Keeps its own z, so the button's depth does not change how the instrument is layered.
    Engine::Tweens::Move(GetTransform(), {position.x, position.y, GetTransform().Position().z}, kFlight);
}

void SelectMicrobeInstrument::StopInstrument(TypeMicrobeInstrument type) {
    if (type != _typeInstrument) return;
    // Let go before it leaves, or the drag and the move would both set its position.
    if (auto* item = GetEntity().GetComponent<DraggableItem2D>()) item->ForceRelease();
    if (auto* collider = GetEntity().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    // Stays for a second, then moves to _endPosition. It is switched off only when the move
    // completes, so that it is seen leaving.
    Engine::Tweens::DelayedCall(this, 1.0f, [self = Engine::Ref<SelectMicrobeInstrument>(this)] {
        if (self == nullptr) return;
        Engine::Tweens::Move(self->GetTransform(), self->_endPosition, kLeave).OnComplete([self] {
            if (self != nullptr) self->GetEntity().SetActive(false);
        });
    });
}

void RevertPistol::OnEnable() { InstrumentEvents::OnSelectInstrument += SelectCallback::Bind(this, &RevertPistol::Revert); }

void RevertPistol::OnDisable() { InstrumentEvents::OnSelectInstrument -= SelectCallback::Bind(this, &RevertPistol::Revert); }

// Fits the pistol's parts to the chosen skin. Offsets are added to the present local position,
// while scales are set outright: with index 2 a part at (0, 0) goes to (-0.13, 0.3). Other indexes
// leave the parts as they are.
void RevertPistol::Revert(TypeMicrobeInstrument type, int index, Engine::Vector3) {
    if (type != _typeInstrument) return;
    Engine::Entity* additional = _additional.Get();
    Engine::Entity* water = _water.Get();
    auto move = [](Engine::Entity* e, Engine::Vector3 by) {
        if (e != nullptr) e->GetTransform().SetLocalPosition(e->GetTransform().LocalPosition() + by);
    };
    auto scale = [](Engine::Entity* e, Engine::Vector3 to) {
        if (e != nullptr) e->GetTransform().SetLocalScale(to);
    };
    if (index == 2) {
        move(additional, {-0.13f, 0.3f, 0.0f});
        scale(water, {0.9f, 1.0f, 0.0f});
        move(water, {0.0f, 0.1f, 0.0f});
    } else if (index == 1) {
        move(additional, {0.0f, -0.3f, 0.0f});
        scale(water, {0.44f, 0.94f, 0.0f});
        move(water, {0.0f, 0.35f, 0.0f});
    }
}

// ---- working ends ----

void HeadMicrobeSpray::OnEnable() { Microbe::OnDeathMicrobe += DeathCallback::Bind(this, &HeadMicrobeSpray::StopSpraying); }

void HeadMicrobeSpray::OnDisable() { Microbe::OnDeathMicrobe -= DeathCallback::Bind(this, &HeadMicrobeSpray::StopSpraying); }

void HeadMicrobeSpray::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!_tagTrigger.empty() && other.GetEntity().CompareTag(_tagTrigger)) StartSpraying();
}

// Picks the spray up again when it was stopped while the head still touches a target, for instance
// after one of two overlapping microbes dies. The flag keeps it from restarting on each contact.
void HeadMicrobeSpray::OnTriggerStay2D(Engine::Collider2D& other) {
    if (!_sprayIsActive && !_tagTrigger.empty() && other.GetEntity().CompareTag(_tagTrigger)) StartSpraying();
}

// Leaving any collider stops the spray, whatever its tag. If a tagged one is still touched,
// OnTriggerStay2D starts it again.
void HeadMicrobeSpray::OnTriggerExit2D(Engine::Collider2D&) { StopSpraying(); }

// The sound starts once per start of spraying, not again while it plays.
void HeadMicrobeSpray::StartSpraying() {
    // Set before the _animSpray check, so that even with effects turned off here Stay does not
    // call this on each step.
    _sprayIsActive = true;
    if (_animSpray) return;
    if (Engine::ParticleSystem* particles = _headParticles.Get()) particles->Play();
    if (!_soundEffect.empty() && !Vorn::AudioController::IsSoundPlaying(_soundEffect, Vorn::StreamGroup::FX))
        Vorn::AudioController::PlaySound(_soundEffect, Vorn::StreamGroup::FX, 1.0f);
}

void HeadMicrobeSpray::StopSpraying() {
    _sprayIsActive = false;
    if (_animSpray) return;
    if (Engine::ParticleSystem* particles = _headParticles.Get()) particles->Stop();
    if (!_soundEffect.empty()) Vorn::AudioController::StopSound(_soundEffect, Vorn::StreamGroup::FX);
}

// Silences the head but leaves _sprayIsActive alone. While that is set, OnTriggerStay2D does not
// start the spray again; StopSpraying has to clear it first.
void HeadMicrobeSpray::BlockSprayHead() {
    if (_animSpray) return;
    if (Engine::ParticleSystem* particles = _headParticles.Get()) particles->Stop();
    if (!_soundEffect.empty() && Vorn::AudioController::IsSoundPlaying(_soundEffect, Vorn::StreamGroup::FX))
        Vorn::AudioController::StopSound(_soundEffect, Vorn::StreamGroup::FX);
}

void PipetkaHead::Start() {
    // The drop is hidden by a zero scale until a target is touched.
    if (Engine::Entity* drop = _drib.Get()) drop->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void PipetkaHead::OnDisable() { _dribPipete.Kill(); }

void PipetkaHead::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Entity* drop = _drib.Get();
    if (drop == nullptr || _tagTrigger.empty() || !other.GetEntity().CompareTag(_tagTrigger)) return;
    if (_dribPipete.IsActive()) return;  // one drop at a time
    // The drop swells to 0.4 at the tip, then shrinks to 0.1 while flying to the sight. Without a
    // sight it shrinks where it is.
    _dribPipete = Engine::Tweens::Scale(drop->GetTransform(), 0.4f, kGrow).OnComplete([self = Engine::Ref<PipetkaHead>(this)] {
        if (self == nullptr) return;
        Engine::Entity* d = self->_drib.Get();
        Engine::Transform* sight = self->_sight.Get();
        if (d == nullptr) return;
        Engine::Transform& t = d->GetTransform();
        if (sight != nullptr) Engine::Tweens::Move(t, sight->Position(), kShot);
        // Stored in the same field as the growth, so the check for one drop at a time covers the
        // flight as well.
        self->_dribPipete = Engine::Tweens::Scale(t, 0.1f, kShot).OnComplete([self] {
            if (self == nullptr) return;
            if (Engine::Entity* done = self->_drib.Get()) {
                // Hidden again and put back at its local starting place, so the next drop forms at
                // the head wherever that has moved since.
                done->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
                done->GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
            }
        });
    });
}

// ---- the spray and swab panel ----

void PharmacyInstruments::OnEnable() {
    InstrumentEvents::OnSelectInstrument += SelectCallback::Bind(this, &PharmacyInstruments::ChangeTypeInstrument);
    Microbe::OnDeathMicrobe += DeathCallback::Bind(this, &PharmacyInstruments::CountIncrease);
    // Gingivitis deaths go to the same handler as microbe deaths, so the count does not tell them
    // apart; only the current instrument decides which quota applies.
    Gingivitis::OnDeathGingivitis().Add(Engine::Event<>::Handler::Bind(this, &PharmacyInstruments::CountIncrease));
}

void PharmacyInstruments::OnDisable() {
    InstrumentEvents::OnSelectInstrument -= SelectCallback::Bind(this, &PharmacyInstruments::ChangeTypeInstrument);
    Microbe::OnDeathMicrobe -= DeathCallback::Bind(this, &PharmacyInstruments::CountIncrease);
    Gingivitis::OnDeathGingivitis().Remove(Engine::Event<>::Handler::Bind(this, &PharmacyInstruments::CountIncrease));
}

void PharmacyInstruments::ChangeTypeInstrument(TypeMicrobeInstrument type, int, Engine::Vector3) { _currentType = type; }

// The count is shared by both instruments: a switch mid-way may carry it past the new quota,
// so a quota is met at or past it, and a met quota (0) never stops its instrument again.
void PharmacyInstruments::CountIncrease() {
    ++_numDeathBadPart;
    // With quotas of 4 and 3, two deaths under the spray leave the count at 2; after a switch to
    // the swab the next death makes 3 and meets the swab's quota. The last argument is the
    // button's place in the list. Other types raise the count but stop nothing.
    if (_currentType == TypeMicrobeInstrument::Spray) StopType(TypeMicrobeInstrument::Spray, _quantityMicrobe, 0);
    else if (_currentType == TypeMicrobeInstrument::CottonSwab) StopType(TypeMicrobeInstrument::CottonSwab, _quantityGingivitis, 1);
}

// The quota is passed by reference, so writing 0 changes the field itself and marks this
// instrument as done.
void PharmacyInstruments::StopType(TypeMicrobeInstrument type, int& quota, size_t button) {
    if (quota <= 0 || _numDeathBadPart < quota) return;
    if (UI::MovePanel* panel = _movePanel.Get()) panel->MoveAndMoveBackPanel();
    _numDeathBadPart = 0;
    quota = 0;
    // The button is made deaf and tinted as spent. A list too short for it skips only this step;
    // the instrument is still stopped.
    if (button < _listButtonInstruments.size()) {
        if (Engine::Entity* b = _listButtonInstruments[button].Get()) {
            if (auto* instrument = b->GetComponent<MicrobeInstruments>()) instrument->_isActive = false;
            if (auto* look = b->GetComponent<Engine::SpriteRenderer>()) look->SetColor(kSpentButton);
        }
    }
    OnStopInstrument.Invoke(type);
    // A quota set to 0 from the start counts as met, so a game with only microbes ends after the
    // spray. With both at 0 no call gets this far and finished is not raised.
    if (finished_ || _quantityMicrobe > 0 || _quantityGingivitis > 0) return;
    finished_ = true;
    finished.Invoke();
}

void SelectPharmacyInstrument::OnEnable() {
    InstrumentEvents::OnSelectInstrument += SelectCallback::Bind(this, &SelectPharmacyInstrument::SelectInstrument);
    if (PharmacyInstruments* panel = _panel.Get())
        panel->OnStopInstrument.AddListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &SelectPharmacyInstrument::MoveEndPosition));
}

void SelectPharmacyInstrument::OnDisable() {
    InstrumentEvents::OnSelectInstrument -= SelectCallback::Bind(this, &SelectPharmacyInstrument::SelectInstrument);
    if (PharmacyInstruments* panel = _panel.Get())
        panel->OnStopInstrument.RemoveListener(
            Engine::EventList<TypeMicrobeInstrument>::Handler::Bind(this, &SelectPharmacyInstrument::MoveEndPosition));
}

// The flight time is shared with SelectMicrobeInstrument, so both kinds of panel send their
// instruments out at the same pace. The z is its own here too.
void SelectPharmacyInstrument::SelectInstrument(TypeMicrobeInstrument type, int, Engine::Vector3 position) {
    if (type != _typeInstrument) return;
    Engine::Tweens::Move(GetTransform(), {position.x, position.y, GetTransform().Position().z}, SelectMicrobeInstrument::kFlight);
}

void SelectPharmacyInstrument::MoveEndPosition(TypeMicrobeInstrument type) {
    if (type != _typeInstrument) return;
    // Collider off and drag released before the move, so the leaving instrument hits nothing and
    // does not follow the finger. It sets off at once, without the second's wait of
    // SelectMicrobeInstrument.
    if (auto* collider = GetEntity().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* item = GetEntity().GetComponent<DraggableItem2D>()) item->ForceRelease();
    Engine::Tweens::Move(GetTransform(), _endPosition, SelectMicrobeInstrument::kLeave)
        .OnComplete([self = Engine::Ref<SelectPharmacyInstrument>(this)] {
            if (self != nullptr) self->GetEntity().SetActive(false);
        });
}

// ---- registration ----

void RegisterMicrobePharmacy(Engine::TypeRegistry& registry) {
    using T = TypeMicrobeInstrument;
    // These numbers have to agree with the values in the enum itself, or an authored type would
    // select a different instrument.
    registry.Enum<T>("TypeMicrobeInstrument", {{"Spray", 0}, {"Pistol", 1}, {"Pipette", 2}, {"CottonSwab", 3}});
    // Sprites are registered through a pair of read and write functions instead of a plain field.
    auto [readIcon, writeIcon] = MiniGames::SpriteField(&MicrobeIconSkins::spriteSkin);
    registry.Record<MicrobeIconSkins>("MicrobeIconSkins").Custom("spriteSkin", readIcon, writeIcon).Field("type", &MicrobeIconSkins::type);
    auto [readMain, writeMain] = MiniGames::SpriteField(&MicrobeInstrumentSkin::mainSkin);
    auto [readExtra, writeExtra] = MiniGames::SpriteField(&MicrobeInstrumentSkin::additionalSkin);
    registry.Record<MicrobeInstrumentSkin>("MicrobeInstrumentSkin")
        .Custom("mainSkin", readMain, writeMain)
        .Custom("additionalSkin", readExtra, writeExtra);
    registry.Component<MicrobeDrift>("MicrobeDrift")
        .Base("Behaviour")
        .Field("m_speed", &MicrobeDrift::m_speed, 0.6f)
        .Field("m_min", &MicrobeDrift::m_min)
        .Field("m_max", &MicrobeDrift::m_max)
        .Field("m_turnEvery", &MicrobeDrift::m_turnEvery, 2.0f);
    // Registered under a name other than the class's, so the component has to be looked up as
    // PharmacyMicrobe. Running state such as frozen_ and dead_ is left out; Awake and Init fill
    // the health from _health.
    registry.Component<Microbe>("PharmacyMicrobe")
        .Base("Behaviour")
        .Field("_health", &Microbe::_health, 1.0f)
        .Field("_stars", &Microbe::_stars)
        .Field("m_renderers", &Microbe::m_renderers)
        .Field("_tagTrigger", &Microbe::_tagTrigger)
        .Field("_otherTagTrigger", &Microbe::_otherTagTrigger)
        .Field("_nextMicrobe", &Microbe::_nextMicrobe)
        .Field("_spot", &Microbe::_spot)
        .Field("m_mover", &Microbe::m_mover)
        .Method("Reinitialize", &Microbe::Reinitialize);
    registry.Component<PanelMicrobeInstruments>("PanelMicrobeInstruments")
        .Base("DentistTaskController")
        .Field("finished", &PanelMicrobeInstruments::finished)
        .Field("m_showNode", &PanelMicrobeInstruments::m_showNode)
        .Field("m_hideNode", &PanelMicrobeInstruments::m_hideNode)
        .Field("_iconSkinList", &PanelMicrobeInstruments::_iconSkinList)
        .Field("_instrumentList", &PanelMicrobeInstruments::_instrumentList)
        .Field("_endType", &PanelMicrobeInstruments::_endType, T::Spray)
        .Field("_numMicrobes", &PanelMicrobeInstruments::_numMicrobes, 4)
        .Field("_typeMicrobesInstrument", &PanelMicrobeInstruments::_typeMicrobesInstrument);
    registry.Component<MicrobeInstruments>("MicrobeInstruments")
        .Base("Behaviour")
        .Field("_typeInstrument", &MicrobeInstruments::_typeInstrument, T::Spray)
        .Field("_index", &MicrobeInstruments::_index, 0)
        .Field("_isActive", &MicrobeInstruments::_isActive, true)
        .Field("_panelInstruments", &MicrobeInstruments::_panelInstruments)
        .Field("_movePanel", &MicrobeInstruments::_movePanel)
        .Method("SelectInstrument", &MicrobeInstruments::SelectInstrument);
    registry.Component<SelectMicrobeInstrument>("SelectMicrobeInstrument")
        .Base("Behaviour")
        .Field("_typeInstrument", &SelectMicrobeInstrument::_typeInstrument, T::Spray)
        .Field("_skinList", &SelectMicrobeInstrument::_skinList)
        .Field("_additional", &SelectMicrobeInstrument::_additional)
        .Field("_panelInstruments", &SelectMicrobeInstrument::_panelInstruments)
        .Field("_endPosition", &SelectMicrobeInstrument::_endPosition);
    registry.Component<RevertPistol>("RevertPistol")
        .Base("Behaviour")
        .Field("_typeInstrument", &RevertPistol::_typeInstrument, T::Pistol)
        .Field("_water", &RevertPistol::_water)
        .Field("_additional", &RevertPistol::_additional);
    registry.Component<HeadMicrobeSpray>("HeadMicrobeSpray")
        .Base("Behaviour")
        .Field("_headParticles", &HeadMicrobeSpray::_headParticles)
        .Field("_tagTrigger", &HeadMicrobeSpray::_tagTrigger)
        .Field("_soundEffect", &HeadMicrobeSpray::_soundEffect)
        .Field("_animSpray", &HeadMicrobeSpray::_animSpray, false)
        .Method("BlockSprayHead", &HeadMicrobeSpray::BlockSprayHead);
    registry.Component<PipetkaHead>("PipetkaHead")
        .Base("Behaviour")
        .Field("_drib", &PipetkaHead::_drib)
        .Field("_tagTrigger", &PipetkaHead::_tagTrigger)
        .Field("_sight", &PipetkaHead::_sight);
    // The quotas registered here are also the running state: StopType sets them to 0 as they are
    // met.
    registry.Component<PharmacyInstruments>("PharmacyInstruments")
        .Base("Behaviour")
        .Field("_movePanel", &PharmacyInstruments::_movePanel)
        .Field("_quantityMicrobe", &PharmacyInstruments::_quantityMicrobe, 0)
        .Field("_quantityGingivitis", &PharmacyInstruments::_quantityGingivitis, 0)
        .Field("_listButtonInstruments", &PharmacyInstruments::_listButtonInstruments)
        .Field("finished", &PharmacyInstruments::finished)
        .Method("CountIncrease", &PharmacyInstruments::CountIncrease);
    registry.Component<SelectPharmacyInstrument>("SelectPharmacyInstrument")
        .Base("Behaviour")
        .Field("_typeInstrument", &SelectPharmacyInstrument::_typeInstrument, T::Spray)
        .Field("_panel", &SelectPharmacyInstrument::_panel)
        .Field("_endPosition", &SelectPharmacyInstrument::_endPosition);
}

}  // namespace Velmora::MicrobePharmacy
