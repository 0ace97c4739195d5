#pragma once
// A dentist patient waiting in a reception: its look (a skin of its figure), its visit (the
// card above its head) and its lock. The patients of one seating get running numbers 0, 1, 2,
// ... from the buffer key "NumberPatients"; number k idles with animation k of the list.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/PersonType.h"
#include "game/scripting/SoundNodes.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

// Whether a waiting patient is taken at once or only after a rewarded advert.
enum class ItemLockType : uint8_t { Unlocked = 0, Rewarded = 1 };

// The look's name, which is also its skin name ("china").
std::string PersonName(PersonType person);

class WaitingPatient : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void Awake() override;

    virtual void Init(PersonType person, Engine::Ref<DentistTask> task, ItemLockType lockType);
    // The figure's sorting layer and order.
    void SetOrder(const std::string& layer, int order);

    PersonType personType() const { return m_person; }
    ItemLockType lockType() const { return m_lockType; }
    DentistTask* task() const { return m_task.Get(); }
    int number() const { return m_number; }

    PersonType m_defaultPerson = PersonType::china;
    Engine::Ref<Engine::SkeletonAnimation> m_animator;
    std::vector<std::string> m_animations;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Ref<Engine::SpriteRenderer> m_taskRenderer;
    Engine::Ref<Engine::SpriteRenderer> m_additionalRenderer;
    Engine::Ref<Doable::VornSoundNode> m_clickSoundNode;


protected:
    void RunClickSound();

    PersonType m_person = PersonType::china;
    ItemLockType m_lockType = ItemLockType::Unlocked;
    Engine::Ref<DentistTask> m_task;
    Engine::Ref<Engine::SkeletonAnimation> m_renderer;
    int m_number = 0;
};

// The waiting patient of the patients reception: a press on the figure (or on its card)
// raises `clickedPatient`.
class NewReceptionPatients : public WaitingPatient {
public:
    static inline Engine::Event<NewReceptionPatients*> clickedPatient;

    void OnMouseDown() override;
    void OnMousDownTaskHolder() { OnMouseDown(); }
    // Said around a waiting phrase; the figure has nothing of its own to do.
    void OnTalk() {}
    void OnStopTalking() {}
};

// The card above a patient: a press on it is a press on the patient.
class TaskHolder : public Engine::Behaviour, public Engine::MouseMessages {
public:
    void OnMouseDown() override;

    Engine::Ref<NewReceptionPatients> m_patients;
};

// The waiting patient of the older desk: a tap (released over it) raises `clicked`. Its badge
// shows the picture of its lock.
class ReceptionPatient : public WaitingPatient {
public:
    static inline Engine::Event<ReceptionPatient*> clicked;

    void Init(PersonType person, Engine::Ref<DentistTask> task, ItemLockType lockType) override;
    void OnMouseUpAsButton() override;

    std::shared_ptr<Engine::Sprite> m_unlockedSprite;
    std::shared_ptr<Engine::Sprite> m_rewardedSprite;
};

}  // namespace Velmora::Reception
