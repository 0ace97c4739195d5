#include "game/scripting/Register.h"

#include "engine/core/TypeRegistry.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/BranchNode.h"
#include "game/scripting/BufferManagerConditionProvider.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/MoneyPanel.h"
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
    RegisterProgress(registry);
}

}  // namespace Doable
