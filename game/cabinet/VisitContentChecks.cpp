/*
 * Finds visits whose caries steps are out of order and reports them as data errors. CheckVisits
 * gathers visits from the runners and setters below each root, and CariesChainProblem judges one
 * visit by the first position of each step.
 */
#include "game/cabinet/VisitContentChecks.h"

#include "engine/core/Entity.h"
#include "game/cabinet/DentistTasksController.h"

namespace Velmora::DentistCabinet {

std::string CariesChainProblem(const DentistTask& visit) {
    // The first place of each link of the chain, or -1.
    int at[3] = {-1, -1, -1};
    const DentistTaskType chain[3] = {DentistTaskType::Caries, DentistTaskType::SealingTool, DentistTaskType::UFLight};
    for (int i = 0; i < visit.taskCount(); ++i)
        for (int k = 0; k < 3; ++k)
            if (visit.GetTask(i).type == chain[k] && at[k] < 0) at[k] = i;
    // Past this line a sealing or light step implies that at[0] is valid, which the next two
    // comparisons rely on. Tasks SealingTool, Caries give at = {1, 0, -1} and fail at the next
    // line; Caries, UFLight passes, as sealing is optional.
    if ((at[1] >= 0 || at[2] >= 0) && at[0] < 0) return "sealing or UV light without Caries: nothing to paint";
    if (at[1] >= 0 && at[1] < at[0]) return "SealingTool comes before Caries";
    if (at[2] >= 0 && at[2] < at[0]) return "UFLight comes before Caries";
    if (at[1] >= 0 && at[2] >= 0 && at[2] < at[1]) return "UFLight comes before SealingTool";
    return {};
}

// Holders without a visit are skipped. A visit held by two components is reported once for each,
// so every holder can be found.
void CheckVisits(const std::string& file, const std::vector<Engine::Entity*>& roots, std::vector<Engine::DataError>& problems) {
    auto check = [&](const DentistTask* visit, const Engine::Entity& where) {
        if (!visit) return;
        const std::string problem = CariesChainProblem(*visit);
        if (!problem.empty())
            problems.push_back({file, {}, "visit '" + visit->GetName() + "' played by '" + where.GetName() + "': " + problem});
    };
    for (Engine::Entity* root : roots) {
        if (!root) continue;
        for (auto* runner : root->GetComponentsInChildren<DentistTasksController>(true))
            check(runner->m_defaultTask.Get(), runner->GetEntity());
        for (auto* setter : root->GetComponentsInChildren<DentistTaskSetter>(true)) check(setter->m_task.Get(), setter->GetEntity());
    }
}

}  // namespace Velmora::DentistCabinet
