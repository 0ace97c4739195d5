/*
 * Describes the scripting types to the engine's type registry, so that each is known by a text
 * name along with its base, its fields and the methods offered by name. Register is the entry
 * point: it runs the group functions, then three for the UI types, and last adds a content check.
 * A base listed here comes before the types derived from it, and an enum or record before the
 * fields that use it; keep to that when adding a type. The quoted names are the link to authored
 * data, so renaming a C++ member must leave its string alone.
 */
#include "game/scripting/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/AnimatorNode.h"
#include "game/scripting/BigStar.h"
#include "game/scripting/BranchNode.h"
#include "game/scripting/BufferManagerConditionProvider.h"
#include "game/scripting/CameraOrthoNode.h"
#include "game/scripting/CameraSpaceNode.h"
#include "game/scripting/CoinCounter.h"
#include "game/scripting/ColorTweenNodes.h"
#include "game/scripting/DQStartPhrase.h"
#include "game/scripting/ExplosiveText.h"
#include "game/scripting/FocusOnController.h"
#include "game/scripting/GameWin.h"
#include "game/scripting/LevelControllers.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/Medal.h"
#include "game/scripting/MoneyPanel.h"
#include "game/scripting/NodeContentChecks.h"
#include "game/scripting/PatientAnimationNode.h"
#include "game/scripting/RectTweenNodes.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/SoundField.h"
#include "game/scripting/SoundNodes.h"
#include "game/scripting/Star.h"
#include "game/scripting/StarsController.h"
#include "game/scripting/SupportGameWin.h"
#include "game/scripting/SwitchToSceneNode.h"
#include "game/scripting/TransformTweenNodes.h"
#include "game/scripting/WaitForNode.h"
#include "game/scripting/WidgetRegister.h"

namespace Doable {

namespace {

// These come first because the tween, sound and animation groups name DoableNode or WaitNode as
// their base.
void RegisterControlNodes(Engine::TypeRegistry& registry) {
    registry.Enum<AwakeType>("AwakeType", {{"None", 0}, {"Once", 1}, {"OnEnable", 2}});
    // Every node type registered in this file reaches DoableNode through its chain of bases, and
    // none adds a method of its own, so Do and Cancel are the only calls these lists offer by name
    // on nodes.
    registry.Component<DoableNode>("DoableNode")
        .Base("Behaviour")
        .Field("m_awakeType", &DoableNode::m_awakeType, AwakeType::OnEnable)
        .Field("m_nextNodes", &DoableNode::m_nextNodes)
        .Field("m_time", &DoableNode::m_time, 1.0f)
        .Method("Do", &DoableNode::Do)
        .Method("Cancel", &DoableNode::Cancel);
    // A derived type lists only what it adds: m_time, m_awakeType and m_nextNodes are registered
    // once, on DoableNode, and the node types below leave them out. Listing one again would give
    // the same member two entries.
    registry.Component<WaitNode>("WaitNode").Base("DoableNode").Field("m_realtime", &WaitNode::m_realtime, false);
    registry.Enum<WaitForNode::WaitType>("WaitType", {{"All", 0}, {"Any", 1}});
    registry.Component<WaitForNode>("WaitForNode")
        .Base("WaitNode")
        .Field("m_waitCondition", &WaitForNode::m_waitCondition, WaitForNode::WaitType::All)
        .Field("m_waitForNodes", &WaitForNode::m_waitForNodes);
    registry.Component<ActionNode>("ActionNode").Base("WaitNode").Field("m_action", &ActionNode::m_action);
    registry.Component<SwitchToSceneNode>("SwitchToSceneNode").Base("WaitNode").Field("m_scene", &SwitchToSceneNode::m_scene);
    // BranchNode derives from DoableNode and not from WaitNode, so m_realtime is not among its
    // fields. Its two lists of nodes stand beside the inherited m_nextNodes and do not replace it.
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

void RegisterTweenNodes(Engine::TypeRegistry& registry) {
    registry.Enum<OperationType>("OperationType", {{"Add", 0}, {"Multiply", 1}, {"Set", 2}});
    // The numbers form a bit mask with X = 1, Y = 2 and Z = 4, so XZ is 1 + 4 = 5 and All is 1 + 2
    // + 4 = 7. RectMoveNode::DoNode tests these bits directly, so the numbers cannot be reordered.
    // All seven combinations have a name, which lets a plain Enum serve.
    registry.Enum<Axis>("Doable.Axis", {{"X", 1}, {"Y", 2}, {"XY", 3}, {"Z", 4}, {"XZ", 5}, {"YZ", 6}, {"All", 7}});
    // A flag enum, since its values can be combined and the combinations have no names of their
    // own: Red with Alpha is 1 + 8 = 9, and nothing in the list stands for 9.
    registry.FlagEnum<ColorChannel>("ColorChannel", {{"None", 0}, {"Red", 1}, {"Green", 2}, {"Blue", 4}, {"Alpha", 8}});
    registry.Enum<Engine::Space>("Space", {{"World", 0}, {"Self", 1}});
    // The default for m_params is fetched from the class, so this list does not hold a second copy
    // of its numbers.
    registry.Component<DoableTweenNode>("DoableTweenNode")
        .Base("DoableNode")
        .Field("m_operationType", &DoableTweenNode::m_operationType, OperationType::Set)
        .Field("m_params", &DoableTweenNode::m_params, DoableTweenNode::DefaultParams());
    // m_axis and m_value are shared by the move, rotate and scale nodes through this base. The
    // rectangle and sprite size nodes derive from DoableTweenNode directly and register their own
    // pair under the same names, with XY as the default in place of All.
    registry.Component<TransformTweenNode>("TransformTweenNode")
        .Base("DoableTweenNode")
        .Field("m_axis", &TransformTweenNode::m_axis, Axis::All)
        .Field("m_value", &TransformTweenNode::m_value);
    registry.Component<MoveNode>("MoveNode").Base("TransformTweenNode").Field("m_space", &MoveNode::m_space, Engine::Space::World);
    registry.Component<RotateNode>("RotateNode").Base("TransformTweenNode").Field("m_space", &RotateNode::m_space, Engine::Space::World);
    // No fields of its own, but it still needs an entry: without one its name would mean nothing
    // to the registry. SpriteColorNode and GraphicColorNode are listed for the same reason.
    registry.Component<ScaleNode>("ScaleNode").Base("TransformTweenNode");
    // XY repeats the initializer of m_axis in RectMoveNode, as it does in the two size nodes
    // below. Change both places together, or a node built from data and one made in code could
    // start with different axes.
    registry.Component<RectMoveNode>("RectMoveNode")
        .Base("DoableTweenNode")
        .Field("m_axis", &RectMoveNode::m_axis, Axis::XY)
        .Field("m_value", &RectMoveNode::m_value);
    registry.Component<RectSizeNode>("RectSizeNode")
        .Base("DoableTweenNode")
        .Field("m_axis", &RectSizeNode::m_axis, Axis::XY)
        .Field("m_value", &RectSizeNode::m_value);
    registry.Component<SpriteSizeNode>("SpriteSizeNode")
        .Base("DoableTweenNode")
        .Field("m_axis", &SpriteSizeNode::m_axis, Axis::XY)
        .Field("m_value", &SpriteSizeNode::m_value);
    registry.Component<ColorTweenNode>("ColorTweenNode")
        .Base("DoableTweenNode")
        .Field("m_channel", &ColorTweenNode::m_channel, ColorChannel::All)
        .Field("m_color", &ColorTweenNode::m_color, Engine::Color::White());
    registry.Component<SpriteColorNode>("SpriteColorNode").Base("ColorTweenNode");
    registry.Component<GraphicColorNode>("GraphicColorNode").Base("ColorTweenNode");
    registry.Component<CameraOrthoNode>("CameraOrthoNode").Base("DoableTweenNode").Field("m_value", &CameraOrthoNode::m_value, 0.0f);
    using Custom::CameraSpaceNode;
    registry.Enum<CameraSpaceNode::CameraSpaceMoveType>("CameraSpaceMoveType", {{"Anchor", 0}, {"Offset", 1}, {"Both", 2}});
    // Anchor and offset have a mask each. The anchor's default XY is 3, without the Z bit (4); the
    // offset's default All is 7 and includes it, so with the defaults only the offset mask covers
    // depth.
    registry.Component<CameraSpaceNode>("CameraSpaceNode")
        .Base("DoableTweenNode")
        .Field("m_moveType", &CameraSpaceNode::m_moveType, CameraSpaceNode::CameraSpaceMoveType::Both)
        .Field("m_anchorAxis", &CameraSpaceNode::m_anchorAxis, Axis::XY)
        .Field("m_anchor", &CameraSpaceNode::m_anchor)
        .Field("m_offsetAxis", &CameraSpaceNode::m_offsetAxis, Axis::All)
        .Field("m_offset", &CameraSpaceNode::m_offset);
}

void RegisterSoundNodes(Engine::TypeRegistry& registry) {
    registry.Enum<SoundPlayMode>("SoundPlayMode", {{"Single", 0}, {"Random", 1}, {"All", 2}});
    // The playing options sit on this base; the two types below differ only in what they list to
    // play, names in one and clip assets in the other.
    registry.Component<VornSoundNode>("VornSoundNode")
        .Base("WaitNode")
        .Field("m_playMode", &VornSoundNode::m_playMode, SoundPlayMode::Single)
        .Field("m_group", &VornSoundNode::m_group, Vorn::StreamGroup::FX)
        .Field("m_volume", &VornSoundNode::m_volume, 1.0f)
        .Field("m_loop", &VornSoundNode::m_loop, false)
        .Field("m_stopOnDisable", &VornSoundNode::m_stopOnDisable, false);
    registry.Component<Custom::PlayLocalizedSoundNode>("PlayLocalizedSoundNode")
        .Base("VornSoundNode")
        .Field("m_soundNames", &Custom::PlayLocalizedSoundNode::m_soundNames);
    // The clips are assets, so they go through a reader and a writer built on the asset list
    // helpers instead of a plain member pointer. The reader returns the helper's result as it is,
    // so a list that cannot be read is reported to the caller.
    registry.Component<Custom::PlayVornSoundNode>("PlayVornSoundNode")
        .Base("VornSoundNode")
        .Custom(
            "m_clips",
            [](Custom::PlayVornSoundNode& node, const Engine::Json& json, Engine::ReadContext& context) {
                return Engine::ReadAssetListField(node.m_clips, json, context, "sound");
            },
            [](const Custom::PlayVornSoundNode& node, Engine::WriteContext&) { return Engine::WriteAssetListField(node.m_clips); });
}

void RegisterAnimationNodes(Engine::TypeRegistry& registry) {
    registry.Enum<AnimatorValue::ValueType>("AnimatorValue.ValueType", {{"Int", 0}, {"Float", 1}, {"Bool", 2}, {"Trigger", 3}});
    // A record and not a component: it has no base, and AnimatorNode holds one as its m_value.
    registry.Record<AnimatorValue>("AnimatorValue")
        .Field("animator", &AnimatorValue::animator)
        .Field("propertyName", &AnimatorValue::propertyName)
        .Field("type", &AnimatorValue::type, AnimatorValue::ValueType::Int)
        .Field("floatValue", &AnimatorValue::floatValue, 0.0f)
        // Integers are kept as float bits; data may give the integer itself instead.
        .Custom(
            "intValue",
            [](AnimatorValue& value, const Engine::Json& json, Engine::ReadContext& context) {
                // The number is read into a local first, so a failed read returns with the record
                // untouched. SetIntValue then stores the bits and does not convert the number: the
                // bits of the integer 1, seen as a float, are about 1.4e-45, so a plain copy into
                // a float would store something else.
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
    // The numbers jump from 0 to 128, so they are not positions in the list; a new state needs its
    // own explicit number.
    registry.Enum<Velmora::PatientAnimationState>("PatientAnimationState",
                                                  {{"IdleMouthClosed", 0}, {"IdleMouthOpen", 128}, {"OpenMouth", 129},
                                                   {"FearMouthOpen", 130}, {"PainMouthOpen", 131}});
    registry.Component<Custom::PatientAnimationNode>("PatientAnimationNode")
        .Base("WaitNode")
        .Field("m_target", &Custom::PatientAnimationNode::m_target)
        .Field("m_animation", &Custom::PatientAnimationNode::m_animation, Velmora::PatientAnimationState::IdleMouthClosed)
        .Field("m_loop", &Custom::PatientAnimationNode::m_loop, false);
}

void RegisterWinWindow(Engine::TypeRegistry& registry) {
    using namespace Velmora;
    registry.Record<StarInfo>("StarInfo")
        .Field("image", &StarInfo::image)
        .Field("defaultTransform", &StarInfo::defaultTransform)
        .Field("defaultColor", &StarInfo::defaultColor, Engine::Color::White())
        .Field("m_animationNodes", &StarInfo::m_animationNodes);
    // The registration is kept in a variable because SoundField, called after the chain, needs it
    // to add m_finishSound to the same type. Medal is done the same way.
    auto window = registry.Component<GameWin>("GameWin")
                       .Base("Behaviour")
                       .Field("m_starInfos", &GameWin::m_starInfos)
                       .Field("_button", &GameWin::_button)
                       .Field("_nameLevel", &GameWin::_nameLevel)
                       .Field("_moveNode", &GameWin::_moveNode)
                       .Field("_panelCharacter", &GameWin::_panelCharacter)
                       .Field("_panelAnim", &GameWin::_panelAnim)
                       .Field("_coinsCount", &GameWin::_coinsCount)
                       .Field("_particles", &GameWin::_particles)
                       .Field("m_blocker", &GameWin::m_blocker)
                       .Custom(
                           "m_finishClipTestList",
                           [](GameWin& w, const Engine::Json& json, Engine::ReadContext& context) {
                               return Engine::ReadAssetListField(w.m_finishClipTestList, json, context, "sound");
                           },
                           [](const GameWin& w, Engine::WriteContext&) { return Engine::WriteAssetListField(w.m_finishClipTestList); })
                       .Method("ClipGameWin", &GameWin::ClipGameWin)
                       .Method("Hide", &GameWin::Hide);
    SoundField(window, "m_finishSound", &GameWin::m_finishSound);
    registry.Component<DentistPanelCharacter>("DentistPanelCharacter")
        .Base("Behaviour")
        .Field("_startOnAwake", &DentistPanelCharacter::_startOnAwake, false)
        .Field("_startOnStart", &DentistPanelCharacter::_startOnStart, false)
        .Field("_dravo", &DentistPanelCharacter::_dravo)
        .Field("_quibb", &DentistPanelCharacter::_quibb)
        .Field("_firstAnimation", &DentistPanelCharacter::_firstAnimation)
        .Field("_idleAnimation", &DentistPanelCharacter::_idleAnimation)
        .Method("Init", &DentistPanelCharacter::Init);
    registry.Component<AdditionalSceneController>("AdditionalSceneController")
        .Base("BaseSceneController")
        .Field("_sceneNumber", &AdditionalSceneController::_sceneNumber, 0)
        .Field("_levelObject", &AdditionalSceneController::_levelObject);
    registry.Component<SimpleSceneController>("SimpleSceneController")
        .Base("BaseSceneController")
        .Field("m_defaultText", &SimpleSceneController::m_defaultText, std::string("Perfect!"));
    registry.Component<SupportGameWin>("SupportGameWin")
        .Base("Behaviour")
        .Field("_tasks", &SupportGameWin::_tasks)
        .Field("_levels", &SupportGameWin::_levels)
        .Field("_completionController", &SupportGameWin::_completionController)
        .Field("_nameLevel", &SupportGameWin::_nameLevel, std::vector<int>{7, 13, 14});
    registry.Component<BigStar>("BigStar")
        .Base("Behaviour")
        .Field("_starsParticle", &BigStar::_starsParticle)
        .Field("_target", &BigStar::_target)
        .Field("_star", &BigStar::_star)
        .Method("MoveBigStar", &BigStar::MoveBigStar);
    registry.Component<ExplosiveText>("ExplosiveText")
        .Base("Behaviour")
        .Field("explosion", &ExplosiveText::explosion)
        .Field("text", &ExplosiveText::text)
        .Field("timeScale", &ExplosiveText::timeScale, 1.0f)
        .Method("Play", &ExplosiveText::Play);
}

void RegisterProgress(Engine::TypeRegistry& registry) {
    using namespace Velmora;
    // The strings stay exactly as written, ToothScaner included, because data refers to a kind by
    // them; changing one would leave existing content with a name the registry does not know.
    registry.Enum<DB::TypeLevelTask>("TypeLevelTask", {{"Another", 0}, {"ToothScaner", 1}, {"ProductSorter", 2},
                                                       {"BrushingTeeth", 3}, {"Microbe", 4}, {"SearchMicrobe", 5},
                                                       {"Xray", 6}, {"Patients", 7}, {"Sweets", 8},
                                                       {"MicrobeAndInflammation", 9}, {"XrayImages", 10},
                                                       {"MicrobeHunting", 11}});
    registry.Asset<DB::LevelObject>("LevelObject")
        .Base("Asset")
        .Field("type", &DB::LevelObject::type, DB::TypeLevelTask::Another)
        .Field("m_levelIndex", &DB::LevelObject::m_levelIndex, 0);
    // The leading :: is needed. This function has a using directive for Velmora, and since
    // Velmora::UI exists next to the global UI, a bare UI::MoneyPanel would be ambiguous. The same
    // holds for Star below.
    registry.Component<::UI::MoneyPanel>("MoneyPanel")
        .Base("Behaviour")
        .Field("_moneyText", &::UI::MoneyPanel::_moneyText)
        .Field("_delay", &::UI::MoneyPanel::_delay, 0.025f);
    registry.Component<StarsController>("StarsController")
        .Base("Behaviour")
        .Field("_levelsList", &StarsController::_levelsList)
        .Field("_starsList", &StarsController::_starsList)
        .Field("_starsCoeficient", &StarsController::_starsCoeficient, 3.5f);
    auto medal = registry.Component<Medal>("Medal")
                      .Base("Behaviour")
                      .Field("_medalsList", &Medal::_medalsList)
                      .Field("_startController", &Medal::_startController);
    SoundField(medal, "m_finishSound", &Medal::m_finishSound);
    // _delay has the same default as in MoneyPanel, 0.025, but the two are separate fields, so
    // changing one leaves the other as it was.
    registry.Component<CoinCounter>("CoinCounter")
        .Base("Behaviour")
        .Field("_particle", &CoinCounter::_particle)
        .Field("_coinPrefab", &CoinCounter::_coinPrefab)
        .Field("_coinSpeed", &CoinCounter::_coinSpeed, 500.0f)
        .Field("_delay", &CoinCounter::_delay, 0.025f)
        .Field("_textCount", &CoinCounter::_textCount);
    registry.Component<::UI::Map::Star>("Star").Base("Behaviour").Field("_onImage", &::UI::Map::Star::_onImage);
}

void RegisterFocus(Engine::TypeRegistry& registry) {
    using Velmora::FocusOnController;
    using Velmora::FocusOnEntry;
    // The casts on Play and Stop pick the versions that take no arguments. With overloads, a bare
    // &FocusOnEntry::Play would not say which one is meant; Disable needs no such help.
    registry.Component<FocusOnEntry>("FocusOnEntry")
        .Base("Behaviour")
        .Field("m_renderers", &FocusOnEntry::m_renderers)
        .Field("m_animationNodes", &FocusOnEntry::m_animationNodes)
        .Field("m_resetNodes", &FocusOnEntry::m_resetNodes)
        .Method("Play", static_cast<void (FocusOnEntry::*)()>(&FocusOnEntry::Play))
        .Method("Stop", static_cast<void (FocusOnEntry::*)()>(&FocusOnEntry::Stop))
        .Method("Disable", &FocusOnEntry::Disable);
    registry.Component<FocusOnController>("FocusOnController")
        .Base("Behaviour")
        .Field("m_defaultCount", &FocusOnController::m_defaultCount, 8)
        .Field("m_defaultOrder", &FocusOnController::m_defaultOrder)
        .Field("m_prefab", &FocusOnController::m_prefab)
        .Method("UnfocusAll", &FocusOnController::UnfocusAll);
    registry.Component<DQStartPhrase>("DQStartPhrase")
        .Base("Behaviour")
        .Field("m_dravo", &DQStartPhrase::m_dravo)
        .Field("m_dravoIdleNode", &DQStartPhrase::m_dravoIdleNode)
        .Field("m_dravoWalkNode", &DQStartPhrase::m_dravoWalkNode)
        .Method("OnIdle", &DQStartPhrase::OnIdle)
        .Method("OnWalk", &DQStartPhrase::OnWalk);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterControlNodes(registry);
    RegisterTweenNodes(registry);
    RegisterSoundNodes(registry);
    RegisterAnimationNodes(registry);
    RegisterWinWindow(registry);
    RegisterProgress(registry);
    RegisterFocus(registry);
    // The Velmora::UI panels, tutorials and widgets are listed by their own functions; a new panel
    // belongs there and not in the groups above.
    Velmora::UI::RegisterPanels(registry);
    Velmora::UI::RegisterTutorials(registry);
    Velmora::UI::RegisterWidgets(registry);
    // CheckNodeGraphs is passed by address and not called here. It is added after the types, so
    // whatever a graph may name from these lists is registered before the check can run.
    Engine::AddBuiltContentCheck("Doable.NodeGraphs", &CheckNodeGraphs);
}

}  // namespace Doable
