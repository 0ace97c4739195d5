/*
 * Ties the kit's C++ types to the names under which scenes and assets refer to them. Each helper
 * handles one group, giving enums their name and number pairs, and records, assets and components
 * their fields, bases and callable methods. Sprites take a separate path through SpriteMember and
 * SpriteList, which store them as asset references. Register runs the helpers in turn and then
 * adds a content check. The strings are data keys independent of the C++ names, so changing one
 * means changing the data that uses it.
 */
#include "game/kit/Register.h"

#include "engine/core/ContentChecker.h"
#include "game/kit/InstrumentSkin.h"
#include "game/kit/ItemDatabase.h"
#include "game/kit/KitContentCheck.h"
#include "game/kit/KitFields.h"
#include "game/kit/KitInstruments.h"
#include "game/kit/SetSkeletonSkin.h"
#include "game/kit/SkinLock.h"
#include "game/kit/TableKit.h"
#include "game/kit/SkinController.h"
#include "game/kit/SuitCaseItems.h"

namespace Velmora::Kit {

namespace {

// SpriteMember takes the builder by non-const reference and returns nothing, so it cannot sit in a
// call chain. Types with a sprite therefore keep their builder in a variable, and the other types
// are described in one expression.
void RegisterItems(Engine::TypeRegistry& registry) {
    registry.Enum<ItemLockType>("ItemLockType", {{"Unlocked", 0}, {"Rewarded", 1}});
    auto skin = registry.Record<ItemSkinEntry>("ItemSkinEntry");
    skin.Field("m_lockType", &ItemSkinEntry::m_lockType);
    SpriteMember(skin, "m_sprite", &ItemSkinEntry::m_sprite);
    skin.Field("m_objectTemplate", &ItemSkinEntry::m_objectTemplate);
    // An entry holds its skins as a list of the record registered above, and the database holds a
    // list of entries, so the three are registered from the inside out.
    registry.Record<ItemEntry>("ItemEntry").Field("m_key", &ItemEntry::m_key).Field("m_skins", &ItemEntry::m_skins);
    registry.Asset<ItemDatabase>("ItemDatabase").Field("m_entries", &ItemDatabase::m_entries);

    // Pairs a lock type with the sprite for it; ItemLockData carries these pairs as a list.
    auto pair = registry.Record<ItemLockSpritePair>("ItemLockSpritePair");
    pair.Field("lockType", &ItemLockSpritePair::lockType);
    SpriteMember(pair, "sprite", &ItemLockSpritePair::sprite);
    registry.Component<ItemLockData>("ItemLockData").Base("Behaviour").Field("m_pairs", &ItemLockData::m_pairs);

    auto loader = registry.Component<ItemSkinLoader>("ItemSkinLoader");
    loader.Base("Behaviour").Field("m_key", &ItemSkinLoader::m_key).Field("m_renderer", &ItemSkinLoader::m_renderer);
    SpriteMember(loader, "m_defaultSprite", &ItemSkinLoader::m_defaultSprite);
    // Apply is exposed by name, so data can trigger it on the component.
    auto setter = registry.Component<ItemSkinSetter>("ItemSkinSetter");
    setter.Base("Behaviour").Field("m_key", &ItemSkinSetter::m_key).Method("Apply", &ItemSkinSetter::Apply);
    SpriteMember(setter, "m_sprite", &ItemSkinSetter::m_sprite);
}

// The registered names carry the "SuitCaseCollect." prefix. It keeps this group's
// InstrumentSkinManager apart from the component registered under the plain name in
// RegisterTableKit.
void RegisterSuitCase(Engine::TypeRegistry& registry) {
    using namespace SuitCaseCollect;
    using ListScreen = SuitCaseCollect::InstrumentSkinManager;
    // A nested type is registered under its dotted name, as the C++ scope does not reach the data.
    // A scale of 1 is the default, which leaves a size unchanged when multiplied by it.
    registry.Record<SkinController::ItemControllerPair>("SkinController.ItemControllerPair")
        .Field("taskType", &SkinController::ItemControllerPair::taskType)
        .Field("key", &SkinController::ItemControllerPair::key)
        .Field("scale", &SkinController::ItemControllerPair::scale, 1.0f);
    // The scene controller of the group, and the one type here based on "BaseSceneController"
    // instead of "Behaviour". The third argument of some fields is their default: the controller
    // starts on awake and creates shadows unless data says otherwise, and animations take 0.5.
    registry.Component<SkinController>("SuitCaseCollect.SkinController")
        .Base("BaseSceneController")
        .Field("m_skinManager", &SkinController::m_skinManager)
        .Field("m_viewTemplate", &SkinController::m_viewTemplate)
        .Field("m_movableTemplate", &SkinController::m_movableTemplate)
        .Field("m_itemPairs", &SkinController::m_itemPairs)
        .Field("m_startOnAwake", &SkinController::m_startOnAwake, true)
        .Field("m_startPosition", &SkinController::m_startPosition)
        .Field("m_itemPositions", &SkinController::m_itemPositions)
        .Field("m_casePositions", &SkinController::m_casePositions)
        .Field("m_animationTime", &SkinController::m_animationTime, 0.5f)
        .Field("m_createInstrumentShadows", &SkinController::m_createInstrumentShadows, true)
        .Field("m_gizmoScale", &SkinController::m_gizmoScale, 0.2f)
        .Field("m_defaultTask", &SkinController::m_defaultTask)
        .Field("itemsShown", &SkinController::itemsShown)
        .Field("itemsStartedShowing", &SkinController::itemsStartedShowing)
        .Field("itemsHidden", &SkinController::itemsHidden)
        .Field("itemsStartedHiding", &SkinController::itemsStartedHiding)
        .Field("finished", &SkinController::finished)
        .Method("MoveNext", &SkinController::MoveNext)
        .Method("ShowItems", &SkinController::ShowItems)
        .Method("HideItems", &SkinController::HideItems);
    // Move, rotate and scale have separate parameter fields, so data can set each of them on its
    // own.
    registry.Component<SkinView>("SuitCaseCollect.SkinView")
        .Base("Behaviour")
        .Field("m_collider", &SkinView::m_collider)
        .Field("m_renderer", &SkinView::m_renderer)
        .Field("m_additionalRenderer", &SkinView::m_additionalRenderer)
        .Field("m_moveParams", &SkinView::m_moveParams)
        .Field("m_rotateParams", &SkinView::m_rotateParams)
        .Field("m_scaleParams", &SkinView::m_scaleParams)
        .Field("m_index", &SkinView::m_index);
    // Holds the controller and one node for each stage: showing, hiding, shown, hidden and
    // finished. Each node has its own key, so a stage can be set without touching the others.
    registry.Component<SkinControllerSounds>("SuitCaseCollect.SkinControllerSounds")
        .Base("Behaviour")
        .Field("m_controller", &SkinControllerSounds::m_controller)
        .Field("m_itemsShowingNode", &SkinControllerSounds::m_itemsShowingNode)
        .Field("m_itemsHidingNode", &SkinControllerSounds::m_itemsHidingNode)
        .Field("m_itemsShownNode", &SkinControllerSounds::m_itemsShownNode)
        .Field("m_itemsHiddenNode", &SkinControllerSounds::m_itemsHiddenNode)
        .Field("m_finishedNode", &SkinControllerSounds::m_finishedNode);
    // ListScreen is the local alias for the prefixed manager; the alias exists only in this
    // function, and data sees the full name. The vertical spacing has a negative default of -65.
    registry.Component<ListScreen>("SuitCaseCollect.InstrumentSkinManager")
        .Base("Behaviour")
        .Field("m_uiSkinItemTemplate", &ListScreen::m_uiSkinItemTemplate)
        .Field("m_skinView", &ListScreen::m_skinView)
        .Field("m_skinButtonsHolder", &ListScreen::m_skinButtonsHolder)
        .Field("m_listGridComponent", &ListScreen::m_listGridComponent)
        .Field("m_skinItemTemplate", &ListScreen::m_skinItemTemplate)
        .Field("m_itemsViewContent", &ListScreen::m_itemsViewContent)
        .Field("m_gridGroup", &ListScreen::m_gridGroup)
        .Field("m_newSpacingY", &ListScreen::m_newSpacingY, -65.0f)
        .Field("finished", &ListScreen::finished)
        .Method("OnItemSelected", &ListScreen::OnItemSelected)
        .Method("OnOpenView", &ListScreen::OnOpenView)
        .Method("OnClosedView", &ListScreen::OnClosedView);
    // Click is exposed by name, and the key, number and colour are plain fields, so one template
    // can be set up differently for each entry.
    registry.Component<DefaultSkinItem>("SuitCaseCollect.DefaultSkinItem")
        .Base("Behaviour")
        .Field("m_key", &DefaultSkinItem::m_key)
        .Field("m_image", &DefaultSkinItem::m_image)
        .Field("m_shadowButton", &DefaultSkinItem::m_shadowButton)
        .Field("m_checkMark", &DefaultSkinItem::m_checkMark)
        .Field("m_color", &DefaultSkinItem::m_color)
        .Field("m_number", &DefaultSkinItem::m_number)
        .Method("Click", &DefaultSkinItem::Click);
    // Select is the entry that data can call. Unlike DefaultSkinItem, this type binds renderers
    // instead of an image.
    registry.Component<SkinItem>("SuitCaseCollect.SkinItem")
        .Base("Behaviour")
        .Field("m_key", &SkinItem::m_key)
        .Field("m_renderer", &SkinItem::m_renderer)
        .Field("m_additionalRenderer", &SkinItem::m_additionalRenderer)
        .Field("m_viewItem", &SkinItem::m_viewItem)
        .Field("m_toggle", &SkinItem::m_toggle)
        .Field("m_index", &SkinItem::m_index)
        .Method("Select", &SkinItem::Select);
    // AddDirection is callable from data, which lets two arrows share one component; m_step
    // defaults to 0.1.
    registry.Component<ScrollBarArrowsControll>("SuitCaseCollect.ScrollBarArrowsControll")
        .Base("Behaviour")
        .Field("m_step", &ScrollBarArrowsControll::m_step, 0.1f)
        .Field("m_scrollRect", &ScrollBarArrowsControll::m_scrollRect)
        .Method("AddDirection", &ScrollBarArrowsControll::AddDirection);
}

// TypeObject, SkinInstruments, ListTypeOfWork and InstrumentSkinData are registered ahead of the
// assets and components that follow. RegisterKitInstruments relies on TypeObject too, and Register
// calls it after this function.
void RegisterTableKit(Engine::TypeRegistry& registry) {
    // The numbers must stay in step with the C++ enum and run without gaps from 0, because
    // NextButton::ClickButton counts through the types by casting integers to TypeObject. Changing
    // a number would also give another meaning to data stored as numbers.
    registry.Enum<TypeObject>("TypeObject", {{"Spray", 0}, {"Drill", 1}, {"Anesthesia", 2}, {"Lighter", 3}, {"Nippers", 4},
                                             {"Probe", 5}, {"SalivaTube", 6}, {"ToothBrush", 7}, {"SealProbe", 8},
                                             {"Bracket", 9}});
    // One chosen skin: an index and the instrument type it belongs to. The odd capitals in
    // "typeINstrument" match the member and are part of the key.
    registry.Record<SkinInstruments>("SkinInstruments")
        .Field("indexInstrument", &SkinInstruments::indexInstrument)
        .Field("typeINstrument", &SkinInstruments::typeINstrument);
    registry.Record<ListTypeOfWork>("ListTypeOfWork").Field("listType", &ListTypeOfWork::listType);
    // index and type are bound as plain fields, while mainImage goes through SpriteMember and is
    // written as an asset reference.
    auto skin = registry.Record<InstrumentSkinData>("InstrumentSkinData");
    skin.Field("index", &InstrumentSkinData::index).Field("type", &InstrumentSkinData::type);
    SpriteMember(skin, "mainImage", &InstrumentSkinData::mainImage);
    // Registered as an asset, not a component, so several components can point to one database:
    // TableSpawnInstrument, PanelSkinManager and InstrumentSkinManager each have a _database
    // field.
    registry.Asset<InstrumentSkinDatabase>("InstrumentSkinDatabase")
        .Field("instrumentSkinList", &InstrumentSkinDatabase::instrumentSkinList)
        .Field("currentInstrumentSkin", &InstrumentSkinDatabase::currentInstrumentSkin);
    registry.Component<TableSpawnInstrument>("TableSpawnInstrument")
        .Base("Behaviour")
        .Field("_instruments", &TableSpawnInstrument::_instruments)
        .Field("_listTypeOfWork", &TableSpawnInstrument::_listTypeOfWork)
        .Field("_database", &TableSpawnInstrument::_database);
    // Select is exposed for a tap. RequiredIcon listens to this type's OnTableIconSelected, so the
    // table's instruments can complete an icon as a Skin does.
    registry.Component<TableInstrument>("TableInstrument")
        .Base("Behaviour")
        .Field("_typeInstrument", &TableInstrument::_typeInstrument)
        .Field("_index", &TableInstrument::_index)
        .Field("_endPosition", &TableInstrument::_endPosition)
        .Field("_skinLock", &TableInstrument::_skinLock)
        .Method("Select", &TableInstrument::Select);
    registry.Component<PanelSkinManager>("PanelSkinManager")
        .Base("Behaviour")
        .Field("_panel", &PanelSkinManager::_panel)
        .Field("_sprites", &PanelSkinManager::_sprites)
        .Field("_database", &PanelSkinManager::_database)
        .Field("_listTypeOfWork", &PanelSkinManager::_listTypeOfWork)
        .Field("from", &PanelSkinManager::from)
        .Field("to", &PanelSkinManager::to)
        .Method("MoveBackPanel", &PanelSkinManager::MoveBackPanel);
    // SelectionSkin is exposed for the skin's button. The type's static events drive much of the
    // button row: pack closing, pulsing, icon completion and the continue button.
    registry.Component<Skin>("Skin")
        .Base("Behaviour")
        .Field("indexName", &Skin::indexName)
        .Field("indexSkin", &Skin::indexSkin)
        .Field("typeOfSkin", &Skin::typeOfSkin)
        .Field("button", &Skin::button)
        .Method("SelectionSkin", &Skin::SelectionSkin);
    // The plain-named manager, whose OnChangeSkin event carries the new sprite to the Instrument
    // buttons. "bloker" is spelled as in the member and must match the data.
    registry.Component<InstrumentSkinManager>("InstrumentSkinManager")
        .Base("Behaviour")
        .Field("bloker", &InstrumentSkinManager::bloker)
        .Field("instrumentsCount", &InstrumentSkinManager::instrumentsCount)
        .Field("_database", &InstrumentSkinManager::_database);
    registry.Component<InstrumentPanel>("InstrumentPanel")
        .Base("Behaviour")
        .Field("_typeInstrument", &InstrumentPanel::_typeInstrument)
        .Field("_particle", &InstrumentPanel::_particle)
        .Field("image", &InstrumentPanel::image);
    registry.Component<HideSilhouette>("HideSilhouette").Base("Behaviour").Field("_type", &HideSilhouette::_type);

    // LockState has no name for 0: Rewarded is 1 and Free is 2. LockType starts at 0.
    registry.Enum<LockState>("LockState", {{"Rewarded", 1}, {"Free", 2}});
    registry.Enum<LockType>("LockType", {{"Sprite", 0}, {"UI", 1}});
    auto blocker = registry.Record<LockBlockerPair>("LockBlockerPair");
    blocker.Field("lockState", &LockBlockerPair::lockState);
    SpriteMember(blocker, "iconBlocker", &LockBlockerPair::iconBlocker);
    registry.Component<SkinLockData>("SkinLockData").Base("Behaviour").Field("lockersPairs", &SkinLockData::lockersPairs);
    // lockState is given Rewarded explicitly as its default, since a zero value would name no
    // state. Three methods are exposed, so data can start a selection, refresh the state or run
    // the index name check.
    registry.Component<SkinLock>("SkinLock")
        .Base("Behaviour")
        .Field("_tableInstrument", &SkinLock::_tableInstrument)
        .Field("_lockSpriteSP", &SkinLock::_lockSpriteSP)
        .Field("_lockSpriteImage", &SkinLock::_lockSpriteImage)
        .Field("_pauseDilogue", &SkinLock::_pauseDilogue)
        .Field("indexName", &SkinLock::indexName)
        .Field("lockState", &SkinLock::lockState, LockState::Rewarded)
        .Field("lockType", &SkinLock::lockType, LockType::Sprite)
        .Field("data", &SkinLock::data)
        .Field("button", &SkinLock::button)
        .Method("SelectionSkins", &SkinLock::SelectionSkins)
        .Method("UpdateState", &SkinLock::UpdateState)
        .Method("CheckIndexNames", &SkinLock::CheckIndexNames);
}

// Each patient skin joins a sprite and a patient type to a skeleton skin name; the component holds
// the list of them and the body renderer.
void RegisterPatientSkin(Engine::TypeRegistry& registry) {
    auto skin = registry.Record<SetSkeletonSkin::PatientSkin>("SetSkeletonSkin.PatientSkin");
    SpriteMember(skin, "_sprite", &SetSkeletonSkin::PatientSkin::_sprite);
    skin.Field("_patientType", &SetSkeletonSkin::PatientSkin::_patientType)
        .Field("_skeletonSkinName", &SetSkeletonSkin::PatientSkin::_skeletonSkinName);
    registry.Component<SetSkeletonSkin>("SetSkeletonSkin")
        .Base("Behaviour")
        .Field("_availablePatientSkins", &SetSkeletonSkin::_availablePatientSkins)
        .Field("_bodyRenderer", &SetSkeletonSkin::_bodyRenderer);
}

// Base types come before the ones derived from them: BasePartSkinable before FingerBasePart, and
// InstrumentSkin before its three variants. Keep that order when adding a variant.
void RegisterInstrumentSkins(Engine::TypeRegistry& registry) {
    // scale defaults to 1, while the offsets and the rotation have no explicit default here.
    auto clothes = registry.Record<ElementOfClothes>("ElementOfClothes");
    clothes.Field("slot", &ElementOfClothes::slot)
        .Field("scale", &ElementOfClothes::scale, 1.0f)
        .Field("regionOffsetX", &ElementOfClothes::regionOffsetX)
        .Field("regionOffsetY", &ElementOfClothes::regionOffsetY)
        .Field("rotationZ", &ElementOfClothes::rotationZ);
    SpriteMember(clothes, "sprite", &ElementOfClothes::sprite);
    registry.Component<BasePartSkinable>("BasePartSkinable")
        .Base("Behaviour")
        .Field("_isOnTray", &BasePartSkinable::_isOnTray)
        .Field("dragHelper", &BasePartSkinable::dragHelper);
    // Adds no fields of its own; it is registered so that data can name the type, and
    // "BasePartSkinable" is given as its base.
    registry.Component<FingerBasePart>("FingerBasePart").Base("BasePartSkinable");
    registry.Component<DragHelper>("DragHelper").Base("Behaviour");
    auto skin = registry.Component<InstrumentSkin>("InstrumentSkin");
    // takeThisSprite and useDrag are on unless data turns them off; isIconized has no explicit
    // default.
    skin.Base("Behaviour")
        .Field("basePart", &InstrumentSkin::basePart)
        .Field("takeThisSprite", &InstrumentSkin::takeThisSprite, true)
        .Field("isIconized", &InstrumentSkin::isIconized)
        .Field("useDrag", &InstrumentSkin::useDrag, true)
        .Field("_typeInstrument", &InstrumentSkin::_typeInstrument);
    SpriteMember(skin, "basePartSkin", &InstrumentSkin::basePartSkin);
    // A list needs SpriteList: it writes one reference per sprite, in order, into an array.
    // SpriteMember accepts a single sprite pointer only.
    SpriteList(skin, "_skinsInstruments", &InstrumentSkin::_skinsInstruments);
    // Adds secondary parts to the InstrumentSkin base. The sprites of those parts form two lists,
    // each with its own key.
    auto injector = registry.Component<AnasthesiaSkin>("AnasthesiaSkin");
    injector.Base("InstrumentSkin").Field("secondaryParts", &AnasthesiaSkin::secondaryParts).Field("skinStruct", &AnasthesiaSkin::skinStruct);
    SpriteList(injector, "secondarySkins", &AnasthesiaSkin::secondarySkins);
    SpriteList(injector, "_skinsSecondaryInstruments", &AnasthesiaSkin::_skinsSecondaryInstruments);
    // Has one secondary sprite and a list of alternatives, so it uses both helpers. The list
    // shares the key "_skinsSecondaryInstruments" with AnasthesiaSkin, which is a separate type
    // with its own binding.
    auto tube = registry.Component<SalivaTubeSkin>("SalivaTubeSkin");
    tube.Base("InstrumentSkin").Field("SecondaryPartRenderer", &SalivaTubeSkin::SecondaryPartRenderer);
    SpriteMember(tube, "secondaryPartSkin", &SalivaTubeSkin::secondaryPartSkin);
    SpriteList(tube, "_skinsSecondaryInstruments", &SalivaTubeSkin::_skinsSecondaryInstruments);
    // Binds only a renderer beyond its base and no sprite, so the plain call chain is enough.
    registry.Component<SealMaterialSkin>("SealMaterialSkin")
        .Base("InstrumentSkin")
        .Field("SecondaryPartRenderer", &SealMaterialSkin::SecondaryPartRenderer);
}

// Binds the components of KitInstruments.h. Members that only hold running state, such as
// Instrument::pulsation and ShowInstrumet::currentInstrument, are left out, so data cannot preset
// them.
void RegisterKitInstruments(Engine::TypeRegistry& registry) {
    registry.Component<ChangeInstruments>("ChangeInstruments")
        .Base("Behaviour")
        .Field("_instrumentsList", &ChangeInstruments::_instrumentsList)
        .Field("_shadowBracket", &ChangeInstruments::_shadowBracket);
    registry.Component<ListInstruments>("ListInstruments")
        .Base("Behaviour")
        .Field("_currentListInstrument", &ListInstruments::_currentListInstrument)
        .Field("_currentListRequiredIcon", &ListInstruments::_currentListRequiredIcon);
    // isActive and isDone are bound, so an icon can be authored as active or already done; a done
    // icon ignores selections but still counts towards the continue button.
    registry.Component<RequiredIcon>("RequiredIcon")
        .Base("Behaviour")
        .Field("id", &RequiredIcon::id)
        .Field("isActive", &RequiredIcon::isActive)
        .Field("isDone", &RequiredIcon::isDone)
        .Field("typeObject", &RequiredIcon::typeObject)
        .Method("StartTutorial", &RequiredIcon::StartTutorial);
    // The default of 0 agrees with the member's initialiser. Data that sets a higher number shifts
    // the ids handed out, and the hint chain then has no icon 0 to start from.
    registry.Component<TableController>("TableController")
        .Base("Behaviour")
        .Field("_requiredIcons", &TableController::_requiredIcons)
        .Field("number", &TableController::number, 0);
    // The order of _typeOfWork matters, as the "Task" preference is used as an index into it.
    // _requiredIcons is replaced once ListInstruments broadcasts its list.
    registry.Component<SpawnInstrument1>("SpawnInstrument1")
        .Base("Behaviour")
        .Field("_requiredIcons", &SpawnInstrument1::_requiredIcons)
        .Field("_typeOfWork", &SpawnInstrument1::_typeOfWork);
    // The flags are separate from TypeObject: there are eleven here against ten named types,
    // because "_dandruf" has no counterpart in the enum.
    registry.Record<InstrumentsSpawnTask>("InstrumentsSpawnTask")
        .Field("_spray", &InstrumentsSpawnTask::_spray)
        .Field("_drill", &InstrumentsSpawnTask::_drill)
        .Field("_anesthesia", &InstrumentsSpawnTask::_anesthesia)
        .Field("_dandruf", &InstrumentsSpawnTask::_dandruf)
        .Field("_lighter", &InstrumentsSpawnTask::_lighter)
        .Field("_nippers", &InstrumentsSpawnTask::_nippers)
        .Field("_probe", &InstrumentsSpawnTask::_probe)
        .Field("_salivaTube", &InstrumentsSpawnTask::_salivaTube)
        .Field("_toothBrush", &InstrumentsSpawnTask::_toothBrush)
        .Field("_sealProbe", &InstrumentsSpawnTask::_sealProbe)
        .Field("_bracket", &InstrumentsSpawnTask::_bracket);
    registry.Component<SpawnInstrumentsController>("SpawnInstrumentsController")
        .Base("Behaviour")
        .Field("_spawnInstrumets", &SpawnInstrumentsController::_spawnInstrumets);
    // EndMoveInstrument is not exposed, as it answers an event of NextButton. index has to match
    // the button's place in the lists of ListInstruments and ShowInstrumet.
    registry.Component<Instrument>("Instrument")
        .Base("Behaviour")
        .Field("_outLine", &Instrument::_outLine)
        .Field("_iconPlus", &Instrument::_iconPlus)
        .Field("_skinsInstrument", &Instrument::_skinsInstrument)
        .Field("_endPosInstruments", &Instrument::_endPosInstruments)
        .Field("_particle", &Instrument::_particle)
        .Field("index", &Instrument::index)
        .Field("typeInstrument", &Instrument::typeInstrument)
        .Method("SelectionInstrument", &Instrument::SelectionInstrument)
        .Method("HideIconPack", &Instrument::HideIconPack);
    // _activeInstruments can be authored, but the list broadcast by ListInstruments replaces it.
    registry.Component<ShowInstrumet>("ShowInstrumet")
        .Base("Behaviour")
        .Field("bloker", &ShowInstrumet::bloker)
        .Field("_activeInstruments", &ShowInstrumet::_activeInstruments);
    registry.Component<HideBlocker>("HideBlocker").Base("Behaviour").Method("ClickBlocker", &HideBlocker::ClickBlocker);
    // The size of the swing is open to data through _pulsationValue, while its duration and the
    // delay before the first check are constants of the class.
    registry.Component<PulsationInstrument>("PulsationInstrument")
        .Base("Behaviour")
        .Field("instrument", &PulsationInstrument::instrument)
        .Field("_pulsingObject", &PulsationInstrument::_pulsingObject)
        .Field("delayRangeMin", &PulsationInstrument::delayRangeMin)
        .Field("delayRangeMax", &PulsationInstrument::delayRangeMax)
        .Field("pulsationLoops", &PulsationInstrument::pulsationLoops)
        .Field("_pulsationValue", &PulsationInstrument::_pulsationValue);
    // ShowButton is exposed next to ClickButton, so data can bring the button in without waiting
    // for the done icons.
    registry.Component<NextButton>("NextButton")
        .Base("Behaviour")
        .Field("posNextButton", &NextButton::posNextButton)
        .Method("ClickButton", &NextButton::ClickButton)
        .Method("ShowButton", &NextButton::ShowButton);
}

}  // namespace

// Entry point of the group. RegisterTableKit goes before RegisterKitInstruments, whose fields use
// TypeObject.
void Register(Engine::TypeRegistry& registry) {
    RegisterItems(registry);
    RegisterSuitCase(registry);
    RegisterTableKit(registry);
    RegisterKitInstruments(registry);
    RegisterInstrumentSkins(registry);
    RegisterPatientSkin(registry);
    // Passes the address of the check together with its name; nothing is checked at this point.
    Engine::AddBuiltContentCheck("Velmora.Kit.Suitcase", &CheckSuitcaseScenes);
}

}  // namespace Velmora::Kit
