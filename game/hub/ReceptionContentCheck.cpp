/*
 * Collects content problems in the reception scenes without stopping at the first one.
 * CheckReceptionScenes goes through the components found under the given roots: the two patient
 * desks share CheckSeats, while the errand hub and the checkout are checked in place. Findings are
 * appended to the caller's list with the file name, so a scene with nothing to report leaves the
 * list as it was.
 */
#include "game/hub/ReceptionContentCheck.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/SceneManager.h"
#include "game/hub/ContentQueries.h"
#include "game/hub/HubFields.h"
#include "game/hub/checkout/Checkout.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/hub/reception/PatientsReception.h"
#include "game/hub/reception/ReceptionController.h"

namespace Velmora::Reception {

namespace {

void CheckSeats(const std::string& file, const char* what, size_t seats, int count, size_t visits,
                std::vector<Engine::DataError>& problems) {
    // A desk that asks for no patients needs neither seats nor visits. Otherwise both problems can
    // appear together: 4 patients, 3 seats and no visits give two entries.
    if (count <= 0) return;
    if (seats < static_cast<size_t>(count))
        problems.push_back({file, "", std::string(what) + " asks for " + std::to_string(count) + " patients but has " +
                                          std::to_string(seats) + " seats"});
    if (visits == 0) problems.push_back({file, "", std::string(what) + " has no visits to hand out"});
}

}  // namespace

void CheckReceptionScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems) {
    for (PatientsReceptionSpawnController* reception : AllOf<PatientsReceptionSpawnController>(roots))
        CheckSeats(file, "the patients reception", reception->m_pointsOne.size(), reception->m_defaultCount,
                   reception->m_avaliableTasks.size(), problems);
    for (ReceptionController* desk : AllOf<ReceptionController>(roots))
        CheckSeats(file, "the older desk", desk->m_points.size(), desk->m_defaultCount, desk->m_avaliableTasks.size(),
                   problems);

    for (MiniGameReceptionController* hub : AllOf<MiniGameReceptionController>(roots)) {
        const size_t ways = hub->m_patientPoints.size(), errands = hub->m_miniGameTask.size(),
                     clips = hub->m_audioClips.size();
        // Two comparisons cover all three lists, since equality carries over from ways to errands
        // to clips.
        if (ways != errands || errands != clips)
            problems.push_back({file, "", "the errand hub's lists do not match: " + std::to_string(ways) + " ways, " +
                                              std::to_string(errands) + " errands, " + std::to_string(clips) +
                                              " announcements"});
        // An empty list is accepted here; one or two errands are reported.
        if (errands > 0 && errands < 3)
            problems.push_back({file, "", "the errand hub needs at least three errands, more than can wait at once"});
        for (const auto& errand : hub->m_miniGameTask) {
            // An empty entry has no type to look up, though it still counted towards the sizes
            // above.
            if (!errand) continue;
            const auto& games = hub->m_miniGameTaskControllers;
            // The type must match and the template be set in the same entry; a matching entry
            // without a template does not end the search.
            if (std::none_of(games.begin(), games.end(),
                             [&](const MiniGameTemplate& game) { return game.taskType == errand->GetTask() && game.m_template; }))
                problems.push_back({file, "", "the errand \"" + errand->GetName() + "\" has no mini-game template"});
        }
        for (const MiniGameWays& way : hub->m_patientPoints)
            if (way.waysPoints.empty()) problems.push_back({file, "", "an errand's way has no points"});
    }

    // A negative build index marks a scene name that the build does not list.
    for (auto* checkout : AllOf<DentistCabinetPatinets::DentistCabinetController>(roots))
        for (const DentistCabinetPatinets::ScenePhrasePair& pair : checkout->m_pairs)
            if (Engine::SceneManager::BuildIndexOf(pair.sceneName) < 0)
                problems.push_back({file, "", "the checkout's follow-up scene \"" + pair.sceneName + "\" is not in the build list"});
}

}  // namespace Velmora::Reception
