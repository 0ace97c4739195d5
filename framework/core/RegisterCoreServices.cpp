/*
 * Registers the framework's timing agents, pause buttons, pools and small components with the type
 * registry, and queues its start-up hooks. Types and bases are tied together by string name, so a
 * component here can name a base that is registered elsewhere. One hook belongs to the phase
 * before the scene load and three to the phase after it. The two pool classes add their own
 * entries through static functions.
 */
#include "framework/core/RegisterCoreServices.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/Constants.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KeyListener.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/ObjectPooler.h"
#include "framework/core/PauseButtons.h"
#include "framework/core/PauseManager.h"
#include "framework/core/PoolManager.h"
#include "framework/core/TweenInit.h"
#include "framework/core/UtilityComponents.h"
#include "framework/core/VornSettings.h"

namespace Vorn {

void RegisterCoreServices(Engine::TypeRegistry& registry) {
    // The names and numbers are written out by hand, so a change to Vars has to be repeated here.
    registry.Enum<Vars>("Vars", {{"Scores", 0}, {"HighScore", 1}, {"Animal", 2}, {"Cabitet", 3}, {"Deseases", 4},
                                 {"BracketsType", 5}, {"CariedPatientsCount", 6}, {"Patient", 7}, {"Brackets", 8}});

    // Agents made by code on the service container; named so that data and tools know them.
    registry.Component<CoroutineHandler>("CoroutineHandler").Base("Behaviour");
    registry.Component<CoroutineHandler::ForThisScene>("CoroutineHandler.ForThisScene").Base("Behaviour");
    registry.Component<NextFrameCall>("NextFrameCall").Base("Behaviour");
    registry.Component<ApplicationEventAgent>("ApplicationEventAgent").Base("Behaviour");
    registry.Component<KeyListener>("KeyListener").Base("Behaviour");

    // ButtonClickHandler, the base of both pause buttons, is registered in RegisterPanelTypes and
    // not in this function.
    registry.Component<PauseButton>("PauseButton").Base("ButtonClickHandler").Field("pause", &PauseButton::pause, false);
    registry.Component<PauseToggleButton>("PauseToggleButton").Base("ButtonClickHandler");
    // The record is read before the first scene, so that the switch it carries for the
    // after-load hooks below holds when they run (and this start's content is the one read).
    registry.StartupHook(Engine::StartupPhase::BeforeSceneLoad, "VornSettings.Load", &VornSettings::Reload);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "PauseManager.StaticAwake", &PauseManager::StaticAwake);
    // Two different functions share the name TweenInit::InitDefault; the qualified strings keep
    // their hooks apart.
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "Vorn.Initialize.TweenInit.InitDefault",
                         &Initialize::TweenInit::InitDefault);
    registry.StartupHook(Engine::StartupPhase::AfterSceneLoad, "Vorn.TweenInit.InitDefault", &TweenInit::InitDefault);

    // The delay is registered as 3 seconds, and OnStart is entered by name along with it.
    registry.Component<Utility::DestroyWithDelay>("DestroyWithDelay")
        .Base("Behaviour")
        .Field("seconds", &Utility::DestroyWithDelay::seconds, 3.0f)
        .Method("OnStart", &Utility::DestroyWithDelay::OnStart);
    registry.Component<Utility::ObsoletedPrefabComponent>("ObsoletedPrefabComponent")
        .Base("Behaviour")
        .Field("comment", &Utility::ObsoletedPrefabComponent::comment);

    PoolManager::Register(registry);
    ObjectPooler::Register(registry);
}

}  // namespace Vorn
