/*
 * Runs one treatment through three cooperating behaviours. The controller's Start reads how many
 * clouds the visit asks for and makes them and the spray inactive; OnTaskStarted switches them on.
 * Contacts at the nozzle decide when the spray emits, while damage comes back to the controller as
 * a share of a cloud's health and fills the bar. A cloud leaves in two steps: its health runs out,
 * then its object is destroyed and raises `finished`, by which the spray and the controller drop
 * it from their lists.
 */
#include "game/cabinet/SmellInMouthController.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"

namespace Velmora::DentistCabinet {

namespace {
constexpr float kMinAppearDelay = 0.1f;
constexpr float kMaxAppearDelay = 2.0f;
// A cloud whose health ran out fades with its particles and is destroyed this much later.
constexpr float kVanishTime = 1.1f;
constexpr float kHideSprayDelay = 1.0f;

// Removes one gone cloud from `zones`: a destroyed entry, else the first one no longer alive.
template <class List>
bool RemoveOneGone(List& zones) {
    // The event that leads here names no cloud, so the entry is found by its state, destroyed ones
    // first. With A and B both out of health, the end of A may remove B's entry; the end of B then
    // finds A's, so the count still drops by one each time.
    for (int i = 0; i < zones.Count(); ++i)
        if (!zones[i]) {
            zones.RemoveAt(i);
            return true;
        }
    for (int i = 0; i < zones.Count(); ++i)
        if (zones[i]->isFinished()) {
            zones.RemoveAt(i);
            return true;
        }
    return false;
}
}  // namespace

// ---- SprayZone ----

Engine::Event<SprayZone*, float>& SprayZone::Sprayed() {
    static Engine::Event<SprayZone*, float> event;
    return event;
}

void SprayZone::Start() {
    m_collider = GetComponent<Engine::Collider2D>();
    if (m_health) {
        m_health->damaged().AddListener(Engine::Delegate<void(float)>::Bind(this, &SprayZone::OnDamaged));
        m_health->killed().AddListener(Engine::Delegate<void()>::Bind(this, &SprayZone::OnKilled));
    }
    // The callback holds its own copy of the reference and tests it when it fires, because the
    // node may be gone after a wait of up to 2 s.
    Engine::Ref<Doable::DoableNode> anim = m_anim;
    m_appear = Vorn::DelayedCallHandler::Invoke(
        this,
        [anim] {
            if (anim) anim->Do();
        },
        Engine::Random::Range(kMinAppearDelay, kMaxAppearDelay));
}

void SprayZone::OnDestroy() {
    if (m_health) {
        m_health->damaged().RemoveListener(Engine::Delegate<void(float)>::Bind(this, &SprayZone::OnDamaged));
        m_health->killed().RemoveListener(Engine::Delegate<void()>::Bind(this, &SprayZone::OnKilled));
    }
    // Raised on any destruction, even of a cloud that still had health, so handlers must not take
    // it as proof of a kill.
    finished.Invoke();
}

void SprayZone::OnDamaged(float amount) {
    // The share is damage times the inverse of full health: 5 points on a cloud of 20 give 5 *
    // 0.05 = 0.25.
    if (m_health) Sprayed().Invoke(this, amount * m_health->oneOverMaxHealth());
}

void SprayZone::OnKilled() {
    // The object lives on for kVanishTime after its health is gone. Switching the collider off
    // ends contact during the fade; `finished` follows only from OnDestroy.
    if (m_collider) m_collider->SetEnabled(false);
    if (m_particles) m_particles->Stop(true);
    Engine::Destroy(&GetEntity(), kVanishTime);
}

// ---- Spray ----

void Spray::Awake() {
    DraggableItem2D::Awake();
    m_pickedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &Spray::OnPickedSpray));
    m_releasedEvent.AddListener(Engine::Delegate<void()>::Bind(this, &Spray::OnReleasedSpray));
}

void Spray::ListenNozzle(bool listen) {
    Physics2DCallbackProvider* nozzle = m_headCollider.Get();
    if (!nozzle) return;
    const auto enter = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Spray::OnNozzleEnter);
    const auto exit = Engine::Delegate<void(Engine::Collider2D&)>::Bind(this, &Spray::OnNozzleExit);
    // Removing first keeps a second ListenNozzle(true) from binding the handlers twice.
    nozzle->triggerEnter.Remove(enter);
    nozzle->triggerExit.Remove(exit);
    if (!listen) return;
    nozzle->triggerEnter.Add(enter);
    nozzle->triggerExit.Add(exit);
}

void Spray::OnEnable() { ListenNozzle(true); }

void Spray::OnDisable() {
    ListenNozzle(false);
    DraggableItem2D::OnDisable();
}

void Spray::OnDestroy() {
    m_flushSound.Dispose();
    m_pickedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &Spray::OnPickedSpray));
    m_releasedEvent.RemoveListener(Engine::Delegate<void()>::Bind(this, &Spray::OnReleasedSpray));
    // Clouds still listed may outlive the spray and would then call a destroyed object through
    // `finished`.
    for (const auto& zone : m_entered)
        if (zone) zone->finished.Remove(Engine::Delegate<void()>::Bind(this, &Spray::OnZoneFinished));
}

// The spray leaves its holder, because the controller hides that holder on the same pick and a
// child would go with it.
void Spray::OnPickedSpray() { GetTransform().SetParent(nullptr, true); }

void Spray::OnReleasedSpray() { StopEmmiting(); }

void Spray::OnNozzleEnter(Engine::Collider2D& other) {
    SprayZone* zone = other.GetEntity().GetComponent<SprayZone>();
    // A fading cloud does not start the spray, and one already listed must not be bound to
    // `finished` a second time.
    if (!zone || zone->isFinished() || m_entered.Contains(zone)) return;
    // Tested before the cloud is added, so that just the first one starts the effects: at a count
    // of 1, a second cloud joins the running spray.
    if (m_entered.Count() == 0) StartEmitting();
    zone->finished.Add(Engine::Delegate<void()>::Bind(this, &Spray::OnZoneFinished));
    m_entered.Add(zone);
}

void Spray::OnNozzleExit(Engine::Collider2D& other) {
    SprayZone* zone = other.GetEntity().GetComponent<SprayZone>();
    // Remove takes the cloud out and also tells whether it was listed, so an exit without a
    // counted entry cannot stop the spray.
    if (!zone || !m_entered.Remove(zone)) return;
    zone->finished.Remove(Engine::Delegate<void()>::Bind(this, &Spray::OnZoneFinished));
    if (m_entered.Count() == 0) StopEmmiting();
}

void Spray::OnZoneFinished() {
    // Called from the cloud's destruction: it may already read as gone.
    for (int i = 0; i < m_entered.Count(); ++i)
        if (m_entered[i] && m_entered[i]->isFinished())
            m_entered[i]->finished.Remove(Engine::Delegate<void()>::Bind(this, &Spray::OnZoneFinished));
    RemoveOneGone(m_entered);
    if (m_entered.Count() == 0) StopEmmiting();
}

void Spray::StartEmitting() {
    m_emitting = true;
    if (m_particles) m_particles->Play();
    Swap(m_headReleaseNode.Get(), m_headPressNode.Get());
    if (m_flushClip) m_flushSound = Vorn::AudioController::PlaySound(m_flushClip->Clip(), Vorn::StreamGroup::FX, m_volume, true);
}

void Spray::StopEmmiting() {
    m_emitting = false;
    if (m_particles) m_particles->Stop(true);
    Swap(m_headPressNode.Get(), m_headReleaseNode.Get());
    if (m_flushSound.IsPlaying()) m_flushSound.Stop();
    m_flushSound = {};
}

// ---- SmellInMouthController ----

void SmellInMouthController::Start() {
    // Three cases: no visit keeps m_defaultCount (3 unless set), a visit without this task
    // completes it with 0 clouds, and a visit with it gives the count in entry.integer.
    Engine::Ref<DentistTask> visit = BufferedVisit();
    m_requestedCount = m_defaultCount;
    if (visit) {
        DentistTaskData entry;
        if (!visit->GetTask(DentistTaskType::SmellInMouth, entry)) {
            m_state = TaskState::Completed;
            m_requestedCount = 0;
        } else {
            m_requestedCount = entry.integer;
        }
    }
    m_zoneInstances = Zarn::UnorderedList<Engine::Ref<SprayZone>>(std::max(m_requestedCount, 0));
    std::vector<size_t> positions;
    // The list holds the indices of free places, so each place is used once at most. With {0, 1,
    // 2, 3}, a pick of 1 takes place 1 and leaves {0, 2, 3}; a second pick of 1 then takes place
    // 2.
    for (size_t i = 0; i < m_spawnPositions.size(); ++i) positions.push_back(i);
    const int count = m_template ? std::min(m_requestedCount, static_cast<int>(positions.size())) : 0;
    if (m_requestedCount > 0 && !m_template) Engine::Log::Error(GetEntity().GetName() + ": no cloud template");
    for (int i = 0; i < count; ++i) {
        Engine::Entity* made = Engine::Instantiate(*m_template, &GetEntity());
        SprayZone* zone = made ? made->GetComponent<SprayZone>() : nullptr;
        if (!zone) {
            Engine::Log::Error(GetEntity().GetName() + ": the cloud template's root lacks a SprayZone");
            if (made) Engine::Destroy(made);
            break;
        }
        const size_t pick = Engine::Random::Index(positions.size());
        const Engine::Vector2 local = m_spawnPositions[positions[pick]];
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(pick));
        Engine::Vector3 world = GetTransform().TransformPoint(Engine::Vector3{local.x, local.y, 0.0f});
        world.z = 0.0f;
        made->GetTransform().SetPosition(world);
        made->SetName("Cloud" + std::to_string(i));
        made->SetActive(false);
        zone->finished.Add(Engine::Delegate<void()>::Bind(this, &SmellInMouthController::OnZoneFinished));
        m_zoneInstances.Add(zone);
    }
    // Without a cloud to spray the task would wait for ever.
    if (m_requestedCount <= 0 || m_zoneInstances.Count() == 0) m_state = TaskState::Completed;
    m_instrument = MakeInstrument<Spray>(m_key, m_defaultTemplate.Get(),
                                         m_instrumentHolderSpace ? &m_instrumentHolderSpace->GetEntity() : nullptr, *this);
    if (m_instrument) {
        m_instrument->GetEntity().SetName("Spray");
        // ListenSpray does nothing while m_instrument is empty, so this call has to follow
        // MakeInstrument.
        ListenSpray(true);
    }
}

void SmellInMouthController::OnEnable() {
    ListenSprayed(true);
    if (isActive()) ListenSpray(true);
}

void SmellInMouthController::OnDisable() {
    ListenSprayed(false);
    if (isActive()) ListenSpray(false);
    // The waiting hint captures `this` and would otherwise still fire on a disabled controller.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
}

void SmellInMouthController::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayRoutine);
    ListenSpray(false);
    // Clouds left at this point can still raise `finished` later and would call into a destroyed
    // controller.
    for (const auto& zone : m_zoneInstances)
        if (zone) zone->finished.Remove(Engine::Delegate<void()>::Bind(this, &SmellInMouthController::OnZoneFinished));
}

void SmellInMouthController::ListenSprayed(bool listen) {
    const auto handler = Engine::Delegate<void(SprayZone*, float)>::Bind(this, &SmellInMouthController::OnSprayed);
    SprayZone::Sprayed().Remove(handler);
    if (listen) SprayZone::Sprayed().Add(handler);
}

void SmellInMouthController::ListenSpray(bool listen) {
    ListenPickAndRelease(m_instrument.Get(), this, &SmellInMouthController::OnSprayPicked, &SmellInMouthController::OnSprayReleased, listen);
}

void SmellInMouthController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (m_instrumentHolderSpace) m_instrumentHolderSpace->Reposition();
    Swap(m_hideHolderNode.Get(), m_showHolderNode.Get());
    for (const auto& zone : m_zoneInstances)
        if (zone) zone->GetEntity().SetActive(true);
    if (m_instrument) m_instrument->GetEntity().SetActive(true);
    if (m_showBarNode) m_showBarNode->Do();
    if (m_bar) m_bar->SetProgress(0.0f, 0.0f);
}

void SmellInMouthController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    if (Spray* spray = m_instrument.Get()) {
        spray->ForceReleaseWithMove();
        // The reference is captured by value and tested later, so nothing happens if the spray is
        // destroyed within the second.
        Engine::Ref<Spray> kept(spray);
        m_delayRoutine = Vorn::DelayedCallHandler::Invoke(
            this,
            [kept] {
                if (kept) kept->GetEntity().SetActive(false);
            },
            kHideSprayDelay);
    }
    if (m_hideBarNode) m_hideBarNode->Do();
}

void SmellInMouthController::OnSprayed(SprayZone* zone, float share) {
    // Sprayed is one event for all clouds, so those of another owner are dropped before they move
    // the bar or clear the hints.
    if (!m_zoneInstances.Contains(zone)) return;
    UnfocusAll();
    // Each cloud is worth 1 / m_requestedCount of the bar. With 3 requested, a share of 0.25 adds
    // about 0.083, and three fully worn clouds add 1.
    if (m_bar && m_requestedCount > 0) m_bar->SetProgress(m_bar->progress() + share / m_requestedCount, 0.0f);
}

void SmellInMouthController::OnZoneFinished() {
    RemoveOneGone(m_zoneInstances);
    // The isActive() test keeps clouds destroyed outside the running task, such as when the scene
    // is torn down, from finishing it.
    if (m_zoneInstances.Count() == 0 && isActive()) FinishTask();
}

void SmellInMouthController::OnSprayPicked() {
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_delayHelperTween = {};
            // Clouds that are out of health but still fading remain in the list, so they are
            // skipped here.
            for (const auto& zone : m_zoneInstances)
                if (zone && zone->IsEnabled() && !zone->isFinished())
                    FocusOnController::Instance()->Focus(zone->GetTransform().Position());
        },
        m_helperDelay, true);
}

void SmellInMouthController::OnSprayReleased() {
    // Release ends both stages of the hint: a wait that has not fired yet and highlights already
    // shown.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    UnfocusAll();
}

}  // namespace Velmora::DentistCabinet
