#include "game/kit/Register.h"

#include "engine/core/ContentChecker.h"
#include "game/kit/ItemDatabase.h"
#include "game/kit/KitContentCheck.h"
#include "game/kit/KitFields.h"
#include "game/kit/SkinController.h"
#include "game/kit/SuitCaseItems.h"

namespace Velmora::Kit {

namespace {

void RegisterItems(Engine::TypeRegistry& registry) {
    registry.Enum<ItemLockType>("ItemLockType", {{"Unlocked", 0}, {"Rewarded", 1}});
    auto skin = registry.Record<ItemSkinEntry>("ItemSkinEntry");
    skin.Field("m_lockType", &ItemSkinEntry::m_lockType);
    SpriteMember(skin, "m_sprite", &ItemSkinEntry::m_sprite);
    skin.Field("m_objectTemplate", &ItemSkinEntry::m_objectTemplate);
    registry.Record<ItemEntry>("ItemEntry").Field("m_key", &ItemEntry::m_key).Field("m_skins", &ItemEntry::m_skins);
    registry.Asset<ItemDatabase>("ItemDatabase").Field("m_entries", &ItemDatabase::m_entries);

    auto pair = registry.Record<ItemLockSpritePair>("ItemLockSpritePair");
    pair.Field("lockType", &ItemLockSpritePair::lockType);
    SpriteMember(pair, "sprite", &ItemLockSpritePair::sprite);
    registry.Component<ItemLockData>("ItemLockData").Base("Behaviour").Field("m_pairs", &ItemLockData::m_pairs);

    auto loader = registry.Component<ItemSkinLoader>("ItemSkinLoader");
    loader.Base("Behaviour").Field("m_key", &ItemSkinLoader::m_key).Field("m_renderer", &ItemSkinLoader::m_renderer);
    SpriteMember(loader, "m_defaultSprite", &ItemSkinLoader::m_defaultSprite);
    auto setter = registry.Component<ItemSkinSetter>("ItemSkinSetter");
    setter.Base("Behaviour").Field("m_key", &ItemSkinSetter::m_key).Method("Apply", &ItemSkinSetter::Apply);
    SpriteMember(setter, "m_sprite", &ItemSkinSetter::m_sprite);
}

void RegisterSuitCase(Engine::TypeRegistry& registry) {
    using namespace SuitCaseCollect;
    registry.Record<SkinController::ItemControllerPair>("SkinController.ItemControllerPair")
        .Field("taskType", &SkinController::ItemControllerPair::taskType)
        .Field("key", &SkinController::ItemControllerPair::key)
        .Field("scale", &SkinController::ItemControllerPair::scale, 1.0f);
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
    registry.Component<SkinView>("SuitCaseCollect.SkinView")
        .Base("Behaviour")
        .Field("m_collider", &SkinView::m_collider)
        .Field("m_renderer", &SkinView::m_renderer)
        .Field("m_additionalRenderer", &SkinView::m_additionalRenderer)
        .Field("m_moveParams", &SkinView::m_moveParams)
        .Field("m_rotateParams", &SkinView::m_rotateParams)
        .Field("m_scaleParams", &SkinView::m_scaleParams)
        .Field("m_index", &SkinView::m_index);
    registry.Component<SkinControllerSounds>("SuitCaseCollect.SkinControllerSounds")
        .Base("Behaviour")
        .Field("m_controller", &SkinControllerSounds::m_controller)
        .Field("m_itemsShowingNode", &SkinControllerSounds::m_itemsShowingNode)
        .Field("m_itemsHidingNode", &SkinControllerSounds::m_itemsHidingNode)
        .Field("m_itemsShownNode", &SkinControllerSounds::m_itemsShownNode)
        .Field("m_itemsHiddenNode", &SkinControllerSounds::m_itemsHiddenNode)
        .Field("m_finishedNode", &SkinControllerSounds::m_finishedNode);
    registry.Component<InstrumentSkinManager>("SuitCaseCollect.InstrumentSkinManager")
        .Base("Behaviour")
        .Field("m_uiSkinItemTemplate", &InstrumentSkinManager::m_uiSkinItemTemplate)
        .Field("m_skinView", &InstrumentSkinManager::m_skinView)
        .Field("m_skinButtonsHolder", &InstrumentSkinManager::m_skinButtonsHolder)
        .Field("m_listGridComponent", &InstrumentSkinManager::m_listGridComponent)
        .Field("m_skinItemTemplate", &InstrumentSkinManager::m_skinItemTemplate)
        .Field("m_itemsViewContent", &InstrumentSkinManager::m_itemsViewContent)
        .Field("m_gridGroup", &InstrumentSkinManager::m_gridGroup)
        .Field("m_newSpacingY", &InstrumentSkinManager::m_newSpacingY, -65.0f)
        .Field("finished", &InstrumentSkinManager::finished)
        .Method("OnItemSelected", &InstrumentSkinManager::OnItemSelected)
        .Method("OnOpenView", &InstrumentSkinManager::OnOpenView)
        .Method("OnClosedView", &InstrumentSkinManager::OnClosedView);
    registry.Component<DefaultSkinItem>("SuitCaseCollect.DefaultSkinItem")
        .Base("Behaviour")
        .Field("m_key", &DefaultSkinItem::m_key)
        .Field("m_image", &DefaultSkinItem::m_image)
        .Field("m_shadowButton", &DefaultSkinItem::m_shadowButton)
        .Field("m_checkMark", &DefaultSkinItem::m_checkMark)
        .Field("m_color", &DefaultSkinItem::m_color)
        .Field("m_number", &DefaultSkinItem::m_number)
        .Method("Click", &DefaultSkinItem::Click);
    registry.Component<SkinItem>("SuitCaseCollect.SkinItem")
        .Base("Behaviour")
        .Field("m_key", &SkinItem::m_key)
        .Field("m_renderer", &SkinItem::m_renderer)
        .Field("m_additionalRenderer", &SkinItem::m_additionalRenderer)
        .Field("m_viewItem", &SkinItem::m_viewItem)
        .Field("m_toggle", &SkinItem::m_toggle)
        .Field("m_index", &SkinItem::m_index)
        .Method("Select", &SkinItem::Select);
    registry.Component<ScrollBarArrowsControll>("SuitCaseCollect.ScrollBarArrowsControll")
        .Base("Behaviour")
        .Field("m_step", &ScrollBarArrowsControll::m_step, 0.1f)
        .Field("m_scrollRect", &ScrollBarArrowsControll::m_scrollRect)
        .Method("AddDirection", &ScrollBarArrowsControll::AddDirection);
}

}  // namespace

void Register(Engine::TypeRegistry& registry) {
    RegisterItems(registry);
    RegisterSuitCase(registry);
    Engine::AddBuiltContentCheck("Velmora.Kit.Suitcase", &CheckSuitcaseScenes);
}

}  // namespace Velmora::Kit
