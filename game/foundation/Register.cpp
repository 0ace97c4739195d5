#include "game/foundation/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/Bootstrapper.h"
#include "game/foundation/GameStateManager.h"
#include "game/foundation/SetBufferedScene.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/foundation/TaskController.h"
#include "game/foundation/Toucher.h"
#include "game/foundation/TouchesCache.h"
#include "game/foundation/TransformParams.h"
#include "game/foundation/TweenParams.h"
#include "game/foundation/UpdateCaller.h"

namespace Velmora {

namespace {

void RegisterTweenEnums(Engine::TypeRegistry& registry) {
    using Engine::Ease;
    registry.Enum<Ease>(
        "Ease", {{"Unset", 0},          {"Linear", 1},        {"InSine", 2},       {"OutSine", 3},
                 {"InOutSine", 4},      {"InQuad", 5},        {"OutQuad", 6},      {"InOutQuad", 7},
                 {"InCubic", 8},        {"OutCubic", 9},      {"InOutCubic", 10},  {"InQuart", 11},
                 {"OutQuart", 12},      {"InOutQuart", 13},   {"InQuint", 14},     {"OutQuint", 15},
                 {"InOutQuint", 16},    {"InExpo", 17},       {"OutExpo", 18},     {"InOutExpo", 19},
                 {"InCirc", 20},        {"OutCirc", 21},      {"InOutCirc", 22},   {"InElastic", 23},
                 {"OutElastic", 24},    {"InOutElastic", 25}, {"InBack", 26},      {"OutBack", 27},
                 {"InOutBack", 28},     {"InBounce", 29},     {"OutBounce", 30},   {"InOutBounce", 31}});
    registry.Enum<Engine::LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
}

void RegisterLoopAndScene(Engine::TypeRegistry& registry) {
    registry.Enum<GameState>("GameState", {{"Gameplay", 0}, {"Paused", 1}});
    registry.Component<UpdateCaller>("UpdateCaller").Base("Behaviour");
    registry.Component<GameStateManager>("GameStateManager").Base("Behaviour");
    registry.Component<TouchesCache>("TouchesCache").Base("Behaviour");
    registry.Component<Toucher>("Toucher")
        .Base("Behaviour")
        .Field("m_camera", &Toucher::m_camera)
        .Field("m_colors", &Toucher::m_colors);

    registry.Type<BaseSceneController>("BaseSceneController")
        .Base("Behaviour")
        .Field("m_nextScene", &BaseSceneController::m_nextScene)
        .Field("m_transitionDelay", &BaseSceneController::m_transitionDelay, 1.0f)
        .Field("m_gameplayStarted", &BaseSceneController::m_gameplayStarted)
        .Field("m_gameplayFinished", &BaseSceneController::m_gameplayFinished)
        .Method("StartScene", &BaseSceneController::StartScene)
        .Method("FinishScene", &BaseSceneController::FinishScene)
        .Method("LoadNextScene", &BaseSceneController::LoadNextScene);
    registry.Enum<TaskState>("TaskState", {{"Idle", 0}, {"Active", 1}, {"Completed", 2}});
    registry.Type<TaskController>("TaskController")
        .Base("Behaviour")
        .Field("m_started", &TaskController::m_started)
        .Field("m_completed", &TaskController::m_completed)
        .Method("StartTask", &TaskController::StartTask)
        .Method("FinishTask", &TaskController::FinishTask);
    registry.Component<SetBufferedScene>("SetBufferedScene")
        .Base("Behaviour")
        .Field("m_sceneName", &SetBufferedScene::m_sceneName)
        .Field("m_override", &SetBufferedScene::m_override, true)
        .Method("Execute", &SetBufferedScene::Execute);

    registry.StartupHook(Engine::StartupPhase::BeforeSceneLoad, "Velmora.Bootstrapper.Execute", &Bootstrapper::Execute);
}

void RegisterRecords(Engine::TypeRegistry& registry) {
    registry.FlagEnum<TransformOverrides>("TransformOverrides", {{"Position", 1}, {"Rotation", 2}, {"Scale", 4}});
    registry.Record<TransformParams>("TransformParams")
        .Field("overrides", &TransformParams::overrides)
        .Field("position", &TransformParams::position)
        .Field("rotation", &TransformParams::rotation)
        .Field("scale", &TransformParams::scale);
    registry.Record<TweenParams>("TweenParams")
        .Field("delay", &TweenParams::delay)
        .Field("ease", &TweenParams::ease)
        .Field("independentUpdate", &TweenParams::independentUpdate)
        .Field("loops", &TweenParams::loops)
        .Field("loopType", &TweenParams::loopType)
        .Field("recyclable", &TweenParams::recyclable);
    registry.Record<SortingOrderParams>("SortingOrderParams")
        .Field("layer", &SortingOrderParams::layer)
        .Field("order", &SortingOrderParams::order);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterTweenEnums(registry);
    RegisterRecords(registry);
    RegisterLoopAndScene(registry);
}

}  // namespace Velmora
