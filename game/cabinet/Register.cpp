/*
 * Tells the engine's type registry about the dentist cabinet's data: enums, records, assets and
 * components go in under string names, with their fields, default values, callable methods and
 * base type. Control enters at Register, which runs the themed helpers in turn, hands over to
 * RegisterCareTasks for a further group of treatments and finally adds a content check for visits.
 * The helpers share no state beyond the registry they are given. The common task controllers go in
 * before the treatments that name them as a base, so the order of calls matters to the reader.
 * Shared-pointer sprites and sounds take a side path through AssetMember.
 */
#include "game/cabinet/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"
#include "game/cabinet/BlackTeethController.h"
#include "game/cabinet/BrokenTeethController.h"
#include "game/cabinet/Caries.h"
#include "game/cabinet/CariesController.h"
#include "game/cabinet/DrawingSprite.h"
#include "game/cabinet/Drill.h"
#include "game/cabinet/Health.h"
#include "game/cabinet/DentistCabinetController.h"
#include "game/cabinet/DentistTask.h"
#include "game/cabinet/Eye2D.h"
#include "game/cabinet/Flip2DTransform.h"
#include "game/cabinet/InstrumentAttention.h"
#include "game/cabinet/ItemSetter.h"
#include "game/cabinet/Nippers.h"
#include "game/cabinet/PatientLoader.h"
#include "game/cabinet/SealingTasks.h"
#include "game/cabinet/PatientAnimator.h"
#include "game/cabinet/TrayPanel.h"
#include "game/cabinet/DentistTaskController.h"
#include "game/cabinet/DentistTasksController.h"
#include "game/cabinet/Tooth.h"
#include "game/cabinet/ToothItem.h"
#include "game/cabinet/Toothbrush.h"
#include "game/cabinet/VisitContentChecks.h"
#include "game/cabinet/YellowTeethController.h"
#include "game/foundation/PersonType.h"

namespace Velmora::DentistCabinet {

namespace {

// A sprite or sound member read and written as an asset reference, as the engine's own
// components do.
template <class T, class A>
void AssetMember(Engine::TypeBuilder<T>& builder, const char* name, std::shared_ptr<A> T::*member,
                 const char* what = "sprite") {
    // Custom takes a reader and a writer in place of a plain member pointer. The lambdas capture
    // by value because they can outlive this call. For what that copies the pointer and not the
    // text, so pass a string literal, or text that lives as long as the registry uses it.
    builder.Custom(
        name,
        [member, what](T& target, const Engine::Json& json, Engine::ReadContext& context) {
            // target.*member picks the shared pointer out of the object being read, so the same
            // code works for whichever member was registered. The result of ReadAssetField goes
            // straight back to the caller, which leaves the verdict on bad or absent input to that
            // function.
            return Engine::ReadAssetField(target.*member, json, context, what);
        },
        [member](const T& target, Engine::WriteContext&) { return Engine::WriteAssetField(target.*member); });
}

// Works from the small to the large: the kinds of task, the record that joins a type to an
// integer, the visit asset with its m_tasks, and last the component with an m_task field.
void RegisterVisit(Engine::TypeRegistry& registry) {
    // The names are paired with plain integers, so the compiler does not compare this list with
    // the enumerators of DentistTaskType; a new or renumbered enumerator has to be carried over by
    // hand. The numbers run from 0 to 15 without a gap, which makes 16 the next free one.
    registry.Enum<DentistTaskType>(
        "DentistTaskType", {{"BrokenTeeth", 0}, {"BlackTeeth", 1}, {"YellowTeeth", 2}, {"Caries", 3},
                            {"Bacteries", 4}, {"Saliva", 5}, {"Garbage", 6}, {"SmellInMouth", 7},
                            {"Brackets", 8}, {"AnalgesicInjection", 9}, {"InsertPlombs", 10}, {"UFLight", 11},
                            {"Paste", 12}, {"FoodParts", 13}, {"Gingivitis", 14}, {"SealingTool", 15}});
    registry.Record<DentistTaskData>("DentistTaskData")
        .Field("type", &DentistTaskData::type)
        .Field("integer", &DentistTaskData::integer);
    // AssetMember is a free function and cannot join the dotted chain of calls, so the builder
    // gets a name, the chain stops for the sprite and is picked up again after it. The other named
    // builders below that are handed to AssetMember exist for the same reason.
    auto visit = registry.Asset<DentistTask>("DentistTask");
    AssetMember(visit, "m_taskSprite", &DentistTask::m_taskSprite);
    visit.Field("m_tasks", &DentistTask::m_tasks)
        .Field("m_isSecondDayTask", &DentistTask::m_isSecondDayTask)
        .Field("m_startAudioClip", &DentistTask::m_startAudioClip)
        .Field("m_clipTextAsset", &DentistTask::m_clipTextAsset);
    // Method puts a member function into the registry under a string, next to the fields. Renaming
    // Run in C++ and renaming it in the registry are therefore separate steps, and whoever asks
    // for it by string depends on the second.
    registry.Component<DentistTaskSetter>("DentistTaskSetter")
        .Base("Behaviour")
        .Field("m_runOnAwake", &DentistTaskSetter::m_runOnAwake, false)
        .Field("m_task", &DentistTaskSetter::m_task)
        .Method("Run", &DentistTaskSetter::Run);
}

// States come first, then the records that join a state to a sprite, the asset with both sets of
// pairs, and the components for the teeth. Members are addressed from outside their classes here,
// so a field must be public, or this function a friend, before it can be listed.
void RegisterTeeth(Engine::TypeRegistry& registry) {
    registry.Enum<PersonType>("PersonType", {{"china", 0}, {"fat", 1}, {"black", 2}, {"ital", 3}});
    // Zero does not mean the same in the two state enums: in ToothState it is Empty and Normal is
    // 1, while in GumState it is Normal. A bare number has to be read together with its enum.
    // Unset is -1 in both, outside the run that starts at 0.
    registry.Enum<ToothState>("ToothState", {{"Unset", -1}, {"Empty", 0}, {"Normal", 1}, {"Broken_Root", 2},
                                             {"Broken_End", 3}, {"Black", 4}, {"Yellow", 5}, {"Caries", 6}});
    registry.Enum<GumState>("GumState", {{"Unset", -1}, {"Normal", 0}, {"Injected", 1}, {"Swollen", 2}});
    // Tooth and gum pairs have the same shape, a state and a sprite, but are separate records. A
    // member added to one does not appear in the other. Neither passes a label to AssetMember, so
    // its default, sprite, applies to both.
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
    // Both defaults are given as enumerators, not as numbers, so they follow their enum if it is
    // renumbered. Written as numbers they would differ, 1 for the tooth and 0 for the gum,
    // although both are called Normal.
    registry.Component<TeethLoader>("TeethLoader")
        .Base("Behaviour")
        .Field("m_defaultToothState", &TeethLoader::m_defaultToothState, ToothState::Normal)
        .Field("m_defaultGumState", &TeethLoader::m_defaultGumState, GumState::Normal)
        .Field("m_teeth", &TeethLoader::m_teeth);
}

// Besides the scene controller and the task runner, this puts in the two controller bases that the
// treatments build on. It therefore stands ahead of RegisterTreatments and the later helpers in
// Register.
void RegisterCabinet(Engine::TypeRegistry& registry) {
    // The default level name is wrapped in std::string so that the argument already has a string
    // type; a bare literal would be an array of characters and not the kind of value a string
    // member holds.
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
    // The label has to be spelled out for a sound: AssetMember falls back to sprite when the last
    // argument is left out. The asset type is deduced from the member and is not tied to the
    // label, so the compiler would accept the wrong word.
    AssetMember(runner, "m_taskFinishedClip", &DentistTasksController::m_taskFinishedClip, "sound");
    runner.Base("Behaviour")
        .Field("m_allTasksFinished", &DentistTasksController::m_allTasksFinished)
        .Field("m_defaultTask", &DentistTasksController::m_defaultTask)
        .Field("m_delayBetweenTasks", &DentistTasksController::m_delayBetweenTasks, 1.0f)
        .Field("m_taskControllers", &DentistTasksController::m_taskControllers);
    // Registered with Type and not with Component, like TeethTaskController and
    // PaintingInstrument; all three serve here as bases of other registered types. Base takes a
    // string, which the compiler does not check against the real class hierarchy, so a changed
    // parent class needs the same change here.
    registry.Type<DentistTaskController>("DentistTaskController")
        .Base("TaskController")
        .Field("m_startClip", &DentistTaskController::m_startClip)
        .Field("m_finishClip", &DentistTaskController::m_finishClip);
    // Fields common to the tooth treatments are listed once, here. The controllers for broken,
    // yellow and black teeth, caries and inserted fillings name this type as their base and do not
    // list m_loader, the holder nodes or ShowHolder and HideHolder again. The chain of names goes
    // on through DentistTaskController to TaskController.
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
    // The holder and helper timings belong to this controller alone. InsertPlombsTaskController
    // registers members of the same names with its own numbers, for instance 1.0 for
    // m_holderMoveTime against 0.5 here, so tuning one leaves the other as it was.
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
    // Release is registered for the pair of eyes as well as for the single Eye2D. The method name
    // alone does not tell them apart; it has to be taken together with the component type.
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
    // T is deduced from the builder and from the member pointer at once, so m_brushingClip has to
    // be declared in Toothbrush itself. A member inherited from the draggable base would give two
    // different answers for T and would not compile.
    AssetMember(brush, "m_brushingClip", &Toothbrush::m_brushingClip, "sound");
    // m_instrumentHolderSpace, m_defaultTemplate and m_key turn up again in the black teeth and
    // caries controllers. TeethTaskController does not list them, so a rename has to be repeated
    // in each of those blocks.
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

// PatientAnimator goes in here, but its use is wider than black teeth: the filling and anaesthesia
// controllers also have an m_patientAnimator field. They are registered later, through
// RegisterCareTasks.
void RegisterBlackTeeth(Engine::TypeRegistry& registry) {
    // One state is tied to three animations, for head, mouth and tongue, and PatientAnimator below
    // has a matching field for each part. A further part would need an entry in both blocks.
    registry.Record<PatientAnimationPair>("PatientAnimationPair")
        .Field("state", &PatientAnimationPair::state)
        .Field("headAnim", &PatientAnimationPair::headAnim)
        .Field("mouthAnim", &PatientAnimationPair::mouthAnim)
        .Field("tongueAnim", &PatientAnimationPair::tongueAnim);
    registry.Component<PatientAnimator>("PatientAnimator")
        .Base("Behaviour")
        .Field("m_defaultState", &PatientAnimator::m_defaultState, PatientAnimationState::IdleMouthClosed)
        .Field("m_headAnim", &PatientAnimator::m_headAnim)
        .Field("m_mouthAnim", &PatientAnimator::m_mouthAnim)
        .Field("m_tongueAnim", &PatientAnimator::m_tongueAnim)
        .Field("m_pairs", &PatientAnimator::m_pairs)
        .Method("IdleOpenState", &PatientAnimator::IdleOpenState)
        .Method("IdleClosedState", &PatientAnimator::IdleClosedState);
    auto nippers = registry.Component<Nippers>("Nippers");
    // The defaults put the open angle below the closed one: from -5.0 up to 11.0 is a span of 16.
    // Changing one of the two alone changes that span as well.
    nippers.Base("DraggableBy2DLineItem")
        .Field("m_topNipper", &Nippers::m_topNipper)
        .Field("m_bottomNipper", &Nippers::m_bottomNipper)
        .Field("m_toothRendererParent", &Nippers::m_toothRendererParent)
        .Field("m_toothRenderer", &Nippers::m_toothRenderer)
        .Field("m_toothOrder", &Nippers::m_toothOrder)
        .Field("m_headProvider", &Nippers::m_headProvider)
        .Field("m_headOrder", &Nippers::m_headOrder)
        .Field("m_openAngle", &Nippers::m_openAngle, -5.0f)
        .Field("m_closedAngle", &Nippers::m_closedAngle, 11.0f)
        .Field("m_animationTime", &Nippers::m_animationTime, 0.25f)
        .Field("_deActiveBorderNode", &Nippers::_deActiveBorderNode)
        .Field("m_flipSpace", &Nippers::m_flipSpace)
        .Field("m_worldY", &Nippers::m_worldY, -1.0f)
        .Field("m_dqPhraseClip", &Nippers::m_dqPhraseClip)
        .Method("DeActiveBorder", &Nippers::DeActiveBorder);
    // These three sounds are shared pointers and so take the AssetMember route, while
    // m_dqPhraseClip sits in the ordinary chain above. Which route applies follows from the C++
    // type of the member, not from its being a sound.
    AssetMember(nippers, "m_closeNippersSound", &Nippers::m_closeNippersSound, "sound");
    AssetMember(nippers, "m_pickToothSound", &Nippers::m_pickToothSound, "sound");
    AssetMember(nippers, "m_removeToothSound", &Nippers::m_removeToothSound, "sound");
    // The leading underscore is part of the registered names. The strings repeat the spelling of
    // the C++ members, prefix and all, and this cabinet uses both styles, so copy the member name
    // exactly.
    registry.Component<TrayPanel>("TrayPanel")
        .Base("Behaviour")
        .Field("_startMoveNode", &TrayPanel::_startMoveNode)
        .Field("_endMoveNode", &TrayPanel::_endMoveNode)
        .Field("_scaleTrayNode", &TrayPanel::_scaleTrayNode)
        .Field("_spriteTeethList", &TrayPanel::_spriteTeethList)
        .Field("_posTeethList", &TrayPanel::_posTeethList)
        .Field("_clips", &TrayPanel::_clips)
        .Method("ShowTrayPanel", &TrayPanel::ShowTrayPanel)
        .Method("HideTrayPanel", &TrayPanel::HideTrayPanel);
    registry.Component<BlackTeethController>("BlackTeethController")
        .Base("TeethTaskController")
        .Field("m_instrumentHolderSpace", &BlackTeethController::m_instrumentHolderSpace)
        .Field("m_defaultTemplate", &BlackTeethController::m_defaultTemplate)
        .Field("m_key", &BlackTeethController::m_key)
        .Field("m_trayPanel", &BlackTeethController::m_trayPanel)
        .Field("m_patientAnimator", &BlackTeethController::m_patientAnimator)
        .Field("m_spacing", &BlackTeethController::m_spacing, 2.0f)
        .Field("m_delayAfterFinish", &BlackTeethController::m_delayAfterFinish, 1.0f)
        .Field("m_delayShowNippers", &BlackTeethController::m_delayShowNippers, 0.0f)
        .Field("m_audioClipsQ", &BlackTeethController::m_audioClipsQ)
        .Field("m_audioClipsD", &BlackTeethController::m_audioClipsD)
        .Field("m_audioClips", &BlackTeethController::m_audioClips);
}

// Health leads because much else leans on it: HealthView and CariesZone here, and Microbe,
// CleanableItem, SprayZone and Gingivitis in the care tasks, have an m_health field. Changing its
// names or defaults reaches well beyond caries.
void RegisterCaries(Engine::TypeRegistry& registry) {
    // Maximum and current health both default to 1.0, so by default the component stands at full.
    // The registry treats them as independent: data that sets m_maxHealth to 3.0 and says nothing
    // of m_currentHealth describes 1.0 out of 3.0, a third.
    registry.Component<Health>("Health")
        .Base("Behaviour")
        .Field("m_maxHealth", &Health::m_maxHealth, 1.0f)
        .Field("m_currentHealth", &Health::m_currentHealth, 1.0f)
        .Field("m_changed", &Health::m_changed)
        .Field("m_damaged", &Health::m_damaged)
        .Field("m_healed", &Health::m_healed)
        .Field("m_killed", &Health::m_killed)
        .Method("Kill", &Health::Kill)
        .Method("Cure", &Health::Cure);
    registry.Component<HealthView>("HealthView")
        .Base("Behaviour")
        .Field("m_health", &HealthView::m_health)
        .Field("m_renderer", &HealthView::m_renderer)
        .Field("m_gradient", &HealthView::m_gradient)
        .Field("m_animationDuration", &HealthView::m_animationDuration, 0.2f)
        .Field("m_effects", &HealthView::m_effects)
        .Field("m_hideDelay", &HealthView::m_hideDelay, 1.0f)
        .Field("m_hideDuration", &HealthView::m_hideDuration, 0.5f);
    // The default damage, 1.0, is as large as the default maximum in Health. The two numbers sit
    // in different components, so look at both when changing either.
    registry.Component<DamageOnTrigger2D>("DamageOnTrigger2D")
        .Base("Behaviour")
        .Field("m_damage", &DamageOnTrigger2D::m_damage, 1.0f)
        .Field("m_useTag", &DamageOnTrigger2D::m_useTag, true)
        .Field("m_otherTag", &DamageOnTrigger2D::m_otherTag);
    // Normal and Caries are 0 and 1 here, but 1 and 6 in ToothState, and Caries among the task
    // kinds is 3. The numberings are unrelated, so a number must not be carried from one enum to
    // another.
    registry.Enum<CariesState>("CariesState", {{"Normal", 0}, {"Caries", 1}, {"Seal", 2}, {"UFLIght", 3}});
    registry.Component<CariesZone>("CariesZone")
        .Base("Behaviour")
        .Field("m_particles", &CariesZone::m_particles)
        .Field("m_health", &CariesZone::m_health);
    // Registration follows the nesting from the inside out: zones first, then Caries with its
    // m_cariesZones, then CariesTask with its m_cariesList, and further down the controller with
    // m_cariesTaskTemplate.
    registry.Component<Caries>("Caries")
        .Base("Behaviour")
        .Field("m_caries", &Caries::m_caries)
        .Field("m_dottedLine", &Caries::m_dottedLine)
        .Field("m_seal", &Caries::m_seal)
        .Field("m_dentalFilling", &Caries::m_dentalFilling)
        .Field("m_blocker", &Caries::m_blocker)
        .Field("m_cariesZones", &Caries::m_cariesZones)
        .Field("m_particle", &Caries::m_particle)
        .Field("m_scaleNodeHelper", &Caries::m_scaleNodeHelper)
        .Method("OnCariesHelper", &Caries::OnCariesHelper);
    registry.Component<CariesTask>("CariesTask").Base("Behaviour").Field("m_cariesList", &CariesTask::m_cariesList);
    auto drill = registry.Component<Drill>("Drill");
    drill.Base("DraggableItem2D")
        .Field("m_headCollider", &Drill::m_headCollider)
        .Field("m_animator", &Drill::m_animator)
        .Field("m_particles", &Drill::m_particles)
        .Field("m_volume", &Drill::m_volume, 0.5f);
    AssetMember(drill, "m_drillClip", &Drill::m_drillClip, "sound");
    registry.Component<CariesController>("CariesController")
        .Base("TeethTaskController")
        .Field("m_instrumentHolderSpace", &CariesController::m_instrumentHolderSpace)
        .Field("m_showNode", &CariesController::m_showNode)
        .Field("m_hideNode", &CariesController::m_hideNode)
        .Field("m_cariesTaskPosition", &CariesController::m_cariesTaskPosition)
        .Field("m_defaultTemplate", &CariesController::m_defaultTemplate)
        .Field("m_cariesTaskTemplate", &CariesController::m_cariesTaskTemplate)
        .Field("m_key", &CariesController::m_key);
    auto drawing = registry.Component<DrawingSprite>("DrawingSprite");
    AssetMember(drawing, "_brushSprite", &DrawingSprite::_brushSprite);
    // The shader is registered by name and not as a loaded object, so nothing at this point tells
    // whether a shader called DrawingMask exists. Renaming the shader means changing this default
    // too.
    drawing.Base("Behaviour")
        .Field("_soundKey", &DrawingSprite::_soundKey)
        .Field("_isActive", &DrawingSprite::_isActive, false)
        .Field("_isAlwaysEnabledDrawingCamera", &DrawingSprite::_isAlwaysEnabledDrawingCamera, false)
        .Field("_neededProgress", &DrawingSprite::_neededProgress, 0.9f)
        .Field("_completeFillTime", &DrawingSprite::_completeFillTime, 0.5f)
        .Field("_drawingShader", &DrawingSprite::_drawingShader, std::string("DrawingMask"))
        .Field("_brushSize", &DrawingSprite::_brushSize)
        .Method("Clean", &DrawingSprite::Clean);
}

// Writes one shared entry for two controllers. T needs no common interface for this, just members
// with these names; a class that lacks one fails to compile when the template is used with it. A
// field added here is demanded of both controllers at once.
template <class T>
void PaintingTask(Engine::TypeRegistry& registry, const char* name) {
    registry.Component<T>(name)
        .Base("DentistTaskController")
        .Field("m_instrumentHolderSpace", &T::m_instrumentHolderSpace)
        .Field("m_showNode", &T::m_showNode)
        .Field("m_hideNode", &T::m_hideNode)
        .Field("m_defaultTemplate", &T::m_defaultTemplate)
        .Field("m_key", &T::m_key)
        .Field("m_audioClip", &T::m_audioClip);
}

void RegisterSealing(Engine::TypeRegistry& registry) {
    // SealingTool and UFLight build on this entry and add little more than their tags. SealProbe
    // does not: it names DraggableItem2D directly, so it lists its own m_particles and has neither
    // m_headCollider nor m_touchStarted.
    registry.Type<PaintingInstrument>("PaintingInstrument")
        .Base("DraggableItem2D")
        .Field("m_headCollider", &PaintingInstrument::m_headCollider)
        .Field("m_particles", &PaintingInstrument::m_particles)
        .Field("m_touchStarted", &PaintingInstrument::m_touchStarted, false);
    registry.Component<SealingTool>("SealingTool")
        .Base("PaintingInstrument")
        .Field("m_sealingTag", &SealingTool::m_sealingTag)
        .Field("m_animator", &SealingTool::m_animator);
    registry.Component<UFLight>("UFLight").Base("PaintingInstrument").Field("m_UFLightTag", &UFLight::m_UFLightTag);
    registry.Component<SealProbe>("SealProbe")
        .Base("DraggableItem2D")
        .Field("m_headProvider", &SealProbe::m_headProvider)
        .Field("m_particles", &SealProbe::m_particles);
    // T does not appear among the parameters and cannot be deduced, so the class is written out.
    // The string beside it is a separate value, and the compiler will not notice if the two stop
    // matching.
    PaintingTask<SealingTaskController>(registry, "SealingTaskController");
    PaintingTask<UFLightController>(registry, "UFLightController");
}

void RegisterPatientAndHelpers(Engine::TypeRegistry& registry) {
    // The accessors person() and skin() are of no use here, since registration needs pointers to
    // the public members behind them. The china default repeats the initializer in
    // PatientSkinData, so change both together.
    auto skin = registry.Asset<PatientSkinData>("PatientSkinData");
    skin.Field("m_person", &PatientSkinData::m_person, PersonType::china)
        .Field("m_asset", &PatientSkinData::m_asset)
        .Field("m_skin", &PatientSkinData::m_skin);
    AssetMember(skin, "m_bodySprite", &PatientSkinData::m_bodySprite);
    // m_current is left out: it is private to PatientLoader and stands for the look in use during
    // the visit, read through current(). The data supplies the candidates in m_skinDatas, not the
    // choice.
    registry.Component<PatientLoader>("PatientLoader")
        .Base("Behaviour")
        .Field("m_skelAnim", &PatientLoader::m_skelAnim)
        .Field("m_bodyRenderer", &PatientLoader::m_bodyRenderer)
        .Field("m_skinDatas", &PatientLoader::m_skinDatas);
    // The numbers also work as bits: X is 1, Y is 2, and both together give 3, the number of All.
    // A new entry at 4 would keep that property, while renumbering would lose it.
    registry.Enum<Axis2D>("Axis2D", {{"None", 0}, {"X", 1}, {"Y", 2}, {"All", 3}});
    registry.Component<Flip2DTransform>("Flip2DTransform")
        .Base("Behaviour")
        .Field("m_axis", &Flip2DTransform::m_axis, Axis2D::X)
        .Field("m_center", &Flip2DTransform::m_center)
        .Field("m_space", &Flip2DTransform::m_space)
        .Field("m_flipTime", &Flip2DTransform::m_flipTime, 0.25f);
    // The default scales run from 1.0 to 1.15, so the upper one is 15 percent above the lower.
    // Nothing in the registration checks that _minScale stays below _maxScale.
    registry.Component<InstrumentAttention>("InstrumentAttention")
        .Base("Behaviour")
        .Field("_instrument", &InstrumentAttention::_instrument)
        .Field("_minScale", &InstrumentAttention::_minScale, 1.0f)
        .Field("_maxScale", &InstrumentAttention::_maxScale, 1.15f)
        .Field("_pulseSpeed", &InstrumentAttention::_pulseSpeed, 0.2f)
        .Field("_pauseBetweenPulses", &InstrumentAttention::_pauseBetweenPulses, 3.0f)
        .Field("_isRotation", &InstrumentAttention::_isRotation, false)
        .Method("StopPulsating", &InstrumentAttention::StopPulsating);
    registry.Component<ItemSetter>("ItemSetter")
        .Base("Behaviour")
        .Field("m_key", &ItemSetter::m_key)
        .Field("m_value", &ItemSetter::m_value)
        .Method("Apply", &ItemSetter::Apply);
}

}  // namespace

// The one entry point for the cabinet. It calls RegisterCareTasks itself, so a caller that ran
// both would send those types in twice. RegisterCabinet stays ahead of the treatments because it
// supplies their controller bases.
void Register(Engine::TypeRegistry& registry) {
    RegisterVisit(registry);
    RegisterTeeth(registry);
    RegisterCabinet(registry);
    RegisterTreatments(registry);
    RegisterBlackTeeth(registry);
    RegisterCaries(registry);
    RegisterSealing(registry);
    RegisterCareTasks(registry);
    RegisterPatientAndHelpers(registry);
    // Goes to the engine directly and not through the registry argument, so the check is not bound
    // to this registry; running Register on a second one makes this call again. CheckVisits is
    // handed over as a function pointer and is not run here.
    Engine::AddBuiltContentCheck("DentistCabinet.Visits", &CheckVisits);
}

}  // namespace Velmora::DentistCabinet
