/*
 * Enters the reception's classes in the engine's type registry, binding string names to C++ types,
 * members and methods. RegisterReceptionTypes is the one function visible outside: it passes the
 * same registry through three local helpers and two functions from the corridor and errand
 * headers, then adds a content check. A chain starts with the kind of entry (Component, Type,
 * Record, Asset or Enum) and goes on with a base, fields, defaults and methods. Bases are given as
 * strings, so the compiler does not tie them to the C++ inheritance.
 */
#include "game/hub/RegisterReception.h"

#include "engine/core/AssetField.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"
#include "game/hub/HubFields.h"
#include "game/hub/ReceptionContentCheck.h"
#include "game/hub/errands/RegisterErrands.h"
#include "game/hub/checkout/Checkout.h"
#include "game/hub/corridor/RegisterCorridor.h"
#include "game/hub/errands/ErrandHelpers.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/hub/reception/PatientsReception.h"
#include "game/hub/reception/ReceptionController.h"
#include "game/hub/reception/WaitingPatient.h"

namespace Velmora::Reception {

namespace {

// WaitingPatient is entered first because the next two entries name it as their base; keep it
// ahead of them.
void RegisterPatients(Engine::TypeRegistry& registry) {
    // Entered with Type, while the two patients derived from it use Component. The third argument
    // of m_defaultPerson is its default, PersonType::china; the fields after it are given none
    // here.
    registry.Type<WaitingPatient>("WaitingPatient")
        .Base("Behaviour")
        .Field("m_defaultPerson", &WaitingPatient::m_defaultPerson, PersonType::china)
        .Field("m_animator", &WaitingPatient::m_animator)
        .Field("m_animations", &WaitingPatient::m_animations)
        .Field("m_collider", &WaitingPatient::m_collider)
        .Field("m_taskRenderer", &WaitingPatient::m_taskRenderer)
        .Field("m_additionalRenderer", &WaitingPatient::m_additionalRenderer)
        .Field("m_clickSoundNode", &WaitingPatient::m_clickSoundNode);
    registry.Component<NewReceptionPatients>("NewReceptionPatients").Base("WaitingPatient");
    // The builder is kept in a variable because AssetMember is a free function that takes it as an
    // argument and cannot be written as a link of the chain.
    auto desk = registry.Component<ReceptionPatient>("ReceptionPatient").Base("WaitingPatient");
    // The last argument is the kind of asset as a string, "sprite" here and "sound" for the step
    // clips below. It is plain text, so a typing error in it passes the compiler.
    AssetMember(desk, "m_unlockedSprite", &ReceptionPatient::m_unlockedSprite, "sprite");
    AssetMember(desk, "m_rewardedSprite", &ReceptionPatient::m_rewardedSprite, "sprite");
    registry.Component<TaskHolder>("TaskHolder").Base("Behaviour").Field("m_patients", &TaskHolder::m_patients);

    // Shares the names and defaults of m_spawnOnAwake, m_defaultCount and m_allUnlocked with
    // ReceptionController further down, yet both are entered straight under BaseSceneController.
    // The values are therefore written twice: changing the 5 here leaves the other controller's
    // default at 5.
    registry.Component<PatientsReceptionSpawnController>("PatientsReceptionSpawnController")
        .Base("BaseSceneController")
        .Field("m_spawnOnAwake", &PatientsReceptionSpawnController::m_spawnOnAwake, false)
        .Field("m_defaultCount", &PatientsReceptionSpawnController::m_defaultCount, 5)
        .Field("m_allUnlocked", &PatientsReceptionSpawnController::m_allUnlocked, false)
        .Field("m_miniGameController", &PatientsReceptionSpawnController::m_miniGameController)
        .Field("m_patientTemplate", &PatientsReceptionSpawnController::m_patientTemplate)
        .Field("m_avaliableTasks", &PatientsReceptionSpawnController::m_avaliableTasks)
        .Field("m_pointsOne", &PatientsReceptionSpawnController::m_pointsOne);
    registry.Component<ReceptionSoundController>("ReceptionSoundController")
        .Base("Behaviour")
        .Field("_patientsReception", &ReceptionSoundController::_patientsReception)
        .Field("_audioClips", &ReceptionSoundController::_audioClips);
    registry.Component<PatientBuilder>("PatientBuilder")
        .Base("Behaviour")
        .Field("m_animator", &PatientBuilder::m_animator)
        .Field("m_baseSkinBoy", &PatientBuilder::m_baseSkinBoy)
        .Field("m_baseSkinGirl", &PatientBuilder::m_baseSkinGirl)
        .Field("m_eyeBrowsSkins", &PatientBuilder::m_eyeBrowsSkins)
        .Field("m_noseSkins", &PatientBuilder::m_noseSkins)
        .Field("m_footSkins", &PatientBuilder::m_footSkins)
        .Field("m_hairSkins", &PatientBuilder::m_hairSkins)
        .Field("m_pantsSkins", &PatientBuilder::m_pantsSkins)
        .Field("m_suitSkins", &PatientBuilder::m_suitSkins)
        .Field("m_pantsGirl", &PatientBuilder::m_pantsGirl);
    // The three timing defaults are float literals: 10 for _delay, 0 for _duration and 3 for
    // _waitDelay. The variable outlives the chain for the step clip, which is added by the call
    // after it.
    auto passerBy = registry.Component<MassovkaController>("MassovkaController")
                        .Base("Behaviour")
                        .Field("_massovkaWay1", &MassovkaController::_massovkaWay1)
                        .Field("_massovkaWay2", &MassovkaController::_massovkaWay2)
                        .Field("_skeleton", &MassovkaController::_skeleton)
                        .Field("_transform", &MassovkaController::_transform)
                        .Field("_sortingLayer", &MassovkaController::_sortingLayer)
                        .Field("_delay", &MassovkaController::_delay, 10.0f)
                        .Field("_duration", &MassovkaController::_duration, 0.0f)
                        .Field("_waitDelay", &MassovkaController::_waitDelay, 3.0f)
                        .Field("_idleNode", &MassovkaController::_idleNode)
                        .Field("_walkNode", &MassovkaController::_walkNode)
                        .Field("_rotateNode", &MassovkaController::_rotateNode)
                        .Field("_rotateDefaultNode", &MassovkaController::_rotateDefaultNode);
    AssetMember(passerBy, "m_stepClip", &MassovkaController::m_stepClip, "sound");

    registry.Record<ReceptionPoint>("ReceptionPoint")
        .Field("transform", &ReceptionPoint::transform)
        .Field("order", &ReceptionPoint::order);
    registry.Component<ReceptionController>("ReceptionController")
        .Base("BaseSceneController")
        .Field("m_spawnOnAwake", &ReceptionController::m_spawnOnAwake, false)
        .Field("m_defaultCount", &ReceptionController::m_defaultCount, 5)
        .Field("m_allUnlocked", &ReceptionController::m_allUnlocked, false)
        .Field("m_patientTemplate", &ReceptionController::m_patientTemplate)
        .Field("m_avaliableTasks", &ReceptionController::m_avaliableTasks)
        .Field("m_points", &ReceptionController::m_points);
    // The default eases differ by axis. Halfway through a tween OutCubic has covered 0.875 of the
    // distance and InCubic 0.125, so X and Y moves run side by side follow a curve instead of a
    // straight line. The casts at the end select the forms of Show and Hide that take nothing and
    // return nothing; without them an overloaded name gives no single address to bind.
    registry.Component<ReceptionTaskView>("ReceptionTaskView")
        .Base("Behaviour")
        .Field("m_sortingGroup", &ReceptionTaskView::m_sortingGroup)
        .Field("m_taskRenderer", &ReceptionTaskView::m_taskRenderer)
        .Field("m_additionalRenderer", &ReceptionTaskView::m_additionalRenderer)
        .Field("m_collider", &ReceptionTaskView::m_collider)
        .Field("m_toggleTime", &ReceptionTaskView::m_toggleTime, 0.5f)
        .Field("m_shownParams", &ReceptionTaskView::m_shownParams)
        .Field("m_showTweenParams", &ReceptionTaskView::m_showTweenParams)
        .Field("m_shownNode", &ReceptionTaskView::m_shownNode)
        .Field("m_hiddenParams", &ReceptionTaskView::m_hiddenParams)
        .Field("m_hideTweenParams", &ReceptionTaskView::m_hideTweenParams)
        .Field("m_moveXEase", &ReceptionTaskView::m_moveXEase, Engine::Ease::OutCubic)
        .Field("m_moveYEase", &ReceptionTaskView::m_moveYEase, Engine::Ease::InCubic)
        .Method("Show", static_cast<void (ReceptionTaskView::*)()>(&ReceptionTaskView::Show))
        .Method("Hide", static_cast<void (ReceptionTaskView::*)()>(&ReceptionTaskView::Hide));
}

// DrinksMachineBase names MiniGameTaskController as its base, so it stays below that entry. The
// variables errand and patient hold the builders that AssetMember needs as an argument.
void RegisterErrandHub(Engine::TypeRegistry& registry) {
    // Names and numbers are paired by hand, not taken from the C++ enum, so a change to its values
    // has to be repeated here. The strings are keys: "drinkMashine" stands for 1 in exactly this
    // spelling, and respelling it would change the registered name.
    registry.Enum<TypeMiniGameTask>("TypeMiniGameTask", {{"cooler", 0}, {"drinkMashine", 1}, {"pharmacy", 2}});
    auto errand = registry.Asset<MiniGameTask>("MiniGameTask");
    AssetMember(errand, "m_taskSprite", &MiniGameTask::m_taskSprite, "sprite");
    errand.Field("m_tasks", &MiniGameTask::m_tasks);
    // A Type entry like WaitingPatient. Its start and finish clips are ordinary Field calls, not
    // AssetMember, so no asset kind is stated for them.
    registry.Type<MiniGameTaskController>("MiniGameTaskController")
        .Base("TaskController")
        .Field("m_startClip", &MiniGameTaskController::m_startClip)
        .Field("m_finishClip", &MiniGameTaskController::m_finishClip);
    registry.Record<MiniGameTemplate>("MiniGameTemplate")
        .Field("taskType", &MiniGameTemplate::taskType)
        .Field("m_template", &MiniGameTemplate::m_template);
    registry.Type<ToiletErrandBase>("ToiletErrandBase").Base("Behaviour");
    registry.Record<MiniGameWays>("MiniGameWays").Field("waysPoints", &MiniGameWays::waysPoints);
    // Sits directly under Behaviour rather than WaitingPatient, so m_defaultPerson, m_animator,
    // m_taskRenderer and m_clickSoundNode are bound again here. The default person is the same in
    // both entries; change them together if they are to stay equal.
    auto patient = registry.Component<MiniGamePatients>("MiniGamePatients")
                       .Base("Behaviour")
                       .Field("m_defaultPerson", &MiniGamePatients::m_defaultPerson, PersonType::china)
                       .Field("m_animator", &MiniGamePatients::m_animator)
                       .Field("m_skinsBuilder", &MiniGamePatients::m_skinsBuilder)
                       .Field("m_endAnimations", &MiniGamePatients::m_endAnimations)
                       .Field("m_showTaskNode", &MiniGamePatients::m_showTaskNode)
                       .Field("m_hideTaskNode", &MiniGamePatients::m_hideTaskNode)
                       .Field("m_idleNode", &MiniGamePatients::m_idleNode)
                       .Field("m_walkNode", &MiniGamePatients::m_walkNode)
                       .Field("m_rotateNode", &MiniGamePatients::m_rotateNode)
                       .Field("m_taskRenderer", &MiniGamePatients::m_taskRenderer)
                       .Field("m_clickSoundNode", &MiniGamePatients::m_clickSoundNode);
    AssetMember(patient, "m_stepClip", &MiniGamePatients::m_stepClip, "sound");
    registry.Component<PapaPhraseController>("PapaPhraseController")
        .Base("Behaviour")
        .Field("_papa", &PapaPhraseController::_papa)
        .Field("_moveInReception", &PapaPhraseController::_moveInReception)
        .Field("_moveOutReception", &PapaPhraseController::_moveOutReception)
        .Field("_talkNode", &PapaPhraseController::_talkNode)
        .Field("_idleNode", &PapaPhraseController::_idleNode)
        .Field("_walkNode", &PapaPhraseController::_walkNode)
        .Field("_audioClips", &PapaPhraseController::_audioClips)
        .Field("_activatedDelay", &PapaPhraseController::_activatedDelay, 0.0f)
        .Field("_papaMoveDelay", &PapaPhraseController::_papaMoveDelay, 0.0f);
    registry.Component<MiniGameReceptionController>("MiniGameReceptionController")
        .Base("Behaviour")
        .Field("m_miniGamePatientTemplate", &MiniGameReceptionController::m_miniGamePatientTemplate)
        .Field("m_wcController", &MiniGameReceptionController::m_wcController)
        .Field("m_patientPoints", &MiniGameReceptionController::m_patientPoints)
        .Field("m_miniGameTaskControllers", &MiniGameReceptionController::m_miniGameTaskControllers)
        .Field("m_miniGameTask", &MiniGameReceptionController::m_miniGameTask)
        .Field("m_patientsSoundController", &MiniGameReceptionController::m_patientsSoundController)
        .Field("m_patientPhraseDelay", &MiniGameReceptionController::m_patientPhraseDelay, 0.0f)
        .Field("m_timeSpawning", &MiniGameReceptionController::m_timeSpawning, 0.0f)
        .Field("m_miniGamePosSpawner", &MiniGameReceptionController::m_miniGamePosSpawner)
        .Field("m_papaController", &MiniGameReceptionController::m_papaController)
        .Field("m_audioClips", &MiniGameReceptionController::m_audioClips)
        .Field("m_miniGameSound", &MiniGameReceptionController::m_miniGameSound);
    // The registered name is not the class name: this Button goes by "ReceptionButton", which
    // keeps it apart from the engine's own Button class. OnClicked is bound as a field, not with
    // Method, so it is entered as data rather than as a call.
    registry.Component<Button>("ReceptionButton")
        .Base("Behaviour")
        .Field("_isGroup", &Button::_isGroup, false)
        .Field("_offState", &Button::_offState)
        .Field("_onState", &Button::_onState)
        .Field("_soundNode", &Button::_soundNode)
        .Field("_index", &Button::_index, 0)
        .Field("OnClicked", &Button::OnClicked);
    registry.Type<DrinksMachineBase>("DrinksMachineBase").Base("MiniGameTaskController");
    registry.Component<NumbersHelpManager>("NumbersHelpManager")
        .Base("Behaviour")
        .Field("m_listButtons", &NumbersHelpManager::m_listButtons)
        .Field("m_mashineController", &NumbersHelpManager::m_mashineController);
    registry.Component<HandHelper>("HandHelper")
        .Base("Behaviour")
        .Field("m_posHand", &HandHelper::m_posHand)
        .Field("m_defaultPosHand", &HandHelper::m_defaultPosHand)
        .Field("m_handPillowPos", &HandHelper::m_handPillowPos);
}

// The using directive lets the checkout types be named without their namespace and ends with this
// function, so the names do not spill into the rest of the file. The last entry writes the
// namespace out in full all the same.
void RegisterCheckoutTypes(Engine::TypeRegistry& registry) {
    using namespace DentistCabinetPatinets;
    registry.Component<CheckoutEntryView>("CheckoutEntryView")
        .Base("Behaviour")
        .Field("m_toggle", &CheckoutEntryView::m_toggle)
        .Field("m_signImage", &CheckoutEntryView::m_signImage)
        .Field("m_priceText", &CheckoutEntryView::m_priceText)
        .Field("m_showToggleNode", &CheckoutEntryView::m_showToggleNode)
        .Field("m_hideToggleNode", &CheckoutEntryView::m_hideToggleNode)
        .Field("m_showSignNode", &CheckoutEntryView::m_showSignNode)
        .Field("m_hideSignNode", &CheckoutEntryView::m_hideSignNode)
        .Field("m_showPriceNode", &CheckoutEntryView::m_showPriceNode)
        .Field("m_hidePriceNode", &CheckoutEntryView::m_hidePriceNode);
    registry.Record<DentistTaskInfo>("DentistTaskInfo")
        .Field("taskType", &DentistTaskInfo::taskType)
        .Field("soundPath", &DentistTaskInfo::soundPath)
        .Field("priceRange", &DentistTaskInfo::priceRange);
    // PlayAnimation is bound by a bare member pointer, which works while the name has one form. An
    // overload would need a cast like the ones for Show and Hide. The builder is kept for the
    // sprite list.
    auto bill = registry.Component<CheckoutController>("CheckoutController")
                    .Base("Behaviour")
                    .Field("m_parent", &CheckoutController::m_parent)
                    .Field("m_viewTemplate", &CheckoutController::m_viewTemplate)
                    .Field("m_signature", &CheckoutController::m_signature)
                    .Field("m_totalPriceText", &CheckoutController::m_totalPriceText)
                    .Field("m_finishedNode", &CheckoutController::m_finishedNode)
                    .Field("m_taskInfos", &CheckoutController::m_taskInfos)
                    .Field("m_priceSoundPaths", &CheckoutController::m_priceSoundPaths)
                    .Field("m_totalPriceSoundPath", &CheckoutController::m_totalPriceSoundPath)
                    .Method("PlayAnimation", &CheckoutController::PlayAnimation);
    AssetListMember(bill, "m_signSprites", &CheckoutController::m_signSprites, "sprite");
    registry.Record<ScenePhrasePair>("ScenePhrasePair")
        .Field("sceneName", &ScenePhrasePair::sceneName)
        .Field("soundPath", &ScenePhrasePair::soundPath);
    // DentistCabinetController is registered as "CheckoutSceneController", so a search for the
    // class name will not find text that uses the registered one. Keep the string when renaming
    // the class.
    registry.Component<DentistCabinetPatinets::DentistCabinetController>("CheckoutSceneController")
        .Base("BaseSceneController")
        .Field("m_checkout", &DentistCabinetPatinets::DentistCabinetController::m_checkout)
        .Field("m_enterNode", &DentistCabinetPatinets::DentistCabinetController::m_enterNode)
        .Field("m_checkoutNode", &DentistCabinetPatinets::DentistCabinetController::m_checkoutNode)
        .Field("m_pairs", &DentistCabinetPatinets::DentistCabinetController::m_pairs);
}

}  // namespace

// Runs the local helpers first, then the corridor and the errand games, all on the caller's
// registry. The helpers enter bases such as ToiletErrandBase and MiniGameTaskController, so types
// entered later can name them.
void RegisterReceptionTypes(Engine::TypeRegistry& registry) {
    RegisterPatients(registry);
    RegisterErrandHub(registry);
    RegisterCheckoutTypes(registry);
    RegisterCorridorTypes(registry);
    RegisterErrandGames(registry);
    // Passes the address of CheckReceptionScenes under a text name, without calling it in this
    // line. The registry is not an argument, so this step does not go through it.
    Engine::AddBuiltContentCheck("Velmora.Reception", &CheckReceptionScenes);
}

}  // namespace Velmora::Reception
