#include "game/minigames/scorebar/ScoreGamesContentCheck.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "game/minigames/lasersearch/LazerMicrobeSpawner.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/scorebar/ScoreProduct.h"

namespace Velmora {

namespace {
constexpr int kMostIncreases = 100000;

void CheckLaserSpawner(const std::string& file, const LazerMicrobeSpawner& spawner, std::vector<Engine::DataError>& problems) {
    const std::string where = spawner.GetEntity().GetName();
    for (const auto& source : spawner.m_lazerMicrobeTemplates)
        if (source.Get() == nullptr || !source->HasComponent<SearchMicrobe>(true))
            problems.push_back({file, "", where + ": a laser microbe template holds no SearchMicrobe"});
    const ScoreProduct* score = spawner.m_score.Get();
    if (score == nullptr) {
        problems.push_back({file, "", where + ": the laser spawner has no score bar, so the game never ends"});
        return;
    }
    const int need = IncreasesToFinish(score->numIncreaseScore);
    if (need < 0) {
        problems.push_back({file, "", where + ": the score step " + std::to_string(score->numIncreaseScore) + " never fills the bar"});
        return;
    }
    if (spawner.m_totalMicrobesToSpawn > 0 && spawner.m_totalMicrobesToSpawn < need)
        problems.push_back({file, "",
                            where + ": " + std::to_string(spawner.m_totalMicrobesToSpawn) + " microbes cannot end the game: its bar needs " +
                                std::to_string(need) + " kills (the ones that fill it and one more)"});
}
}  // namespace

int IncreasesToFinish(float stepPercent) {
    if (!(stepPercent > 0.0f)) return -1;
    float progress = 0.0f;
    for (int n = 1; n <= kMostIncreases; ++n) {
        progress = std::min(1.0f, progress + stepPercent / 100.0f);
        if (progress == 1.0f) return n + 1;
    }
    return -1;
}

void CheckScoreGameScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems) {
    for (Engine::Entity* root : roots)
        for (LazerMicrobeSpawner* spawner : root->GetComponentsInChildren<LazerMicrobeSpawner>(true))
            CheckLaserSpawner(file, *spawner, problems);
}

}  // namespace Velmora
