/*
 * Plays out the hero's reactions as animator triggers, tweens and sounds, while Corridor and the
 * trigger detectors decide when they happen. The body detector checks the flags and lane of the
 * hero singleton, then calls Hit and stops the corridor; a delayed call frees the hero again. An
 * examination raises the same IsHearing flag, so a static obstacle cannot hit a hero who is
 * examining. The static isMove tells Walk to start the step sound again after it was silenced.
 */
#include "game/hub/corridor/CorridorHero.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "framework/scenes/SceneLoader.h"
#include "game/hub/corridor/Corridor.h"
#include "game/hub/corridor/CorridorObstacles.h"

namespace {
constexpr const char* kSteps = "Shagi 1";
}

// ---------------------------------------------------------------- hero

void MimsysControllerCorridor::Awake() {
    Instance = this;
    isMove = true;
}

// The check keeps a hero that is destroyed late from clearing the pointer of a newer one already
// registered in Awake.
void MimsysControllerCorridor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MimsysControllerCorridor::OnEnable() {
    if (GetEntity().GetScene() && GetEntity().GetScene()->Name() == "Lift") Trigger("Idle");
}

void MimsysControllerCorridor::Trigger(const char* name) {
    if (Engine::Animator* animator = AnimController.Get()) animator->SetTrigger(name);
}

void MimsysControllerCorridor::SetBool(const char* name, bool value) {
    if (Engine::Animator* animator = AnimController.Get()) animator->SetBool(name, value);
}

void MimsysControllerCorridor::ChangeLine(float y) {
    Engine::Tweens::MoveY(GetTransform(), y, 0.2f).SetEase(Engine::Ease::OutBack);
    Vorn::AudioController::PlaySound("UpDownMims", Vorn::StreamGroup::FX, 1.0f, false);
}

// Adds seconds, not world units: with a 0.02 s fixed step, fifty calls raise distance by 1. The
// step sound starts only on the first call after isMove was raised; without the flag every call
// would start it anew.
void MimsysControllerCorridor::Walk(float& distance) {
    distance += Engine::Time::FixedDeltaTime();
    if (isMove) {
        Vorn::AudioController::PlaySound(kSteps, Vorn::StreamGroup::FX, 1.0f, true);
        isMove = false;
    }
}

// Chains two walks, each begun by the completion of the one before: 3 s to the waiting point, then
// a 1 s pause and 1 s into the lift. The doors therefore close about 5 s after the call.
void MimsysControllerCorridor::LiftOpening(float waitX, float waitY, float liftX, float liftY) {
    Corridor* corridor = Corridor::Instance;
    if (corridor) corridor->StopStatic();
    // Raised before the walk, because doors and static obstacles on the way would otherwise count
    // as hits and passers-by could start an examination.
    IsGoingToLift = true;
    Engine::Tweens::Move(GetTransform(), {waitX, waitY, 0.0f}, 3.0f).OnComplete([this, liftX, liftY] {
        Vorn::AudioController::StopSound(kSteps, Vorn::StreamGroup::FX);
        isMove = true;
        Vorn::AudioController::PlaySound("LiftOpen", Vorn::StreamGroup::FX, 1.0f);
        Trigger("Idle");
        GetTransform().SetEulerAngles({0, 0, 0});
        Engine::Vector3 at = GetTransform().Position();
        GetTransform().SetPosition({3.63f, at.y, at.z});
        if (Corridor* c = Corridor::Instance) c->LiftDoorsControll(true, false);
        // The walk trigger, the shrinking and the move share one 1 s delay, so the hero stands
        // idle while the doors open and then all three begin together.
        Engine::Tweens::DelayedCall(this, 1.0f, [this] { Trigger("Walk"); }, true);
        Engine::Tweens::Scale(GetTransform(), 0.6689783f, 1.0f).SetDelay(1.0f);
        Engine::Tweens::Move(GetTransform(), {liftX, liftY, 0.0f}, 1.0f).SetDelay(1.0f).OnComplete([this] {
            Vorn::AudioController::StopSound(kSteps, Vorn::StreamGroup::FX);
            Trigger("Idle");
            Vorn::AudioController::PlaySound("LiftOpen", Vorn::StreamGroup::FX, 1.0f);
            // Lane 4 lies outside the three floor lanes, so lane comparisons with obstacles in
            // those lanes no longer match.
            CurrentLine = 4;
            if (Corridor* c = Corridor::Instance) c->LiftDoorsControll(false, false);
        });
    });
}

// IsHearing serves as a lock here: while it is set, static obstacles do not hit and passers-by
// start no examination. SetNotBuzy has to follow to lift it; the body detector schedules that 1 s
// later.
void MimsysControllerCorridor::Hit() {
    if (Corridor* corridor = Corridor::Instance) {
        corridor->DecreaseMaxObstacles();
        corridor->IsBuzy = true;
    }
    Trigger("Hit");
    IsHearing = true;
}

void MimsysControllerCorridor::SetNotBuzy() {
    if (Corridor* corridor = Corridor::Instance) corridor->IsBuzy = false;
    IsHearing = false;
}

void MimsysControllerCorridor::BeginSad() { Engine::Tweens::Kill(&GetTransform()); }

// Silences the steps without raising isMove, so Walk is not told to restart them during the
// examination; EndHearing starts them itself.
void MimsysControllerCorridor::StartHearing() {
    Vorn::AudioController::StopSound(kSteps, Vorn::StreamGroup::FX);
    if (Corridor* corridor = Corridor::Instance) corridor->IsBuzy = true;
    IsHearing = true;
    StartRoutine(Listening());
}

Engine::Routine MimsysControllerCorridor::Listening() {
    SetBool("Hearing", true);
    static const char* const kPhrases[] = {"zu-5_doc", "zu-6_doc", "zu-7_doc"};
    const float seconds = Talk(kPhrases[Engine::Random::Range(0, 3)]);
    co_await Engine::WaitForSeconds{seconds};
}

void MimsysControllerCorridor::SetDisableAnimaHearing() { SetBool("Hearing", false); }

void MimsysControllerCorridor::EndHearing() {
    Vorn::AudioController::PlaySound(kSteps, Vorn::StreamGroup::FX, 1.0f, true);
    Corridor* corridor = Corridor::Instance;
    if (corridor) corridor->IsBuzy = false;
    IsHearing = false;
    auto stillRunning = [] {
        const Corridor* c = Corridor::Instance;
        return c != nullptr && !c->isLoose && !c->isWin;
    };
    if (!stillRunning()) return;
    // The lane is read when the call fires, so a change from lane 1 to 2 within the 1.7 s ends at
    // the y of lane 2. The run can also end in that time, hence the second check.
    Engine::Tweens::DelayedCall(
        this, 1.7f,
        [this, stillRunning] {
            if (!stillRunning()) return;
            const Corridor* c = Corridor::Instance;
            // A negative lane turns into a huge unsigned value, so the single comparison below
            // covers both ends of the list.
            const size_t lane = static_cast<size_t>(CurrentLine);
            if (lane >= c->LineCoordinates.size()) return;
            const Engine::Vector3 at = GetTransform().Position();
            GetTransform().SetPosition({at.x, c->LineCoordinates[lane], 0.0f});
        },
        true);
}

// Returns the seconds the caller should wait. Without a sound there is no stop callback to rely
// on, so the talking state is dropped at once and 0.1 s is returned.
float MimsysControllerCorridor::Talk(const std::string& voice) {
    SetBool("StayAndTalk", true);
    auto sound = Vorn::AudioController::PlaySound(voice, Vorn::StreamGroup::VOICE, 1.0f);
    auto done = [ref = Engine::Ref<MimsysControllerCorridor>(this)] {
        if (auto* self = ref.Get()) self->SetBool("StayAndTalk", false);
    };
    if (sound == nullptr) {
        done();
        return 0.1f;
    }
    sound.OnStop(done);
    return static_cast<float>(sound);
}

void MimsysControllerCorridor::GoAway() {
    GetTransform().SetEulerAngles({0, 0, 0});
    StartRoutine(Leaving());
}

Engine::Routine MimsysControllerCorridor::Leaving() {
    Vorn::AudioController::PlaySound("loos", Vorn::StreamGroup::FX, 1.0f);
    co_await Engine::WaitForSeconds{0.1f};
    Engine::Tweens::MoveX(GetTransform(), -12.0f, 10.0f);
}

void MimsysControllerCorridor::FixPosition() {
    const Engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({-4.0f, at.y, at.z});
}

// ---------------------------------------------------------------- hits

void MimsasBodyDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
    MimsysControllerCorridor* hero = MimsysControllerCorridor::Instance;
    Corridor* corridor = Corridor::Instance;
    if (hero == nullptr || corridor == nullptr) return;
    Engine::Entity& entity = other.GetEntity();
    bool hit = false;
    if (entity.CompareTag("Door")) {
        // An open door hits, except on the way into the lift, where its end would scroll the lift away.
        hit = !hero->IsGoingToLift;
    } else if (entity.CompareTag("StaticObstacle")) {
        auto* obstacle = entity.GetComponentInParent<StaticObstacle>();
        // Touching alone is not enough: with the hero in lane 1, an obstacle of lane 2 slides past
        // without a hit even if the colliders overlap.
        hit = !hero->IsHearing && obstacle != nullptr && obstacle->CurrentLine == hero->CurrentLine && !corridor->isLoose &&
              !hero->IsGoingToLift;
    }
    if (!hit) return;
    Engine::Log::Info("Corridor: the hero bumps into " + entity.GetName());
    // The release comes before the kick so that the kick is not among the released sounds; raising
    // isMove lets Walk start the steps again.
    Vorn::AudioController::Release(Vorn::StreamGroup::FX);
    MimsysControllerCorridor::isMove = true;
    Vorn::AudioController::PlaySound("kick", Vorn::StreamGroup::FX, 1.0f);
    hero->Hit();
    corridor->StopSpawnAndScrolling();
    // The lock ends after a fixed second, whereas scrolling waits for the hit animation; neither
    // waits for the other.
    Engine::Tweens::DelayedCall(hero, 1.0f, [hero] { hero->SetNotBuzy(); }, true);
}

// ---------------------------------------------------------------- lift ride

void Lift::Start() {
    if (Engine::Camera* camera = Engine::Camera::Main())
        Engine::Tweens::ShakePosition(camera->GetTransform(), 1.0f, Engine::Vector3{0.0f, 0.02f, 0.0f}, 10, 0.0f);
    StartRoutine(Ride());
}

// Takes 6.5 s in all: 1 s before the indicator first moves, 1 + 1 + 1 + 0.5 s over its four
// positions, then 2 s with the green lamp.
Engine::Routine Lift::Ride() {
    Vorn::AudioController::PlaySound("Lift1", Vorn::StreamGroup::FX, 1.0f);
    co_await Engine::WaitForSeconds{1.0f};
    static const Engine::Vector3 kFloors[] = {{-3.61f, 0.4f, 0}, {-2.83f, 0.36f, 0}, {-4.34f, 1.3f, 0}, {-3.58f, 1.31f, 0}};
    for (int i = 0; i < 4; ++i) {
        if (Engine::Entity* indicator = StageIndicator.Get()) indicator->GetTransform().SetLocalPosition(kFloors[i]);
        co_await Engine::WaitForSeconds{i < 3 ? 1.0f : 0.5f};
    }
    // 128 of 255 on a scale read from 0 to 1 clamps to full green.
    if (Engine::SpriteRenderer* lamp = DoorIndicator.Get()) lamp->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    co_await Engine::WaitForSeconds{2.0f};
    Vorn::SceneLoader::SwitchToScene(Vorn::Scenes::Reception);
}

// ---------------------------------------------------------------- clock pick-up

void CorridorClock::Awake() { m_SpriteRenderer = GetEntity().GetComponent<Engine::SpriteRenderer>(); }

// Undoes the fade and scale left by an earlier click, so the same object can be shown and clicked
// again.
void CorridorClock::OnEnable() {
    m_IsActive = true;
    if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->SetColor(Engine::Color::White());
    GetTransform().SetLocalScale({1, 1, 1});
}

// One click counts per activation. The clock is still visible during its 0.5 s fade, and without
// m_IsActive further taps would each add m_PlusTime, 10 s by default.
void CorridorClock::OnPointerClick(Engine::PointerEventData&) {
    if (!m_IsActive || Corridor::isGameOver()) return;
    Corridor::BonusTime(static_cast<float>(m_PlusTime));
    Engine::Tweens::PunchScale(GetTransform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1.0f);
    if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get())
        Engine::Tweens::To([sprite] { return sprite->GetColor().a; },
                           [sprite](float a) {
                               Engine::Color c = sprite->GetColor();
                               c.a = a;
                               sprite->SetColor(c);
                           },
                           0.0f, 0.5f)
            .SetEase(Engine::Ease::InBack)
            .SetTarget(sprite);
    m_IsActive = false;
}

// ---------------------------------------------------------------- skip button

void Corridor_ButtonSkip::Awake() {
    if (img == nullptr) img = GetEntity().GetComponent<Engine::Image>();
    if (but == nullptr) but = GetEntity().GetComponent<Engine::Button>();
    if (Engine::Image* image = img.Get()) {
        Engine::Color c = image->GetColor();
        c.a = 0.0f;
        image->SetColor(c);
    }
    if (Engine::Button* button = but.Get()) {
        button->SetInteractable(false);
        button->OnClick().AddListener([this] { Clicked(); }, this);
    }
    // The button is invisible and dead for 5 s, fades in for 1 s and reacts only when fully
    // visible, 6 s after Awake. Without an image there is nothing to fade, so it is enabled at 5
    // s.
    Engine::Tweens::DelayedCall(this, 5.0f, [this] {
        Engine::Image* image = img.Get();
        auto ready = [this] {
            if (Engine::Button* button = but.Get()) button->SetInteractable(true);
        };
        if (image == nullptr) {
            ready();
            return;
        }
        Engine::Tweens::To([image] { return image->GetColor().a; },
                           [image](float a) {
                               Engine::Color c = image->GetColor();
                               c.a = a;
                               image->SetColor(c);
                           },
                           1.0f, 1.0f)
            .SetTarget(image)
            .OnComplete(ready);
    });
}

void Corridor_ButtonSkip::OnDestroy() {}

void Corridor_ButtonSkip::Clicked() { Engine::Log::Info("Corridor: skip pressed"); }
