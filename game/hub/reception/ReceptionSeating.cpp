/*
 * Cuts the wanted count down to what seats, visits and looks allow, then seats that many patients
 * one by one. Free seats and looks are lists that lose the entry just drawn, so neither repeats,
 * while visits follow their list from a random start. The caller's create builds the patient and
 * Init hands it look, visit and lock.
 */
#include "game/hub/reception/ReceptionSeating.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Velmora::Reception {

std::vector<WaitingPatient*> SeatPatients(int amount, const std::vector<Engine::Ref<DentistTask>>& tasks,
                                          const SeatingRules& rules,
                                          const std::function<WaitingPatient*(int seat)>& create,
                                          std::vector<PersonType>& leftLooks) {
    if (rules.seats < amount) {
        Engine::Log::Error(
            "Attempt to spawn more patients than there are points for them.\nSetting spawn count equals to points "
            "count.");
        amount = rules.seats;
    }
    const int n = static_cast<int>(tasks.size());
    if (n < amount) {
        Engine::Log::Warning(
            "Attempt to spawn more patients than there are tasks for them.\nSetting spawn count equals to task count.");
        amount = n;
    }

    std::vector<PersonType> looks;
    for (PersonType look : {PersonType::china, PersonType::fat, PersonType::black, PersonType::ital})
        if (!rules.skipLook || !rules.skipLook(look)) looks.push_back(look);
    // Every patient takes a look of its own; what others need stays in the list.
    const int lookRoom = std::max(0, static_cast<int>(looks.size()) - rules.keptLooks);
    if (lookRoom < amount) {
        Engine::Log::Warning(
            "Attempt to spawn more patients than there are looks for them.\nSetting spawn count equals to look count.");
        amount = lookRoom;
    }
    amount = std::max(0, amount);

    // With no tasks, amount is already 0 here, so the remainder by n below is not reached.
    const int r = Engine::Random::Range(0, n);
    std::vector<int> freeSeats;
    for (int seat = 0; seat < rules.seats; ++seat) freeSeats.push_back(seat);

    std::vector<WaitingPatient*> patients;
    for (int i = 0; i < amount; ++i) {
        // One seat has gone per earlier patient, so seats - i is the length of freeSeats: with 5
        // seats and i = 2, three are left.
        const int k = Engine::Random::Range(0, rules.seats - i);
        const int seat = freeSeats[static_cast<size_t>(k)];
        freeSeats.erase(freeSeats.begin() + k);
        WaitingPatient* patient = create(seat);
        if (!patient) {
            Engine::Log::Error("The reception's patient template makes no waiting patient; nobody more is seated");
            break;
        }
        const int t = Engine::Random::Range(0, static_cast<int>(looks.size()));
        const PersonType look = looks[static_cast<size_t>(t)];
        // With n = 5 and r = 3 the visits run 3, 4, 0, 1; amount is at most n, so none comes
        // twice.
        const Engine::Ref<DentistTask>& task = tasks[static_cast<size_t>((r + i) % n)];
        // Of four patients, i = 0 to 3, the second one alone is rewarded.
        const ItemLockType lock = !rules.allUnlocked && i % 3 == 1 ? ItemLockType::Rewarded : ItemLockType::Unlocked;
        patient->Init(look, task, lock);
        looks.erase(looks.begin() + t);
        patients.push_back(patient);
    }
    // Includes the looks held back by keptLooks: four looks with one kept and three seated leave
    // one.
    leftLooks = looks;
    return patients;
}

}  // namespace Velmora::Reception
