/*
 * Declares the controller that keeps the wanted list, the panel with its items, and a component
 * that ties a sprite to a passer-by. Each item refers to one passer-by, and that reference is how
 * the panel finds the item to show or tick.
 */
#pragma once
// The corridor's optional goal: three of its passers-by are wanted patients shown on a panel
// that slides down; each one examined gets a tick, and the last one ends the run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/hub/corridor/Corridor.h"

// Named ahead because the panel's list refers to it before its definition.
class TargetSearchPanelItem;

class TargetSearchController : public Engine::Behaviour {
public:
    // Invoked for each wanted patient examined, before it leaves the list.
    static inline Engine::Event<Obstacle*> OnHearingCorrectPlayer;
    // Invoked once the list is empty, after the corridor has been told to end the run.
    static inline Engine::Event<> OnAllObstaclesCompleted;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPanel();
    // Those still to be found, so it shrinks during the run; it is empty until Start has chosen.
    const std::vector<Engine::Ref<Obstacle>>& Wanted() const { return list_targetObstacles; }

    Engine::Ref<Engine::Entity> _searchpanel;

private:
    void Heard(Obstacle* obstacle);
    std::vector<Engine::Ref<Obstacle>> list_targetObstacles;
    // Kept so that a new slide or disabling the controller can stop the running one.
    Engine::Tween _tweenMove;
};

class TargetSearchPanel : public Engine::Behaviour {
public:
    // Null before the panel's Awake and after its destruction, so callers must test it.
    static inline TargetSearchPanel* instance = nullptr;
    void Awake() override;
    void OnDestroy() override;
    void SetAsTarget(Obstacle* obstacle);
    void SetTargetFound(Obstacle* obstacle);
    std::vector<Engine::Ref<TargetSearchPanelItem>> list_TargetSearchPanelItem;
};

class TargetSearchPanelItem : public Engine::Behaviour {
public:
    void Awake() override;
    void SetItemFound();
    // Set in the content; an item is shown only if this passer-by is chosen.
    Engine::Ref<Obstacle> targetSearchObstacle;
    Engine::Ref<Engine::Entity> ImageOk;
};

class TargetSearchObstacle : public Engine::Behaviour {
public:
    void Awake() override;
    Engine::Ref<Obstacle> obstacle;
    Engine::Ref<Engine::SpriteRenderer> sprite;
};
