#include "game/scripting/Register.h"

#include "engine/core/TypeRegistry.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/AnimatorNode.h"
#include "game/scripting/BranchNode.h"
#include "game/scripting/BufferManagerConditionProvider.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/MoneyPanel.h"
#include "game/scripting/PatientAnimationNode.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/Star.h"
#include "game/scripting/StarsController.h"
#include "game/scripting/SwitchToSceneNode.h"
#include "game/scripting/WaitForNode.h"

namespace Doable {

namespace {

void RegisterControlNodes(Engine::TypeRegistry& registry) {
    registry.Enum<AwakeType>("AwakeType", {{"None", 0}, {"Once", 1}, {"OnEnable", 2}});
    registry.Component<DoableNode>("DoableNode")
        .Base("Behaviour")
        .Field("m_awakeType", &DoableNode::m_awakeType, AwakeType::OnEnable)
        .Field("m_nextNodes", &DoableNode::m_nextNodes)
        .Field("m_time", &DoableNode::m_time, 1.0f)
        .Method("Do", &DoableNode::Do)
        .Method("Cancel", &DoableNode::Cancel);
    registry.Component<WaitNode>("WaitNode").Base("DoableNode").Field("m_realtime", &WaitNode::m_realtime, false);
    registry.Enum<WaitForNode::WaitType>("WaitType", {{"All", 0}, {"Any", 1}});
    registry.Component<WaitForNode>("WaitForNode")
        .Base("WaitNode")
        .Field("m_waitCondition", &WaitForNode::m_waitCondition, WaitForNode::WaitType::All)
        .Field("m_waitForNodes", &WaitForNode::m_waitForNodes);
    registry.Component<ActionNode>("ActionNode").Base("WaitNode").Field("m_action", &ActionNode::m_action);
    registry.Component<SwitchToSceneNode>("SwitchToSceneNode").Base("WaitNode").Field("m_scene", &SwitchToSceneNode::m_scene);
    registry.Component<Custom::BranchNode>("BranchNode")
        .Base("DoableNode")
        .Field("m_conditionProvider", &Custom::BranchNode::m_conditionProvider)
        .Field("m_trueNodes", &Custom::BranchNode::m_trueNodes)
        .Field("m_falseNodes", &Custom::BranchNode::m_falseNodes);
    registry.Component<Custom::BufferManagerConditionProvider>("BufferManagerConditionProvider")
        .Base("Behaviour")
        .Field("m_key", &Custom::BufferManagerConditionProvider::m_key)
        .Field("m_invertResult", &Custom::BufferManagerConditionProvider::m_invertResult, false);
}

void RegisterAnimationNodes(Engine::TypeRegistry& registry) {
    registry.Enum<AnimatorValue::ValueType>("AnimatorValue.ValueType", {{"Int", 0}, {"Float", 1}, {"Bool", 2}, {"Trigger", 3}});
    registry.Record<AnimatorValue>("AnimatorValue")
        .Field("animator", &AnimatorValue::animator)
        .Field("propertyName", &AnimatorValue::propertyName)
        .Field("type", &AnimatorValue::type, AnimatorValue::ValueType::Int)
        .Field("floatValue", &AnimatorValue::floatValue, 0.0f)
        // Integers are kept as float bits; data may give the integer itself instead.
        .Custom(
            "intValue",
            [](AnimatorValue& value, const Engine::Json& json, Engine::ReadContext& context) {
                int number = 0;
                if (!Engine::ReadValue(json, number, context)) return false;
                value.SetIntValue(number);
                return true;
            },
            [](const AnimatorValue& value, Engine::WriteContext&) { return Engine::Json(value.intValue()); });
    registry.Component<AnimatorNode>("AnimatorNode").Base("WaitNode").Field("m_value", &AnimatorNode::m_value);
    registry.Component<SkeletalAnimationNode>("SkeletalAnimationNode")
        .Base("WaitNode")
        .Field("m_trackIndex", &SkeletalAnimationNode::m_trackIndex, 0)
        .Field("m_animation", &SkeletalAnimationNode::m_animation)
        .Field("m_loop", &SkeletalAnimationNode::m_loop, false);
    registry.Enum<Velmora::PatientAnimationState>("PatientAnimationState",
                                                  {{"IdleMouthClosed", 0}, {"IdleMouthOpen", 128}, {"OpenMouth", 129},
                                                   {"FearMouthOpen", 130}, {"PainMouthOpen", 131}});
    registry.Component<Custom::PatientAnimationNode>("PatientAnimationNode")
        .Base("WaitNode")
        .Field("m_target", &Custom::PatientAnimationNode::m_target)
        .Field("m_animation", &Custom::PatientAnimationNode::m_animation, Velmora::PatientAnimationState::IdleMouthClosed)
        .Field("m_loop", &Custom::PatientAnimationNode::m_loop, false);
}

void RegisterProgress(Engine::TypeRegistry& registry) {
    using namespace Velmora;
    registry.Enum<DB::TypeLevelTask>("TypeLevelTask", {{"Another", 0}, {"ToothScaner", 1}, {"ProductSorter", 2},
                                                       {"BrushingTeeth", 3}, {"Microbe", 4}, {"SearchMicrobe", 5},
                                                       {"Xray", 6}, {"Patients", 7}, {"Sweets", 8},
                                                       {"MicrobeAndInflammation", 9}, {"XrayImages", 10},
                                                       {"MicrobeHunting", 11}});
    registry.Asset<DB::LevelObject>("LevelObject")
        .Base("Asset")
        .Field("type", &DB::LevelObject::type, DB::TypeLevelTask::Another)
        .Field("m_levelIndex", &DB::LevelObject::m_levelIndex, 0);
    registry.Component<UI::MoneyPanel>("MoneyPanel")
        .Base("Behaviour")
        .Field("_moneyText", &UI::MoneyPanel::_moneyText)
        .Field("_delay", &UI::MoneyPanel::_delay, 0.025f);
    registry.Component<StarsController>("StarsController")
        .Base("Behaviour")
        .Field("_levelsList", &StarsController::_levelsList)
        .Field("_starsList", &StarsController::_starsList)
        .Field("_starsCoeficient", &StarsController::_starsCoeficient, 3.5f);
    registry.Component<UI::Map::Star>("Star").Base("Behaviour").Field("_onImage", &UI::Map::Star::_onImage);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterControlNodes(registry);
    RegisterAnimationNodes(registry);
    RegisterProgress(registry);
}

}  // namespace Doable
