/*
 * Makes the hub's components known to the type registry, so that scene data can name them and fill
 * their members. Register runs one helper per area, then hands over the hub's content check. The
 * helpers tie text names to member and method pointers; the text is what data uses, so a C++
 * member can be renamed freely, while a changed string loses touch with existing data. State that
 * the map works out while running, such as its start level, is not registered.
 */
#include "game/hub/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/ContentChecker.h"
#include "engine/core/TypeRegistry.h"
#include "game/hub/CutScenes.h"
#include "game/hub/HubContentCheck.h"
#include "game/hub/MainMenuController.h"
#include "game/hub/Map.h"
#include "game/hub/WaitingRoom.h"
#include "game/scripting/SoundField.h"

namespace Velmora::Hub {

namespace {

void RegisterMenu(Engine::TypeRegistry& registry) {
    // The numbers repeat those of MainMenuPersonType, and MainMenuPersonName keeps the same order
    // in its own table. A new member has to be added in all of these places and counted in
    // kMainMenuPersonCount. In the last family RhinoPapa is 13 and RhinoMama 14, the reverse of
    // the Rufo and Panda order.
    registry.Enum<MainMenuPersonType>(
        "MainMenuPersonType",
        {{"CatDaughter", 0}, {"CatPapa", 1}, {"RufoMama", 2}, {"RufoPapa", 3}, {"RufoSon", 4}, {"PandaDaughter", 5},
         {"PandaMama", 6}, {"PandaPapa", 7}, {"PandaSon", 8}, {"PigDaughter", 9}, {"PigMama", 10}, {"PigPapa", 11},
         {"RhinoDaughter", 12}, {"RhinoPapa", 13}, {"RhinoMama", 14}, {"RhinoSon", 15}});
    // m_nextScene is not among these fields: the controller's Start overwrites it each time, so a
    // value set beforehand would not last.
    registry.Component<MainMenu::MainMenuController>("MainMenuController")
        .Base("BaseSceneController")
        .Field("m_firstPhraseNode", &MainMenu::MainMenuController::m_firstPhraseNode)
        .Field("m_tasks", &MainMenu::MainMenuController::m_tasks)
        .Field("m_lastMapLevel", &MainMenu::MainMenuController::m_lastMapLevel)
        .Field("m_button", &MainMenu::MainMenuController::m_button);
    // The third argument of Field repeats the member's initialiser in the header, as it does for
    // _scene and m_speed further down; the two have to be changed together.
    registry.Component<FullSizePatientLoader>("FullSizePatientLoader")
        .Base("Behaviour")
        .Field("m_defaultPerson", &FullSizePatientLoader::m_defaultPerson, MainMenuPersonType::CatDaughter)
        .Field("m_skelAnim", &FullSizePatientLoader::m_skelAnim);
    // The field may stay empty, since Start tests _menuButton before it writes to it.
    registry.Component<MainMenuTargetScene>("MainMenuTargetScene")
        .Base("Behaviour")
        .Field("_menuButton", &MainMenuTargetScene::_menuButton);
}

void RegisterMap(Engine::TypeRegistry& registry) {
    // _mapLevels and _levels are separate lists matched by position: entry 4 of one belongs to
    // entry 4 of the other. Map does not set up its levels when the lengths differ or there are
    // fewer than eleven.
    registry.Component<Map>("Map")
        .Base("Behaviour")
        .Field("_mapLevels", &Map::_mapLevels)
        .Field("_levels", &Map::_levels)
        .Field("_diplomaNode", &Map::_diplomaNode)
        .Field("_dentistParticle", &Map::_dentistParticle)
        .Field("_localizedSoundNode", &Map::_localizedSoundNode)
        .Method("StopAutoLoad", &Map::StopAutoLoad)
        .Method("SwitchToPatientsReception", &Map::SwitchToPatientsReception);
    // The builder is kept in a variable because SoundField below takes it as an argument.
    // GotoSceneMap is not offered by name, so a call by name enters through OnLevelClicked and
    // meets its pause and blocked tests.
    auto level = registry.Component<SelectSceneMap>("SelectSceneMap")
                     .Base("Behaviour")
                     .Field("_key", &SelectSceneMap::_key)
                     .Field("_star", &SelectSceneMap::_star)
                     .Field("_taskName", &SelectSceneMap::_taskName)
                     .Field("_newLevelObject", &SelectSceneMap::_newLevelObject)
                     .Field("_pulsationEffect", &SelectSceneMap::_pulsationEffect)
                     .Field("_button", &SelectSceneMap::_button)
                     .Field("sceneName", &SelectSceneMap::sceneName)
                     .Method("OnLevelClicked", &SelectSceneMap::OnLevelClicked)
                     .Method("PlayEffects", &SelectSceneMap::PlayEffects)
                     .Method("DeActiveButton", &SelectSceneMap::DeActiveButton);
    // _levelOpenClip holds a shared asset and not a Ref to an object, and is registered apart from
    // the chain.
    Doable::SoundField(level, "_levelOpenClip", &SelectSceneMap::_levelOpenClip);
    // Start already links BackToScene to a button on the same entity; the method name lets other
    // content ask for the same switch.
    registry.Component<BackToMap>("BackToMap")
        .Base("Behaviour")
        .Field("_scene", &BackToMap::_scene, Vorn::Scenes::Map)
        .Method("BackToScene", &BackToMap::BackToScene);
    // m_rb is left out: Start looks the body up on the component's own entity, which therefore
    // needs a Rigidbody2D for the car to move.
    registry.Component<CarsMoveDirection>("CarsMoveDirection")
        .Base("Behaviour")
        .Field("m_speed", &CarsMoveDirection::m_speed, 1.0f)
        .Field("m_targetDirection", &CarsMoveDirection::m_targetDirection);
}

void RegisterCutScenes(Engine::TypeRegistry& registry) {
    registry.Component<StartMapCutScene>("StartMapCutScene")
        .Base("Behaviour")
        .Field("m_levels", &StartMapCutScene::m_levels)
        .Field("m_startBackGround", &StartMapCutScene::m_startBackGround)
        .Field("m_moneyPanel", &StartMapCutScene::m_moneyPanel)
        .Field("m_startAction", &StartMapCutScene::m_startAction)
        .Field("m_timeToFinish", &StartMapCutScene::m_timeToFinish, 0.0f)
        .Field("m_nextScene", &StartMapCutScene::m_nextScene, std::string("PatientsReception"))
        .Method("StartCutScene", &StartMapCutScene::StartCutScene)
        .Method("EndCutScene", &StartMapCutScene::EndCutScene)
        .Method("HideCutScene", &StartMapCutScene::HideCutScene);
    // Method names are given per component, so StartCutScene can appear here, in StartMapCutScene
    // and in Certificate.
    registry.Component<StartCutSceneController>("StartCutSceneController")
        .Base("Behaviour")
        .Field("m_papaWalkNode", &StartCutSceneController::m_papaWalkNode)
        .Field("m_startOrthoNode", &StartCutSceneController::m_startOrthoNode)
        .Method("StartCutScene", &StartCutSceneController::StartCutScene)
        .Method("EndCutScene", &StartCutSceneController::EndCutScene);
    registry.Component<StartHeroCutScene>("StartHeroCutScene")
        .Base("Behaviour")
        .Field("_animHero", &StartHeroCutScene::_animHero)
        .Field("_particle", &StartHeroCutScene::_particle)
        .Field("_moveNode", &StartHeroCutScene::_moveNode)
        .Field("_moveAnimationName", &StartHeroCutScene::_moveAnimationName)
        .Field("_idelAnimationName", &StartHeroCutScene::_idelAnimationName)
        .Method("StartMoveHero", &StartHeroCutScene::StartMoveHero);
    // The registered name leaves out the Reception namespace, just as MainMenuController leaves
    // out its own, so the text alone has to tell components apart.
    registry.Component<Reception::Certificate>("Certificate")
        .Base("Behaviour")
        .Field("_firstShowCertificateNode", &Reception::Certificate::_firstShowCertificateNode)
        .Field("_showCertificateNode", &Reception::Certificate::_showCertificateNode)
        .Field("_dravoStartPhrase", &Reception::Certificate::_dravoStartPhrase)
        .Field("_defaultActionsNode", &Reception::Certificate::_defaultActionsNode)
        .Method("StartCutScene", &Reception::Certificate::StartCutScene);
}

void RegisterWaitingRoom(Engine::TypeRegistry& registry) {
    registry.Component<ChairPatients>("ChairPatients")
        .Base("Behaviour")
        .Field("_patientPosition", &ChairPatients::_patientPosition)
        .Field("_listActiveChairs", &ChairPatients::_listActiveChairs);
    registry.Component<TaskPanelCounter>("TaskPanelCounter")
        .Base("Behaviour")
        .Field("_starsList", &TaskPanelCounter::_starsList)
        .Field("_starsParticle", &TaskPanelCounter::_starsParticle)
        .Field("_posPanel", &TaskPanelCounter::_posPanel)
        .Field("_completionNode", &TaskPanelCounter::_completionNode)
        .Field("countTask", &TaskPanelCounter::countTask, 3)
        .Field("num", &TaskPanelCounter::num, 3)
        .Method("InitStartScene", &TaskPanelCounter::InitStartScene)
        .Method("TaskCompletion", &TaskPanelCounter::TaskCompletion);
    // Kept in a variable for the two sound fields that follow the chain.
    auto patient = registry.Component<MovePatients>("MovePatients")
                       .Base("Behaviour")
                       .Field("_chairPatients", &MovePatients::_chairPatients)
                       .Field("_settingsPatient", &MovePatients::_settingsPatient)
                       .Field("_endPosition", &MovePatients::_endPosition)
                       .Field("_smokePlace", &MovePatients::_smokePlace)
                       .Field("_moveScanerNode", &MovePatients::_moveScanerNode)
                       .Field("_bigStar", &MovePatients::_bigStar)
                       .Field("_localizedSoundList", &MovePatients::_localizedSoundList)
                       .Field("_healNode", &MovePatients::_healNode)
                       .Method("EndPatientPlace1", &MovePatients::EndPatientPlace1);
    Doable::SoundField(patient, "_sitArmChairClip", &MovePatients::_sitArmChairClip);
    Doable::SoundField(patient, "_XrayScanerClip", &MovePatients::_XrayScanerClip);
    // _numberTask and numberTask are two fields that differ only in the leading underscore, with
    // defaults 0 and 6; a key typed with or without it reaches a different member.
    auto cloud = registry.Component<SettingsPatient>("SettingsPatient")
                     .Base("Behaviour")
                     .Field("_cloud", &SettingsPatient::_cloud)
                     .Field("_taskPatient", &SettingsPatient::_taskPatient)
                     .Field("_starsParticle", &SettingsPatient::_starsParticle)
                     .Custom(
                         "_listTaskCloud",
                         [](SettingsPatient& cloud, const Engine::Json& json, Engine::ReadContext& context) {
                             // The reader and writer here do the same as the pair that
                             // AssetListMember in HubFields.h builds, with "sprite" as the what
                             // argument.
                             return Engine::ReadAssetListField(cloud._listTaskCloud, json, context, "sprite");
                         },
                         [](const SettingsPatient& cloud, Engine::WriteContext&) { return Engine::WriteAssetListField(cloud._listTaskCloud); })
                     .Field("_nextPatient", &SettingsPatient::_nextPatient)
                     .Field("_testActive", &SettingsPatient::_testActive, false)
                     .Field("_numberTask", &SettingsPatient::_numberTask, 0)
                     .Field("_taskPanel", &SettingsPatient::_taskPanel)
                     .Field("numberTask", &SettingsPatient::numberTask, 6)
                     .Field("isActive", &SettingsPatient::isActive, false)
                     .Method("ShowCloud", &SettingsPatient::ShowCloud)
                     .Method("HideCloud", &SettingsPatient::HideCloud);
    Doable::SoundField(cloud, "_showCloudClip", &SettingsPatient::_showCloudClip);
    registry.Component<PatientPlace>("PatientPlace")
        .Base("Behaviour")
        .Field("_numberPlace", &PatientPlace::_numberPlace, 0)
        .Field("_wayPoints", &PatientPlace::_wayPoints)
        .Method("ChoosePlace", &PatientPlace::ChoosePlace);
    registry.Component<SmokePlace3>("SmokePlace3")
        .Base("Behaviour")
        .Field("_smoke", &SmokePlace3::_smoke)
        .Field("_scanerObjects", &SmokePlace3::_scanerObjects)
        .Method("StartSmoke", &SmokePlace3::StartSmoke);
    // With no fields or methods, this entry serves to let data name the component.
    registry.Component<PlaySoundsPatients>("PlaySoundsPatients").Base("Behaviour");
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterMenu(registry);
    RegisterMap(registry);
    RegisterCutScenes(registry);
    RegisterWaitingRoom(registry);
    // Only the function's address is handed over, so registration itself checks no scene.
    Engine::AddBuiltContentCheck("Velmora.Hub", &CheckHubScenes);
}

}  // namespace Velmora::Hub
