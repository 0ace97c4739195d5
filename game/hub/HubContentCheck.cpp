#include "game/hub/HubContentCheck.h"

#include "engine/core/SceneManager.h"
#include "game/hub/CutScenes.h"
#include "game/hub/Map.h"

namespace Velmora::Hub {

namespace {

void CheckScene(const std::string& file, const std::string& what, const std::string& scene,
                std::vector<Engine::DataError>& problems) {
    if (scene.empty())
        problems.push_back({file, "", what + " opens no scene"});
    else if (!Engine::SceneManager::CanLoad(scene))
        problems.push_back({file, "", what + " opens \"" + scene + "\", which is not in the build"});
}

}  // namespace

void CheckHubScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                    std::vector<Engine::DataError>& problems) {
    for (Engine::Entity* root : roots) {
        for (Map* map : root->GetComponentsInChildren<Map>(true)) {
            if (map->_levels.size() < static_cast<size_t>(Map::kMinimumLevels))
                problems.push_back({file, map->GetEntity().GetName(),
                                    "the map has " + std::to_string(map->_levels.size()) + " level records; it needs at least " +
                                        std::to_string(Map::kMinimumLevels)});
            if (map->_levels.size() != map->_mapLevels.size())
                problems.push_back({file, map->GetEntity().GetName(),
                                    "the map has " + std::to_string(map->_levels.size()) + " level records but " +
                                        std::to_string(map->_mapLevels.size()) + " level buttons"});
            for (size_t i = 0; i < map->_levels.size(); ++i)
                if (!map->_levels[i]) problems.push_back({file, map->GetEntity().GetName(), "level record " + std::to_string(i + 1) + " is missing"});
            for (size_t i = 0; i < map->_mapLevels.size(); ++i)
                if (!map->_mapLevels[i]) problems.push_back({file, map->GetEntity().GetName(), "level button " + std::to_string(i + 1) + " is missing"});
        }
        for (SelectSceneMap* level : root->GetComponentsInChildren<SelectSceneMap>(true))
            CheckScene(file, "map level " + level->GetEntity().GetName(), level->sceneName, problems);
        for (StartMapCutScene* intro : root->GetComponentsInChildren<StartMapCutScene>(true))
            CheckScene(file, "the map's intro", intro->m_nextScene, problems);
    }
}

}  // namespace Velmora::Hub
