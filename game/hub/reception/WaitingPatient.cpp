/*
 * Dresses a waiting patient with its skin, idle animation and card picture, and turns presses into
 * static events. Init does the dressing and takes the next running number from the shared buffer,
 * so the order of Init calls decides who idles how.
 */
#include "game/hub/reception/WaitingPatient.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora::Reception {

std::string PersonName(PersonType person) {
    switch (person) {
        case PersonType::china: return "china";
        case PersonType::fat: return "fat";
        case PersonType::black: return "black";
        case PersonType::ital: return "ital";
    }
    return "china";
}

// SetOrder works through m_renderer, so it has no effect before Awake has run.
void WaitingPatient::Awake() { m_renderer = m_animator; }

void WaitingPatient::Init(PersonType person, Engine::Ref<DentistTask> task, ItemLockType lockType) {
    m_person = person;
    m_task = std::move(task);
    m_lockType = lockType;

    Engine::Skeleton* skeleton = m_animator ? m_animator->GetSkeleton() : nullptr;
    if (skeleton) {
        const std::string name = PersonName(person);
        // When the skin is missing, m_person changes along with the figure, so personType()
        // reports the default look and not the one asked for.
        if (!skeleton->SetSkin(name)) {
            Engine::Log::Error("Skin with name '" + name + "' not found!");
            skeleton->SetSkin(PersonName(m_defaultPerson));
            m_person = m_defaultPerson;
        }
        skeleton->SetSlotsToSetupPose();
    }

    // Reads the number and stores the next: the first patient finds nothing, takes 0 and leaves 1
    // for the second.
    const auto numberKey = Vorn::BufferKey(Constants::numberPatients);
    m_number = Vorn::BufferManager::GetVar<int>(numberKey, 0);
    Vorn::BufferManager::SetVar(numberKey, m_number + 1);

    const std::string animation = m_number >= 0 && m_number < static_cast<int>(m_animations.size())
                                      ? m_animations[static_cast<size_t>(m_number)]
                                      : std::string();
    Engine::AnimationState* state = m_animator ? m_animator->GetAnimationState() : nullptr;
    // A number past the end of m_animations gives an empty name and lands in the error branch; the
    // patient stays seated without a new idle.
    if (skeleton && state && !animation.empty() && skeleton->FindAnimation(animation)) {
        Engine::TrackEntry* entry = state->SetAnimation(0, animation, true);
        // Starts the loop at a random moment, so patients sharing a clip do not move in step.
        state->Update(Engine::Random::Range(0.0f, entry->GetDuration()));
    } else {
        Engine::Log::Error("Animation with name '" + animation + "' not found!");
    }

    if (m_taskRenderer) m_taskRenderer->SetSprite(m_task ? m_task->taskSprite() : nullptr);
}

void WaitingPatient::SetOrder(const std::string& layer, int order) {
    if (!m_renderer) return;
    m_renderer->SetSortingLayerName(layer);
    m_renderer->SetSortingOrder(order);
}

void WaitingPatient::RunClickSound() {
    if (m_clickSoundNode) m_clickSoundNode->Do();
}

void NewReceptionPatients::OnMouseDown() {
    clickedPatient.Invoke(this);
    RunClickSound();
}

// Goes through the patient's own press, so the card raises the same event and sound as the figure.
void TaskHolder::OnMouseDown() {
    if (m_patients) m_patients->OnMousDownTaskHolder();
}

void ReceptionPatient::Init(PersonType person, Engine::Ref<DentistTask> task, ItemLockType lockType) {
    WaitingPatient::Init(person, std::move(task), lockType);
    if (m_additionalRenderer)
        m_additionalRenderer->SetSprite(lockType == ItemLockType::Rewarded ? m_rewardedSprite : m_unlockedSprite);
}

void ReceptionPatient::OnMouseUpAsButton() {
    // Listeners run before the sound, so the desk may already have chosen this patient when it
    // plays.
    clicked.Invoke(this);
    RunClickSound();
}

}  // namespace Velmora::Reception
