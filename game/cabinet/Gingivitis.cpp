/*
 * Heals gum spots by contact and counts them until the task is done. Touch from the tagged
 * collider drains a spot's Health, whose damaged event grows the mark and whose killed event hides
 * the spot and raises the static Finished event. The controller hears Finished, counts the spot,
 * puts it back in the queue and either shows another or ends the task. Spots are reused: they wait
 * inactive in m_itemsQueue, sit in m_activeItems while shown, and return when healed. Start has to
 * run before OnTaskStarted, since it draws the count that the opening spawns are based on.
 */
#include "game/cabinet/Gingivitis.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"

namespace {
constexpr float kTreatmentVolume = 0.5f;
}  // namespace

void Gingivitis::Awake() { _collider = GetComponent<Engine::Collider2D>(); }

// Takes both listeners off before it may add them again, so that repeated calls with true don't
// make one hit count twice. Without a Health it does nothing.
void Gingivitis::Follow(bool follow) {
    Velmora::Health* health = m_health.Get();
    if (!health) return;
    const auto killed = Engine::Delegate<void()>::Bind(this, &Gingivitis::OnHealed);
    const auto damaged = Engine::Delegate<void(float)>::Bind(this, &Gingivitis::OnDamaged);
    health->killed().RemoveListener(killed);
    health->damaged().RemoveListener(damaged);
    if (!follow) return;
    health->killed().AddListener(killed);
    health->damaged().AddListener(damaged);
}

void Gingivitis::OnEnable() {
    Follow(true);
    SetMarkScale(0.0f);
    // The spot starts at zero size, so a scale written before activation is lost. SpawnSpot
    // therefore activates first and applies the point afterwards.
    GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void Gingivitis::OnDisable() { Follow(false); }

void Gingivitis::OnDestroy() {
    Follow(false);
    m_sound.Dispose();
}

void Gingivitis::SetMarkScale(float scale) {
    if (Engine::Entity* spot = _spot.Get()) spot->GetTransform().SetLocalScale({scale, scale, scale});
}

// Revive acts only on a dead Health, so a spot that comes back alive keeps the health it had; only
// its mark is cleared.
void Gingivitis::Reinitialize() {
    if (Velmora::Health* health = m_health.Get(); health && !health->isAlive()) {
        health->Revive();
        health->Heal(health->maxHealth());
    }
    SetMarkScale(0.0f);
}

void Gingivitis::OnTriggerStay2D(Engine::Collider2D& other) {
    if (!other.GetEntity().CompareTag(_tagTrigger)) return;
    // Health is thus measured in seconds of contact: with a physics step of 0.02 s, a health of 1
    // lasts about 50 steps.
    if (Velmora::Health* health = m_health.Get()) health->Damage(Engine::Time::FixedDeltaTime());
}

void Gingivitis::OnDamaged(float) {
    const Velmora::Health* health = m_health.Get();
    if (!health || health->maxHealth() <= 0.0f) return;
    // The mark grows with the share of health lost: at 0.5 left of 2 and a spot scale of 0.45 it
    // is 0.45 * 1.5 / 2 = 0.3375. The check above keeps a maximum of 0 out of the division.
    SetMarkScale(m_spotScale * (health->maxHealth() - health->health()) / health->maxHealth());
    // Damage arrives every physics step, so a new clip starts only once the last has ended;
    // otherwise the sounds would pile up.
    if (m_sound.IsPlaying() || m_actionSounds.empty()) return;
    const auto& clip = m_actionSounds[Engine::Random::Index(m_actionSounds.size())];
    if (!clip) return;
    m_sound = Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, kTreatmentVolume, false);
}

void Gingivitis::OnHealed() {
    OnDeathGingivitis().Invoke();
    if (Engine::ParticleSystem* stars = _stars.Get()) {
        // The controller gives all its spots the same particle system, so it is moved to this spot
        // before it plays.
        stars->GetTransform().SetPosition(GetTransform().Position());
        stars->Play();
    }
    if (Engine::Entity* next = _nextGingivitis.Get()) next->SetActive(true);
    // The spot must be off before Finished is raised: the controller puts it back in the queue and
    // may draw the same spot again within that call. Switching it off afterwards would hide the
    // fresh one.
    GetEntity().SetActive(false);
    Finished().Invoke(this);
}

namespace Velmora::DentistCabinet {

namespace {
// The opening spots come one by one, this many seconds (scaled) apart, the first one after it.
constexpr float kOpeningSpawnInterval = 0.25f;
// A finished task's instrument flies here and is destroyed.
const Engine::Vector3 kInstrumentExit{20.0f, 0.0f, 0.0f};
constexpr float kInstrumentExitTime = 0.75f;
}  // namespace

void GingivitisTaskController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    DentistTaskData entry;
    // The visit's number only decides whether there is a task at all (above 0); how many spots to
    // heal is drawn below.
    if (!visit || !visit->GetTask(DentistTaskType::Gingivitis, entry) || entry.integer <= 0) {
        m_state = TaskState::Completed;
        return;
    }
    if (m_points.empty() || std::none_of(m_templates.begin(), m_templates.end(), [](const auto& t) { return bool(t); })) {
        Engine::Log::Warning(GetEntity().GetName() + ": a gum spots task without spot points or templates has nothing to heal");
        m_state = TaskState::Completed;
        return;
    }
    // The upper bound is left out, as in the index draw of SpawnSpot: 3 and 5 give 3 or 4 spots.
    m_requiredCount = Engine::Random::Range(m_minCountGingivitis, m_maxCountGingivitis);
}

// The Finished event is static and outlives this controller, and the delayed calls hold its
// pointer, so both ties have to be cut here.
void GingivitisTaskController::OnDestroy() {
    ListenSpots(false);
    for (const auto& call : m_openingSpawns) Vorn::DelayedCallHandler::StopDelayedCall(call);
}

// One subscription covers all spots, also those Expand makes later, because the event belongs to
// the class and not to a spot.
void GingivitisTaskController::ListenSpots(bool listen) {
    const auto finished = Engine::Delegate<void(Gingivitis*)>::Bind(this, &GingivitisTaskController::OnSpotFinished);
    Gingivitis::Finished().Remove(finished);
    if (listen) Gingivitis::Finished().Add(finished);
}

void GingivitisTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    ListenSpots(true);
    // At least 1, so that the lists get a usable capacity even if the limit on screen is set to 0
    // or less.
    const int capacity = std::max(1, m_maxAmountOnScreen);
    m_activeItems = Zarn::UnorderedList<Engine::Ref<Gingivitis>>(capacity);
    m_itemsQueue = Zarn::UnorderedList<Engine::Ref<Gingivitis>>(capacity);
    m_focusIndicies.clear();
    m_runtimePoints = m_points;
    // The shuffle works on a copy, which leaves the order of m_points as it was set up.
    Engine::Random::Shuffle(m_runtimePoints);
    m_nextPointIndex = 0;
    if (m_template) {
        Engine::Entity* holder = m_instrumentHolder ? &m_instrumentHolder->GetEntity() : nullptr;
        Engine::Entity* made = Engine::Instantiate(*m_template, holder);
        m_instrument = made ? made->GetComponent<DraggableItem2D>() : nullptr;
        if (m_instrument) {
            made->SetName("GumGel");
            m_instrument->picked().AddListener(Engine::Delegate<void()>::Bind(this, &GingivitisTaskController::HideHolder));
        } else {
            Engine::Log::Error(GetEntity().GetName() + ": the gum instrument template's root has no DraggableItem2D");
            if (made) Engine::Destroy(made);
        }
    } else {
        Engine::Log::Error(GetEntity().GetName() + ": no gum instrument template");
    }
    if (m_instrumentHolder) m_instrumentHolder->Reposition();
    Expand();
    // Needing 4 spots with 3 allowed on screen opens with 3, due after 0.25, 0.5 and 0.75 seconds;
    // the fourth comes from OnSpotFinished.
    const int opening = std::min(m_requiredCount, m_maxAmountOnScreen);
    for (int i = 1; i <= opening; ++i)
        m_openingSpawns.push_back(Vorn::DelayedCallHandler::Invoke(
            this,
            [this] {
                // The task may have ended while this call was waiting.
                if (isActive()) SpawnSpot();
            },
            kOpeningSpawnInterval * static_cast<float>(i)));
    Swap(m_hideHolderNode.Get(), m_showHolderNode.Get());
}

// Runs on the first pick and takes its own listener off, so that later picks leave the holder
// alone. The instrument was made as the holder's child and is detached before the holder moves, or
// it would be carried along.
void GingivitisTaskController::HideHolder() {
    if (DraggableItem2D* instrument = m_instrument.Get()) {
        instrument->picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &GingivitisTaskController::HideHolder));
        instrument->GetTransform().SetParent(nullptr, true);
    }
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
}

// Adds one inactive spot per usable template to the queue. It runs at the start and again whenever
// SpawnSpot finds the queue empty, so the pool grows by whole sets: with two templates the second
// set begins at GumSpot2.
void GingivitisTaskController::Expand() {
    for (const auto& source : m_templates) {
        if (!source) continue;
        Engine::Entity* made = Engine::Instantiate(*source, m_parent.Get());
        Gingivitis* spot = made ? made->GetComponent<Gingivitis>() : nullptr;
        if (!spot) {
            Engine::Log::Error(GetEntity().GetName() + ": a gum spot template's root has no Gingivitis");
            if (made) Engine::Destroy(made);
            continue;
        }
        // Named by their making, so that a script finds each spot.
        made->SetName("GumSpot" + std::to_string(m_instances.size()));
        made->SetActive(false);
        spot->SetStarsParticles(m_starParticles.Get());
        m_instances.emplace_back(spot);
        m_itemsQueue.Add(Engine::Ref<Gingivitis>(spot));
    }
}

void GingivitisTaskController::SpawnSpot() {
    if (m_itemsQueue.Count() == 0) Expand();
    if (m_itemsQueue.Count() == 0 || m_runtimePoints.empty()) return;
    const int index = Engine::Random::Range(0, m_itemsQueue.Count());
    // Copied out before the removal, since the list slot is no longer this spot's afterwards.
    Engine::Ref<Gingivitis> taken = m_itemsQueue[index];
    m_itemsQueue.RemoveAt(index);
    Gingivitis* spot = taken.Get();
    if (!spot) return;
    m_activeItems.Add(taken);
    spot->GetEntity().SetActive(true);
    // Walks the shuffled points in a ring, so a point is used again only after all the others.
    // Four points are taken in the order 1, 2, 3, 0.
    m_nextPointIndex = (m_nextPointIndex + 1) % static_cast<int>(m_runtimePoints.size());
    m_runtimePoints[static_cast<size_t>(m_nextPointIndex)].Fill(spot->GetTransform(), Engine::Space::Self);
    // The number Focus returns is kept per spot, because Unfocus needs it when that spot is
    // healed.
    if (FocusOnController* focus = FocusOnController::UnsafeInstance()) m_focusIndicies[spot] = focus->Focus(&spot->GetTransform());
    spot->Reinitialize();
}

void GingivitisTaskController::OnSpotFinished(Gingivitis* spot) {
    const Engine::Ref<Gingivitis> ref(spot);
    // A healed spot leaves the active list before the count, so that a replacement is due.
    if (!spot || !isActive() || !m_activeItems.Remove(ref)) return;
    ++m_currentCount;
    // The entry is erased along with the focus, so that a reused spot starts without an old
    // number.
    if (auto focus = m_focusIndicies.find(spot); focus != m_focusIndicies.end()) {
        if (FocusOnController* controller = FocusOnController::UnsafeInstance()) controller->Unfocus(focus->second);
        m_focusIndicies.erase(focus);
    }
    m_itemsQueue.Add(ref);
    if (m_currentCount >= m_requiredCount) {
        FinishTask();
        return;
    }
    // Counts healed and visible spots together, so no more appear than are needed. With 4 required
    // and 3 shown, the first healing gives 1 + 2 = 3 and brings one more; the second gives 2 + 2 =
    // 4 and brings none.
    if (m_currentCount + m_activeItems.Count() < m_requiredCount) SpawnSpot();
}

void GingivitisTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    ListenSpots(false);
    DraggableItem2D* instrument = m_instrument.Get();
    if (!instrument) return;
    // Cleared first, so that a repeated call finds no instrument and doesn't send it off twice.
    m_instrument = nullptr;
    instrument->picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &GingivitisTaskController::HideHolder));
    instrument->ForceRelease();
    // Without its collider the instrument can't be touched or heal anything while it flies out.
    if (Engine::Collider2D* collider = instrument->collider()) collider->SetEnabled(false);
    Engine::Entity* object = &instrument->GetEntity();
    Engine::Tweens::Move(object->GetTransform(), kInstrumentExit, kInstrumentExitTime)
        .SetTarget(object)
        .OnComplete([object] { Engine::Destroy(object); });
}

}  // namespace Velmora::DentistCabinet
