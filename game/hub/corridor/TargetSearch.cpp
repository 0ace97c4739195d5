/*
 * Picks up to three random passers-by as wanted patients, shows them on the panel and strikes them
 * off as they are examined. The controller owns the list and drives the panel through its static
 * instance, which the panel sets in Awake and which may be missing. News of an examination arrives
 * through Corridor::OnStartHearing, and only while the controller is enabled. When the list runs
 * empty the controller ends the run.
 */
#include "game/hub/corridor/TargetSearch.h"

#include <algorithm>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"
#include "game/hub/corridor/CorridorObstacles.h"

void TargetSearchController::Start() {
    Corridor* corridor = Corridor::Instance;
    std::vector<Engine::Ref<Obstacle>> pool;
    if (corridor) pool = corridor->ReserveObstacles();
    // Shuffles the pool in place, so that its first three entries are a random choice without
    // repeats. In a pool of four, step 0 swaps with any of 0 to 3 and step 2 with 2 or 3. Writing
    // i + 1 < size keeps an empty pool from wrapping below zero.
    for (size_t i = 0; i + 1 < pool.size(); ++i) std::swap(pool[i], pool[i + Engine::Random::Index(pool.size() - i)]);
    if (pool.size() < 3)
        Engine::Log::Error("TargetSearchController: the corridor holds " + std::to_string(pool.size()) +
                           " passers-by, fewer than the three wanted patients");
    // A smaller pool still gives a playable goal with fewer targets.
    for (size_t i = 0; i < pool.size() && i < 3; ++i) {
        list_targetObstacles.push_back(pool[i]);
        if (TargetSearchPanel* panel = TargetSearchPanel::instance) panel->SetAsTarget(pool[i].Get());
    }
    Engine::Tweens::DelayedCall(this, 2.0f, [this] { ShowPanel(); }, true);
}

void TargetSearchController::OnEnable() {
    Corridor::OnStartHearing.Add(DelAction::Bind(this, &TargetSearchController::Heard));
}

// The event is static and outlives this object, so the handler has to come off again, bound to the
// same object and method as in OnEnable.
void TargetSearchController::OnDisable() {
    Corridor::OnStartHearing.Remove(DelAction::Bind(this, &TargetSearchController::Heard));
    _tweenMove.Kill();
}

void TargetSearchController::ShowPanel() {
    // Stops an earlier slide first, so that two tweens never pull at the panel together.
    _tweenMove.Kill();
    if (Engine::Entity* panel = _searchpanel.Get()) _tweenMove = Engine::Tweens::MoveY(panel->GetTransform(), 4.0f, 1.0f);
}

// Runs for every passer-by examined and ignores those not wanted. Wanted A, B and C leave the list
// one by one, and only the third goes on to end the run.
void TargetSearchController::Heard(Obstacle* obstacle) {
    auto it = std::find_if(list_targetObstacles.begin(), list_targetObstacles.end(),
                           [obstacle](const Engine::Ref<Obstacle>& r) { return r.Get() == obstacle; });
    // Without the null test, an empty Ref in the list would match a null obstacle.
    if (obstacle == nullptr || it == list_targetObstacles.end()) return;
    OnHearingCorrectPlayer.Invoke(obstacle);
    // Once erased, the same patient examined again no longer counts. Listeners of the event above
    // still see it in Wanted().
    list_targetObstacles.erase(it);
    if (TargetSearchPanel* panel = TargetSearchPanel::instance) panel->SetTargetFound(obstacle);
    Vorn::AudioController::PlaySound("buttonConfirm", Vorn::StreamGroup::FX);
    if (!list_targetObstacles.empty()) return;
    if (Corridor* corridor = Corridor::Instance) corridor->Loose();
    OnAllObstaclesCompleted.Invoke();
}

void TargetSearchPanel::Awake() {
    instance = this;
    // Parks the panel at height 10; ShowPanel later brings it down to 4.
    GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    for (TargetSearchPanelItem* item : GetEntity().GetComponentsInChildren<TargetSearchPanelItem>()) {
        list_TargetSearchPanelItem.emplace_back(item);
        // Every item starts hidden, and SetAsTarget shows those that are wanted, so this has to
        // run before the controller's Start.
        item->GetEntity().SetActive(false);
    }
}

void TargetSearchPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Items are matched by the passer-by they point to. One without an item changes nothing on the
// panel, though it still counts as wanted.
void TargetSearchPanel::SetAsTarget(Obstacle* obstacle) {
    for (auto& item : list_TargetSearchPanelItem)
        if (item && item->targetSearchObstacle.Get() == obstacle) item->GetEntity().SetActive(true);
}

void TargetSearchPanel::SetTargetFound(Obstacle* obstacle) {
    for (auto& item : list_TargetSearchPanelItem)
        if (item && item->targetSearchObstacle.Get() == obstacle) item->SetItemFound();
}

void TargetSearchPanelItem::Awake() {
    // An item without this child simply never shows a tick.
    if (Engine::Entity* tick = GetEntity().FindChild("ImageOk")) {
        ImageOk = tick;
        tick->SetActive(false);
    }
}

void TargetSearchPanelItem::SetItemFound() {
    if (Engine::Entity* tick = ImageOk.Get()) tick->SetActive(true);
}

void TargetSearchObstacle::Awake() { obstacle = GetEntity().GetComponent<Obstacle>(); }
