/*
 * Splits idle help into a component that decides when to help and one that shows it, joined by the
 * NeedHelp event, so neither needs the other's drawing or timing details. The first owns the
 * target list and the timer; the second owns the current finger tutorial and replaces it at each
 * request.
 */
#pragma once
// Idle help: a scene component counts scaled seconds without input over its help list and asks
// for help; WhereToTap answers with a tap or wipe tutorial over those objects, hidden again at
// the child's next touch.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "framework/core/SafeEvent.h"
#include "game/scripting/FingerTutorial.h"

// A new value also needs a case in CreateTip, which throws for values it does not know.
enum class WhereToTapType { Tap = 0, Wipe = 1 };

class BaseSceneTutorial : public Engine::Behaviour {
public:
    using Targets = std::vector<Engine::Ref<Engine::Transform>>;

    Vorn::SafeEvent<void(const Targets&, bool, float, WhereToTapType)> NeedHelp;
    // Off by default: while false, HelpOnIdle keeps `idleTime` at zero.
    bool isAllowHelp = false;
    float idleTime = 0.0f;
    float timeToShowHelp = 5.0f;
    bool showOnce = false;
    float scaleMult = 1.0f;
    WhereToTapType tapType = WhereToTapType::Tap;

    void AskForHelp(const Targets& transforms, bool once, float scale, WhereToTapType type);
    void AddObjectsToHelp(const std::vector<Engine::Entity*>& objects, bool clearList);
    void AddObjectsToHelp(Engine::Entity* object, bool clearList);
    void AddObjectsToHelp(const std::vector<Engine::Transform*>& transforms, bool clearList);
    void AddObjectsToHelp(Engine::Transform* transform, bool clearList);
    void RemoveObjectFromHelp(const std::vector<Engine::Entity*>& objects);
    void RemoveObjectFromHelp(Engine::Entity* object);
    void RemoveObjectFromHelp(const std::vector<Engine::Transform*>& transforms);
    void RemoveObjectFromHelp(Engine::Transform* transform);
    // Called from Update; an override replaces the timer as well as the request.
    virtual void HelpOnIdle();
    void CreateListIfEmpty();
    // Null until the first add or CreateListIfEmpty call; the component keeps ownership.
    const Targets* helpList() const { return transformsToHelp.get(); }

    void Awake() override;
    void Update() override { HelpOnIdle(); }

private:
    std::unique_ptr<Targets> transformsToHelp;
};

class WhereToTap : public Engine::Behaviour {
public:
    Engine::Ref<BaseSceneTutorial> sceneController;

    BaseSceneTutorial* GetSceneController();
    // Null before the first hint. A hidden finger is still returned, since Check does not release
    // it.
    Vorn_Tutorials::FingerTutorial* Finger() const { return finger.get(); }
    void SceneController_NeedHelp(const BaseSceneTutorial::Targets& transforms, bool showOnce, float scaleMult,
                                  WhereToTapType type);
    // std::invalid_argument for a type other than Tap or Wipe.
    static std::shared_ptr<Vorn_Tutorials::TutorialPrimitiveBase> CreateTip(WhereToTapType type, const Engine::Transform& transform);
    void Check();

    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Vorn_Tutorials::FingerTutorial> finger;
};
