#pragma once
// What the content checker asks of the score-bar games: enough points to fill the bar and
// bring the one more that ends the game.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora {

// Increases a bar of this step (percent of the full bar) takes from empty to its finish: the
// ones that fill it, plus one. -1 when it never fills.
int IncreasesToFinish(float stepPercent);

// Whether runs of increases (a count, each of a step in percent), one after another, take an
// empty bar to its finish.
struct ScoreRun {
    long long increases;
    float stepPercent;
};
bool RunsFinishTheBar(const std::vector<ScoreRun>& runs);

void CheckScoreGameScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems);

}  // namespace Velmora
