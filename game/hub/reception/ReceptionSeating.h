#pragma once
// The seating both receptions share: how many patients fit, which seat, look, visit and lock
// each one takes. Draws come from the engine's random source in a fixed order (the visit
// offset once, then per patient its seat and its look), so a seeded run seats the same way.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/PersonType.h"
#include "game/hub/reception/WaitingPatient.h"

namespace Velmora::Reception {

struct SeatingRules {
    int seats = 0;
    bool allUnlocked = false;
    // Looks held back for others (the errand hub needs one): at most 4 - this many seated.
    int keptLooks = 0;
    // Left out of the look list (the older desk leaves out names containing "Giraf").
    std::function<bool(PersonType)> skipLook;
};

// `create(seat)` makes the patient on seat `seat` (null stops the seating, logged). Returns
// the patients in seating order and leaves in `leftLooks` the looks nobody took.
std::vector<WaitingPatient*> SeatPatients(int amount, const std::vector<Engine::Ref<DentistTask>>& tasks,
                                          const SeatingRules& rules,
                                          const std::function<WaitingPatient*(int seat)>& create,
                                          std::vector<PersonType>& leftLooks);

}  // namespace Velmora::Reception
