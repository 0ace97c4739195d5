/*
 * Walks the entities under the given roots and appends one entry to the problem list for each
 * broken rule, without stopping at the first. Map records, level targets, patient clouds, task
 * counters and the intro are checked in turn for each root. The task counter is the exception to
 * working root by root: it gathers the clouds of all roots, since a chain of patients may cross
 * them. Nothing in the scene is changed.
 */
#include "game/hub/HubContentCheck.h"

#include <set>

#include "engine/core/SceneManager.h"
#include "game/hub/CutScenes.h"
#include "game/hub/Map.h"
#include "game/hub/WaitingRoom.h"

namespace Velmora::Hub {

namespace {

// An empty name is tested first so that it gets its own message instead of being reported as a
// scene outside the build. The entity field stays empty, and the caller's description says who
// opens the scene.
void CheckScene(const std::string& file, const std::string& what, const std::string& scene,
                std::vector<Engine::DataError>& problems) {
    if (scene.empty())
        problems.push_back({file, "", what + " opens no scene"});
    else if (!Engine::SceneManager::CanLoad(scene))
        problems.push_back({file, "", what + " opens \"" + scene + "\", which is not in the build"});
}

std::vector<SettingsPatient*> AllClouds(const std::vector<Engine::Entity*>& roots) {
    std::vector<SettingsPatient*> clouds;
    for (Engine::Entity* root : roots)
        for (SettingsPatient* cloud : root->GetComponentsInChildren<SettingsPatient>(true)) clouds.push_back(cloud);
    return clouds;
}

}  // namespace

// Problems are added to what the list already holds. The roots must not be null, as each one is
// dereferenced.
void CheckHubScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                    std::vector<Engine::DataError>& problems) {
    for (Engine::Entity* root : roots) {
        for (Map* map : root->GetComponentsInChildren<Map>(true)) {
            if (map->_levels.size() < static_cast<size_t>(Map::kMinimumLevels))
                problems.push_back({file, map->GetEntity().GetName(),
                                    "the map has " + std::to_string(map->_levels.size()) + " level records; it needs at least " +
                                        std::to_string(Map::kMinimumLevels)});
            // Independent of the minimum above: 12 records with 11 buttons pass that test and are
            // reported here.
            if (map->_levels.size() != map->_mapLevels.size())
                problems.push_back({file, map->GetEntity().GetName(),
                                    "the map has " + std::to_string(map->_levels.size()) + " level records but " +
                                        std::to_string(map->_mapLevels.size()) + " level buttons"});
            // Messages count from one, so an empty entry at index 0 is called level record 1.
            for (size_t i = 0; i < map->_levels.size(); ++i)
                if (!map->_levels[i]) problems.push_back({file, map->GetEntity().GetName(), "level record " + std::to_string(i + 1) + " is missing"});
            for (size_t i = 0; i < map->_mapLevels.size(); ++i)
                if (!map->_mapLevels[i]) problems.push_back({file, map->GetEntity().GetName(), "level button " + std::to_string(i + 1) + " is missing"});
        }
        for (SelectSceneMap* level : root->GetComponentsInChildren<SelectSceneMap>(true))
            CheckScene(file, "map level " + level->GetEntity().GetName(), level->sceneName, problems);
        for (SettingsPatient* cloud : root->GetComponentsInChildren<SettingsPatient>(true))
            if (cloud->_listTaskCloud.size() > 3)
                problems.push_back({file, cloud->GetEntity().GetName(),
                                    "the cloud has " + std::to_string(cloud->_listTaskCloud.size()) +
                                        " task pictures; only places 0 to 2 have a scene"});
        for (TaskPanelCounter* counter : root->GetComponentsInChildren<TaskPanelCounter>(true)) {
            // The chain of patients starts at the one no other patient calls in.
            const std::vector<SettingsPatient*> clouds = AllClouds(roots);
            // Holds the entities that some patient calls in next; a cloud whose entity is not
            // among them can start the chain.
            std::set<const Engine::Entity*> called;
            for (SettingsPatient* cloud : clouds)
                if (cloud->_nextPatient) called.insert(cloud->_nextPatient.Get());
            int chained = 0;
            for (SettingsPatient* cloud : clouds) {
                if (called.count(&cloud->GetEntity())) continue;
                // The bound ends the walk even if the links form a loop: with countTask 3 it stops
                // once chained reaches 4.
                for (Engine::Entity* next = &cloud->GetEntity(); next && chained <= counter->countTask;) {
                    ++chained;
                    SettingsPatient* settings = next->GetComponentInChildren<SettingsPatient>(true);
                    next = settings ? settings->_nextPatient.Get() : nullptr;
                }
                // Just the first cloud that nobody calls in is followed, so further separate
                // chains don't add to the count.
                break;
            }
            // With countTask 3, a chain A to B to C gives 3 and passes, while A to B gives 2 and
            // is reported. If every cloud is called in by another, no start is found and chained
            // stays 0.
            if (chained < counter->countTask)
                problems.push_back({file, counter->GetEntity().GetName(),
                                    "the task counter counts " + std::to_string(counter->countTask) + " tasks but only " +
                                        std::to_string(chained) + " patients come in"});
        }
        for (StartMapCutScene* intro : root->GetComponentsInChildren<StartMapCutScene>(true))
            CheckScene(file, "the map's intro", intro->m_nextScene, problems);
    }
}

}  // namespace Velmora::Hub
