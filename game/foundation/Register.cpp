/*
 * Tells the engine's type registry about the foundation's types by name: enum values, plain
 * records, and components with their data fields and callable methods. Register is the entry
 * point; it runs one helper per group and then hands on to RegisterPresentation for the rest. The
 * helpers share no state but the registry passed to them. The quoted strings are the names that
 * data is matched against, so they have to stay as they are even when a C++ member is renamed.
 */
#include "game/foundation/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/DragableObject.h"
#include "game/foundation/DraggableBy2DLineItem.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/DraggableItemSounds.h"
#include "game/foundation/InputRelays.h"
#include "game/foundation/Movers.h"
#include "game/foundation/ReceivableItem.h"
#include "game/foundation/ReceiveZone2D.h"
#include "game/foundation/RegisterPresentation.h"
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
    // After Unset and Linear the curves come in threes, In, Out and InOut, so a family starts at 2
    // + 3k: Sine (k = 0) at 2, Quad at 5, Cubic at 8, Bounce (k = 9) at 29. Add a new curve after
    // 31; inserting one earlier would shift the numbers of those behind it.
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
    // Registered with no fields or methods: data can name this component but has nothing to set on
    // it here. The same holds for the next two.
    registry.Component<UpdateCaller>("UpdateCaller").Base("Behaviour");
    registry.Component<GameStateManager>("GameStateManager").Base("Behaviour");
    registry.Component<TouchesCache>("TouchesCache").Base("Behaviour");
    registry.Component<Toucher>("Toucher")
        .Base("Behaviour")
        .Field("m_camera", &Toucher::m_camera)
        .Field("m_colors", &Toucher::m_colors);

    // This class and TaskController go through Type instead of Component, so take care when
    // copying a neighbouring entry. The methods listed are the ones that can be bound by name.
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

    // Passes the function itself without calling it. Execute belongs to the phase before a scene
    // loads, so registration has to be finished before that phase begins.
    registry.StartupHook(Engine::StartupPhase::BeforeSceneLoad, "Velmora.Bootstrapper.Execute", &Bootstrapper::Execute);
}

void RegisterRecords(Engine::TypeRegistry& registry) {
    // The flags are powers of two so that they combine without overlap: position and scale
    // together are 1 + 4 = 5, which leaves rotation out. A further flag would take 8.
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

void RegisterDragging(Engine::TypeRegistry& registry) {
    registry.Component<DraggableItem2D>("DraggableItem2D")
        .Base("Behaviour")
        .Field("m_smoothing", &DraggableItem2D::m_smoothing, 0.5f)
        .Field("m_returnBackWhenReleased", &DraggableItem2D::m_returnBackWhenReleased, false)
        .Field("m_allowMovementAfterRelease", &DraggableItem2D::m_allowMovementAfterRelease, true)
        .Field("m_whenPickedParams", &DraggableItem2D::m_whenPickedParams)
        .Field("m_clickedEvent", &DraggableItem2D::m_clickedEvent)
        .Field("m_pickedEvent", &DraggableItem2D::m_pickedEvent)
        .Field("m_draggedEvent", &DraggableItem2D::m_draggedEvent)
        .Field("m_releasedEvent", &DraggableItem2D::m_releasedEvent)
        .Method("ForceRelease", &DraggableItem2D::ForceRelease)
        .Method("ForceReleaseWithMove", &DraggableItem2D::ForceReleaseWithMove)
        .Method("CollectDefaults", &DraggableItem2D::CollectDefaults);
    // Lists just what this class adds; the drag settings and events come through Base, whose
    // string has to equal the name registered above. m_angle is a Property: it goes through a
    // getter and a setter in degrees instead of a member pointer.
    registry.Component<DraggableBy2DLineItem>("DraggableBy2DLineItem")
        .Base("DraggableItem2D")
        .Field("m_positiveOffset", &DraggableBy2DLineItem::m_positiveOffset, 0.0f)
        .Field("m_negativeOffset", &DraggableBy2DLineItem::m_negativeOffset, 1.0f)
        .Property("m_angle", &DraggableBy2DLineItem::angleInDegrees, &DraggableBy2DLineItem::setAngleInDegrees)
        .Field("m_space", &DraggableBy2DLineItem::m_space);

    using ClipSlot = std::shared_ptr<Engine::AudioClipAsset> DraggableItemSounds::*;
    // Builds the read and write functions for one clip slot. The slot is a pointer to member, so
    // c.*slot picks the field at call time: given m_pickedClip, it reads and writes
    // c.m_pickedClip. Both inner functions capture it by value, because they are handed to the
    // registry and a reference to this parameter would dangle once the call returns.
    auto clip = [](ClipSlot slot) {
        return std::pair{[slot](DraggableItemSounds& c, const Engine::Json& json, Engine::ReadContext& context) {
                             return Engine::ReadAssetField(c.*slot, json, context, "sound");
                         },
                         [slot](const DraggableItemSounds& c, Engine::WriteContext&) { return Engine::WriteAssetField(c.*slot); }};
    };
    // Keep each pair with the key of its own slot in the entry below. The three readers have the
    // same type, so a swapped name would still compile and load a sound into the wrong field.
    auto [readPicked, writePicked] = clip(&DraggableItemSounds::m_pickedClip);
    auto [readReleased, writeReleased] = clip(&DraggableItemSounds::m_releasedClip);
    auto [readDragged, writeDragged] = clip(&DraggableItemSounds::m_draggedClip);
    registry.Component<DraggableItemSounds>("DraggableItemSounds")
        .Base("Behaviour")
        .Custom("m_pickedClip", readPicked, writePicked)
        .Custom("m_releasedClip", readReleased, writeReleased)
        .Custom("m_draggedClip", readDragged, writeDragged);

    using Action = ReceivableItem::ReceivedActionType;
    registry.Enum<Action>("ReceivableItem.ReceivedActionType", {{"Nothing", 0},
                                                                {"DisableCollider", 1},
                                                                {"DisableObject", 2},
                                                                {"RemoveComponent", 3},
                                                                {"Destroy", 4}});
    // The default action is DisableCollider, 1, and not the zero value Nothing, so an item that
    // should stay unchanged on receipt has to choose Nothing explicitly.
    registry.Component<ReceivableItem>("ReceivableItem")
        .Base("Behaviour")
        .Field("m_whenReceived", &ReceivableItem::m_whenReceived, Action::DisableCollider)
        .Field("m_received", &ReceivableItem::m_received)
        .Field("m_overrideParent", &ReceivableItem::m_overrideParent);
    registry.Component<DraggableReceivableItem>("DraggableReceivableItem").Base("ReceivableItem");
    // Registered ahead of ReceiveZone2D because the zone's m_receiveItems is a vector of these.
    // Its m_params uses the TransformParams record, which RegisterRecords has added by this point.
    registry.Record<ReceivableEntry>("ReceivableEntry")
        .Field("m_item", &ReceivableEntry::m_item)
        .Field("m_params", &ReceivableEntry::m_params);
    // The defaults repeat the initializers in ReceiveZone2D.h, 0.5, 0.5 and 0.25 s with both flags
    // false, so a change has to be made in both places. Pending items, contact counts and running
    // tweens are run-time state and stay out of the registry.
    registry.Component<ReceiveZone2D>("ReceiveZone2D")
        .Base("Behaviour")
        .Field("m_collider", &ReceiveZone2D::m_collider)
        .Field("m_receiveItems", &ReceiveZone2D::m_receiveItems)
        .Field("m_removeFromListOnRecieved", &ReceiveZone2D::m_removeFromListOnRecieved, false)
        .Field("m_forceReceive", &ReceiveZone2D::m_forceReceive, false)
        .Field("m_itemMoveTime", &ReceiveZone2D::m_itemMoveTime, 0.5f)
        .Field("m_itemRotateTime", &ReceiveZone2D::m_itemRotateTime, 0.5f)
        .Field("m_itemScaleTime", &ReceiveZone2D::m_itemScaleTime, 0.25f);
}

void RegisterRelaysAndMovers(Engine::TypeRegistry& registry) {
    registry.Component<Physics2DCallbackProvider>("Physics2DCallbackProvider").Base("Behaviour");
    registry.Component<MouseCallbackProvider>("MouseCallbackProvider").Base("Behaviour");
    // Spelled with one g, this is a different class from DraggableItem2D and is registered
    // straight on Behaviour. Its keys start with an underscore, so data can't be copied from one
    // to the other unchanged.
    registry.Component<DragableObject>("DragableObject")
        .Base("Behaviour")
        .Field("_target", &DragableObject::_target)
        .Field("_group", &DragableObject::_group)
        .Field("_returnSpeed", &DragableObject::_returnSpeed, 10.0f)
        .Field("_isDragable", &DragableObject::_isDragable, true)
        .Method("Return", &DragableObject::Return)
        .Method("SetDragable", &DragableObject::SetDragable);
    using Space = TransformBorders::BorderSpace;
    registry.Enum<Space>("TransformBorders.BorderSpace", {{"Self", 0}, {"World", 1}, {"Camera", 2}});
    registry.Component<TransformBorders>("TransformBorders")
        .Base("Behaviour")
        .Field("m_space", &TransformBorders::m_space, Space::Camera)
        .Field("m_axis", &TransformBorders::m_axis, MultipleAxis::XY)
        .Field("m_minAnchor2D", &TransformBorders::m_minAnchor2D)
        .Field("m_maxAnchor2D", &TransformBorders::m_maxAnchor2D)
        .Field("m_minAnchor", &TransformBorders::m_minAnchor)
        .Field("m_maxAnchor", &TransformBorders::m_maxAnchor);
    // Bounds are one Vector2 per axis, with the low end in x and the high end in y: (-5, 5) spans
    // 10 units and (-2, 2) spans 4. The default move coefficients, (1, 0, 1), are zero for y.
    registry.Component<ColliderMover>("ColliderMover")
        .Base("Behaviour")
        .Field("m_xBounds", &ColliderMover::m_xBounds, Engine::Vector2(-5, 5))
        .Field("m_zBounds", &ColliderMover::m_zBounds, Engine::Vector2(-2, 2))
        .Field("m_moveCoefficients", &ColliderMover::m_moveCoefficients, Engine::Vector3(1, 0, 1))
        .Field("m_heightToWidth", &ColliderMover::m_heightToWidth, 0.0f)
        .Field("m_smoothing", &ColliderMover::m_smoothing, 0.5f)
        .Field("m_camera", &ColliderMover::m_camera);
    registry.Component<PhysicsFollower>("PhysicsFollower")
        .Base("Behaviour")
        .Field("m_target", &PhysicsFollower::m_target)
        .Field("m_localOffset", &PhysicsFollower::m_localOffset, Engine::Vector3(0, 0, 10))
        .Field("m_maxAddedForce", &PhysicsFollower::m_maxAddedForce, 100.0f)
        .Field("m_smoothing", &PhysicsFollower::m_smoothing, 0.5f);
    registry.Component<Raycaster>("Raycaster")
        .Base("Behaviour")
        .Field("m_camera", &Raycaster::m_camera)
        .Field("m_maxDistance", &Raycaster::m_maxDistance, 50.0f);
    registry.Component<PivotNegation>("PivotNegation")
        .Base("Behaviour")
        .Field("m_renderer", &PivotNegation::m_renderer)
        .Field("m_spriteSize", &PivotNegation::m_spriteSize, 1.5f)
        .Field("m_validate", &PivotNegation::m_validate, false)
        .Method("Validate", &PivotNegation::Validate);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    // Enums come before the records that use them, and records before components that hold them in
    // fields: Ease, then TweenParams, and likewise TransformParams before ReceivableEntry and
    // ReceiveZone2D. Keep to that order when adding a helper.
    RegisterTweenEnums(registry);
    RegisterRecords(registry);
    RegisterLoopAndScene(registry);
    RegisterDragging(registry);
    RegisterRelaysAndMovers(registry);
    RegisterPresentation(registry);
}

}  // namespace Velmora
