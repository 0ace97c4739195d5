/*
 * Works out from the authored numbers whether each score-bar game can be finished, and adds a
 * problem where it cannot. CheckScoreGameScenes finds the laser spawners, brushing controllers and
 * product spawners and hands each to its own check. The laser and sorter checks compare a supply
 * with IncreasesToFinish; the brushing check, whose step changes midway, plays two runs through
 * RunsFinishTheBar. Both functions repeat the float additions one by one instead of dividing, so
 * that rounding counts as well.
 */
#include "game/minigames/scorebar/ScoreGamesContentCheck.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/EntityTemplate.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/minigames/lasersearch/LazerMicrobeSpawner.h"
#include "game/minigames/lasersearch/SearchMicrobe.h"
#include "game/minigames/scorebar/ScoreProduct.h"
#include "game/minigames/sorter/Products.h"
#include "framework/core/ObjectPooler.h"

namespace Velmora {

namespace {
// Bounds the search in IncreasesToFinish: a step that has not filled the bar after this many
// increases is treated as never filling it. A step of 0.0003 percent, for example, only gets to
// about 0.3 of the bar.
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
    // A total of zero or less is not compared. With a step of 25 the bar needs 5 kills, so a total
    // of 4 is reported and 5 passes.
    if (spawner.m_totalMicrobesToSpawn > 0 && spawner.m_totalMicrobesToSpawn < need)
        problems.push_back({file, "",
                            where + ": " + std::to_string(spawner.m_totalMicrobesToSpawn) + " microbes cannot end the game: its bar needs " +
                                std::to_string(need) + " kills (the ones that fill it and one more)"});
}
// Hits needed to bring `health` to zero, rounded up: health 10 at 3 a hit gives (10 + 3 - 1) / 3 =
// 4. Nothing left to remove takes 0 hits, and -1 means that hits of zero or less never get there.
long long Hits(int health, int hitValue) {
    if (health <= 0) return 0;
    if (hitValue <= 0) return -1;
    return (health + hitValue - 1) / hitValue;
}

// Every area must be cleanable by its pieces (else the spray never comes), and the brush's
// hits at the bar's own step and then the spray's at 0.24 % must finish the bar.
void CheckBrushing(const std::string& file, const BadPartsController& controller, const std::vector<Engine::Entity*>& roots,
                   std::vector<Engine::DataError>& problems) {
    const ScoreProduct* score = controller._score.Get();
    if (score == nullptr) {
        problems.push_back({file, "", "the brushing game's switch has no score bar"});
        return;
    }
    long long brushHits = 0, sprayHits = 0;
    for (const auto& ref : controller._badPartList) {
        const BadPart* area = ref.Get();
        if (area == nullptr) continue;
        // Pieces are looked for under all roots, since a piece names its area by reference and
        // need not sit below it. A piece that can never be cleaned (-1) adds 0 rather than
        // lowering the sum.
        long long pieceHits = 0;
        for (Engine::Entity* root : roots)
            for (CleaningBadPart* piece : root->GetComponentsInChildren<CleaningBadPart>(true))
                if (piece->_badPart.Get() == area && piece->_type == TypeBadPart::Garbage)
                    pieceHits += std::max(0LL, Hits(piece->_health, piece->_hitValue));
        // An area of 10 at 4 a hit needs 3 hits; two pieces of 2 hits each give 4, which is
        // enough. Only the 3 needed hits go into the brush run, not the surplus, and a failing
        // area adds none.
        const long long needed = Hits(area->garbageHp, area->_hitValue);
        if (needed < 0 || pieceHits < needed) {
            problems.push_back({file, "", "the area '" + area->GetEntity().GetName() + "' needs " + std::to_string(needed) +
                                              " hits, but its pieces give " + std::to_string(pieceHits)});
            continue;
        }
        brushHits += needed;
    }
    for (Engine::Entity* root : roots)
        for (MiniBadPart* piece : root->GetComponentsInChildren<MiniBadPart>(true))
            if (piece->_type == TypeBadPart::MiniGarbage && piece->_score.Get() == score)
                sprayHits += std::max(0LL, Hits(piece->health, piece->_hitValue));
    // The order matters: the spray run starts from the progress the brush run has left.
    if (!RunsFinishTheBar({{brushHits, score->numIncreaseScore}, {sprayHits, BadPartsController::kSprayStep}}))
        problems.push_back({file, "", std::to_string(brushHits) + " brush hits and " + std::to_string(sprayHits) +
                                          " spray hits cannot fill the bar and bring one more"});
}
// The spawner's pools exist; a panel wants no more products than its database has; a game
// that ends on its bar throws enough of the stock it counts to fill the bar and one more.
void CheckSorter(const std::string& file, const ProductSpawner& spawner, const std::vector<Engine::Entity*>& roots,
                 std::vector<Engine::DataError>& problems) {
    const ObjectPooler* pooler = nullptr;
    // With several poolers in the scene, the last one found is the one checked.
    for (Engine::Entity* root : roots)
        for (ObjectPooler* found : root->GetComponentsInChildren<ObjectPooler>(true)) pooler = found;
    if (pooler == nullptr) {
        problems.push_back({file, "", "the product spawner has no object pooler in its scene"});
        return;
    }
    auto poolOf = [pooler](const std::string& tag) -> const ObjectPooler::Pool* {
        for (const auto& pool : pooler->pools)
            if (pool.tag == tag) return &pool;
        return nullptr;
    };
    // The spawner's own tag may equal one of the fixed ones; if that pool is missing, it is then
    // reported twice.
    for (const std::string tag : {std::string(ProductTag::kGood), std::string(ProductTag::kBad), std::string("fan"),
                                  std::string("microbefan"), spawner.m_tag}) {
        const ObjectPooler::Pool* pool = poolOf(tag);
        if (pool == nullptr || pool->prefab == nullptr)
            problems.push_back({file, "", "the product spawner throws from the pool \"" + tag + "\", which the scene lacks"});
    }
    if (const NewScorePanel* panel = spawner._newScore.Get()) {
        const ProductDatabase* products = panel->_products.Get();
        // A missing database counts as empty, so a panel with any target product is reported.
        const size_t count = products ? products->productsDatas.size() : 0;
        if (panel->targetProductList.size() > count)
            problems.push_back({file, "", "the target panel wants " + std::to_string(panel->targetProductList.size()) +
                                              " products, but its database holds " + std::to_string(count)});
    }
    if (const ScoreProduct* score = spawner.m_score.Get()) {
        const ObjectPooler::Pool* stock = poolOf(spawner.m_tag);
        const int need = IncreasesToFinish(score->numIncreaseScore);
        // Counts the throws made until the stock is one below the low mark: a pool of 20 with a
        // low mark of 5 would give 20 - 4 = 16. A missing pool throws 0 and is therefore reported
        // here too.
        const int thrown = stock ? stock->size - (ProductSpawner::kLowStock - 1) : 0;
        if (need < 0 || thrown < need)
            problems.push_back({file, "", "the pool \"" + spawner.m_tag + "\" throws " + std::to_string(thrown) +
                                              " before its stock runs low, but the bar needs " + std::to_string(need)});
    }
}
}  // namespace

// True only when an increase arrives at a bar that is already full. Four increases of 25 percent
// fill the bar but return false; one more, in the same run or a later one, returns true.
bool RunsFinishTheBar(const std::vector<ScoreRun>& runs) {
    float progress = 0.0f;
    for (const ScoreRun& run : runs) {
        for (long long n = 0; n < run.increases; ++n) {
            if (progress == 1.0f) return true;
            progress = std::min(1.0f, progress + run.stepPercent / 100.0f);
        }
    }
    return false;
}

int IncreasesToFinish(float stepPercent) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!(stepPercent > 0.0f)) return -1;
    float progress = 0.0f;
    for (int n = 1; n <= kMostIncreases; ++n) {
        progress = std::min(1.0f, progress + stepPercent / 100.0f);
        // The clamp above makes the exact comparison reachable even when the steps overshoot. A
        // step of 30 goes 0.3, 0.6, 0.9, 1.0, so n is 4 and the result is 5.
        if (progress == 1.0f) return n + 1;
    }
    return -1;
}

void CheckScoreGameScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems) {
    // The brushing and sorter checks get the whole root list as well, because the pieces and the
    // pooler may sit under a different root from the component being checked.
    for (Engine::Entity* root : roots)
    {
        for (LazerMicrobeSpawner* spawner : root->GetComponentsInChildren<LazerMicrobeSpawner>(true))
            CheckLaserSpawner(file, *spawner, problems);
        for (BadPartsController* controller : root->GetComponentsInChildren<BadPartsController>(true))
            CheckBrushing(file, *controller, roots, problems);
        for (ProductSpawner* spawner : root->GetComponentsInChildren<ProductSpawner>(true)) CheckSorter(file, *spawner, roots, problems);
    }
}

}  // namespace Velmora
