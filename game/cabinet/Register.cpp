#include "game/cabinet/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "game/cabinet/BrokenTeethController.h"
#include "game/cabinet/DentistCabinetController.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Eye2D.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/DentistTasksController.h"
#include "game/cabinet/Tooth.h"
#include "game/cabinet/ToothItem.h"
#include "game/cabinet/Toothbrush.h"
#include "game/cabinet/YellowTeethController.h"
#include "game/foundation/PersonType.h"

namespace Velmora::DentistCabinet {

namespace {

// A sprite or sound member read and written as an asset reference, as the engine's own
// components do.
template <class T, class A>
void AssetMember(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member,
                 const char* what = "sprite") {
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

void RegisterVisit(Engine::TypeRegistry& registry) {
    registry.Enum<DentistTaskType>(
        "DentistTaskType", {{"BrokenTeeth", 0}, {"BlackTeeth", 1}, {"YellowTeeth", 2}, {"Caries", 3},
                            {"Bacteries", 4}, {"Saliva", 5}, {"Garbage", 6}, {"SmellInMouth", 7},
                            {"Brackets", 8}, {"AnalgesicInjection", 9}, {"InsertPlombs", 10}, {"UFLight", 11},
                            {"Paste", 12}, {"FoodParts", 13}, {"Gingivitis", 14}, {"SealingTool", 15}});
    registry.Record<DentistTaskData>("DentistTaskData")
        .Field("type", &DentistTaskData::type)
        .Field("integer", &DentistTaskData::integer);
    auto visit = registry.Asset<DentistTask>("DentistTask");
    AssetMember(visit, "m_taskSprite", &DentistTask::m_taskSprite);
    visit.Field("m_tasks", &DentistTask::m_tasks)
        .Field("m_isSecondDayTask", &DentistTask::m_isSecondDayTask)
        .Field("m_startAudioClip", &DentistTask::m_startAudioClip)
        .Field("m_clipTextAsset", &DentistTask::m_clipTextAsset);
    registry.Component<DentistTaskSetter>("DentistTaskSetter")
        .Base("Behaviour")
        .Field("m_runOnAwake", &DentistTaskSetter::m_runOnAwake, false)
        .Field("m_task", &DentistTaskSetter::m_task)
        .Method("Run", &DentistTaskSetter::Run);
}

void RegisterTeeth(Engine::TypeRegistry& registry) {
    registry.Enum<PersonType>("PersonType", {{"china", 0}, {"fat", 1}, {"black", 2}, {"ital", 3}});
    registry.Enum<ToothState>("ToothState", {{"Unset", -1}, {"Empty", 0}, {"Normal", 1}, {"Broken_Root", 2},
                                             {"Broken_End", 3}, {"Black", 4}, {"Yellow", 5}, {"Caries", 6}});
    registry.Enum<GumState>("GumState", {{"Unset", -1}, {"Normal", 0}, {"Injected", 1}, {"Swollen", 2}});
    auto toothPair = registry.Record<ToothStatePair>("ToothStatePair");
    toothPair.Field("state", &ToothStatePair::state);
    AssetMember(toothPair, "sprite", &ToothStatePair::sprite);
    auto gumPair = registry.Record<GumStatePair>("GumStatePair");
    gumPair.Field("state", &GumStatePair::state);
    AssetMember(gumPair, "sprite", &GumStatePair::sprite);
    registry.Asset<ToothData>("ToothData")
        .Field("m_pairs", &ToothData::m_pairs)
        .Field("m_gumPairs", &ToothData::m_gumPairs)
        .Field("m_placeholderOffset", &ToothData::m_placeholderOffset)
        .Field("m_nippersOffset", &ToothData::m_nippersOffset)
        .Field("m_gumOffset", &ToothData::m_gumOffset)
        .Field("m_nippersCaptureAngle", &ToothData::m_nippersCaptureAngle, 5.0f);
    registry.Component<PatientTooth>("PatientTooth")
        .Base("Behaviour")
        .Field("m_data", &PatientTooth::m_data)
        .Field("m_toothRenderer", &PatientTooth::m_toothRenderer)
        .Field("m_gumRenderer", &PatientTooth::m_gumRenderer)
        .Field("m_additionalGumRenderer", &PatientTooth::m_additionalGumRenderer)
        .Field("m_toothCollider", &PatientTooth::m_toothCollider)
        .Field("m_gumCollider", &PatientTooth::m_gumCollider)
        .Field("m_toothZone", &PatientTooth::m_toothZone)
        .Field("m_gumZone", &PatientTooth::m_gumZone);
    registry.Component<TeethLoader>("TeethLoader")
        .Base("Behaviour")
        .Field("m_defaultToothState", &TeethLoader::m_defaultToothState, ToothState::Normal)
        .Field("m_defaultGumState", &TeethLoader::m_defaultGumState, GumState::Normal)
        .Field("m_teeth", &TeethLoader::m_teeth);
}

void RegisterCabinet(Engine::TypeRegistry& registry) {
    registry.Component<DentistCabinetController>("DentistCabinetController")
        .Base("BaseSceneController")
        .Field("m_overrideLevelName", &DentistCabinetController::m_overrideLevelName, std::string("Perfect!"))
        .Field("m_camera", &DentistCabinetController::m_camera)
        .Field("m_orthoMultiplier", &DentistCabinetController::m_orthoMultiplier, 1.1f)
        .Field("m_orthoTime", &DentistCabinetController::m_orthoTime, 2.0f)
        .Field("m_orthoDelay", &DentistCabinetController::m_orthoDelay, 1.0f)
        .Field("m_orthoParams", &DentistCabinetController::m_orthoParams)
        .Field("m_fixAnimNode", &DentistCabinetController::m_fixAnimNode)
        .Field("m_nodes", &DentistCabinetController::m_nodes);
    auto runner = registry.Component<DentistTasksController>("DentistTasksController");
    AssetMember(runner, "m_taskFinishedClip", &DentistTasksController::m_taskFinishedClip, "sound");
    runner.Base("Behaviour")
        .Field("m_allTasksFinished", &DentistTasksController::m_allTasksFinished)
        .Field("m_defaultTask", &DentistTasksController::m_defaultTask)
        .Field("m_delayBetweenTasks", &DentistTasksController::m_delayBetweenTasks, 1.0f)
        .Field("m_taskControllers", &DentistTasksController::m_taskControllers);
    registry.Type<DentistTaskController>("DentistTaskController")
        .Base("TaskController")
        .Field("m_startClip", &DentistTaskController::m_startClip)
        .Field("m_finishClip", &DentistTaskController::m_finishClip);
    registry.Type<TeethTaskController>("TeethTaskController")
        .Base("DentistTaskController")
        .Field("m_defaultCount", &TeethTaskController::m_defaultCount, 0)
        .Field("m_loader", &TeethTaskController::m_loader)
        .Field("m_showHolderNode", &TeethTaskController::m_showHolderNode)
        .Field("m_hideHolderNode", &TeethTaskController::m_hideHolderNode)
        .Field("m_toothParticles", &TeethTaskController::m_toothParticles)
        .Field("m_completeParticles", &TeethTaskController::m_completeParticles)
        .Method("ShowHolder", &TeethTaskController::ShowHolder)
        .Method("HideHolder", &TeethTaskController::HideHolder);
}

void RegisterTreatments(Engine::TypeRegistry& registry) {
    registry.Component<ToothItem>("ToothItem")
        .Base("ReceivableItem")
        .Field("m_draggable", &ToothItem::m_draggable)
        .Field("m_renderer", &ToothItem::m_renderer)
        .Field("m_outlineAnimationTime", &ToothItem::m_outlineAnimationTime, 0.5f)
        .Field("m_spriteSize", &ToothItem::m_spriteSize, 0.0f);
    registry.Component<BrokenTeethController>("BrokenTeethController")
        .Base("TeethTaskController")
        .Field("m_template", &BrokenTeethController::m_template)
        .Field("m_heightOffset", &BrokenTeethController::m_heightOffset, 1.0f)
        .Field("m_holderSprite", &BrokenTeethController::m_holderSprite)
        .Field("m_listTeethPos", &BrokenTeethController::m_listTeethPos)
        .Field("m_holderMoveTime", &BrokenTeethController::m_holderMoveTime, 0.5f)
        .Field("m_holderMoveParams", &BrokenTeethController::m_holderMoveParams)
        .Field("m_helperDelay", &BrokenTeethController::m_helperDelay, 3.0f)
        .Field("m_helperRenderer", &BrokenTeethController::m_helperRenderer)
        .Field("m_helperFadeTime", &BrokenTeethController::m_helperFadeTime, 0.5f)
        .Field("m_helperFadeAmount", &BrokenTeethController::m_helperFadeAmount, 0.5f)
        .Field("m_helperFadeParams", &BrokenTeethController::m_helperFadeParams)
        .Field("m_audioClips", &BrokenTeethController::m_audioClips)
        .Field("m_rndPhrase", &BrokenTeethController::m_rndPhrase);

    registry.Component<Eye2D>("Eye2D")
        .Base("Behaviour")
        .Field("m_center", &Eye2D::m_center)
        .Field("m_eyeDimensions", &Eye2D::m_eyeDimensions)
        .Field("m_target", &Eye2D::m_target)
        .Method("Release", &Eye2D::Release);
    registry.Component<PatientEyes>("PatientEyes")
        .Base("Behaviour")
        .Field("m_leftEye", &PatientEyes::m_leftEye)
        .Field("m_rightEye", &PatientEyes::m_rightEye)
        .Field("m_leftRenderer", &PatientEyes::m_leftRenderer)
        .Field("m_rightRenderer", &PatientEyes::m_rightRenderer)
        .Field("m_bones", &PatientEyes::m_bones)
        .Method("Release", &PatientEyes::Release);

    auto brush = registry.Component<Toothbrush>("Toothbrush");
    brush.Base("DraggableItem2D")
        .Field("m_particles", &Toothbrush::m_particles)
        .Field("m_headCollider", &Toothbrush::m_headCollider)
        .Field("m_requiredDistance", &Toothbrush::m_requiredDistance, 10.0f)
        .Field("m_stopSoundDelay", &Toothbrush::m_stopSoundDelay, 0.2f);
    AssetMember(brush, "m_brushingClip", &Toothbrush::m_brushingClip, "sound");
    registry.Component<YellowTeethController>("YellowTeethController")
        .Base("TeethTaskController")
        .Field("m_instrumentHolderSpace", &YellowTeethController::m_instrumentHolderSpace)
        .Field("m_defaultTemplate", &YellowTeethController::m_defaultTemplate)
        .Field("m_key", &YellowTeethController::m_key)
        .Field("m_helperDelay", &YellowTeethController::m_helperDelay, 3.0f)
        .Field("m_bar", &YellowTeethController::m_bar)
        .Field("m_showBarNode", &YellowTeethController::m_showBarNode)
        .Field("m_hideBarNode", &YellowTeethController::m_hideBarNode)
        .Field("m_audioClips", &YellowTeethController::m_audioClips);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterVisit(registry);
    RegisterTeeth(registry);
    RegisterCabinet(registry);
    RegisterTreatments(registry);
    RegisterCareTasks(registry);
}

}  // namespace Velmora::DentistCabinet
