/*
 * Reports pop-object scenes whose pools could not serve the game, adding an entry to `problems`
 * for each failed condition. It first looks for a MicroGamesController under the roots, then
 * gathers the pool managers and examines the template and size of each of their pools.
 */
#include "game/minigames/popobjects/PopObjectsContentCheck.h"

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "framework/core/PoolManager.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/minigames/popobjects/MicroGamesController.h"

namespace Velmora {

void CheckPopObjectScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems) {
    bool hasGame = false;
    std::vector<PoolManager*> managers;
    for (Engine::Entity* root : roots) {
        if (!root->GetComponentsInChildren<MicroGamesController>(true).empty()) hasGame = true;
        for (PoolManager* manager : root->GetComponentsInChildren<PoolManager>(true)) managers.push_back(manager);
    }
    // Pools in a scene without this game may hold anything, so they are not checked.
    if (!hasGame) return;
    size_t pools = 0;
    for (PoolManager* manager : managers) {
        for (const Pool& pool : manager->pools) {
            ++pools;
            const Engine::EntityTemplate* object = pool.objectToPool.Get();
            if (object == nullptr || !object->HasComponent<MicroGameItem>(true))
                problems.push_back({file, "", "pop-object pool \"" + pool.name + "\" holds no pop objects"});
            // A fixed pool of 30 is reported, since the game makes 31 releases; a growing pool
            // passes at any size.
            if (!pool.willGrow && pool.poolSize < MicroGamesController::kReleases)
                problems.push_back({file, "", "pop-object pool \"" + pool.name + "\" neither grows nor holds " +
                                                  std::to_string(MicroGamesController::kReleases) + " objects"});
        }
    }
    if (pools == 0) problems.push_back({file, "", "the pop-object game has no pool to release objects from"});
}

}  // namespace Velmora
