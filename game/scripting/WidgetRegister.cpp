#include "game/scripting/WidgetRegister.h"

#include "game/scripting/AutoScroll.h"
#include "game/scripting/ButtonBase.h"
#include "game/scripting/CountdownText.h"
#include "game/scripting/Finger.h"
#include "game/scripting/FingerDemo.h"
#include "game/scripting/MovePanel.h"
#include "game/scripting/PanelController.h"
#include "game/scripting/PopupPanelManager.h"
#include "game/scripting/ProgressBar.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/SceneTutorial.h"
#include "game/scripting/ScrollButtons.h"
#include "game/scripting/ScrollRectContentFiller.h"

namespace Velmora::UI {

void RegisterPanels(Engine::TypeRegistry& registry) {
    registry.Component<TogglePanel>("TogglePanel")
        .Base("Behaviour")
        .Field("m_showOnAwake", &TogglePanel::m_showOnAwake, false)
        .Field("m_holder", &TogglePanel::m_holder)
        .Field("m_shownPosition", &TogglePanel::m_shownPosition)
        .Field("m_hiddenPosition", &TogglePanel::m_hiddenPosition)
        .Field("m_toggleTime", &TogglePanel::m_toggleTime, Engine::Vector2{0.7f, 0.4f})
        .Method("Show", &TogglePanel::Show)
        .Method("Hide", &TogglePanel::Hide)
        .Method("ShowImmediate", &TogglePanel::ShowImmediate)
        .Method("HideImmediate", &TogglePanel::HideImmediate);
    registry.Component<PopupPanel>("PopupPanel")
        .Base("TogglePanel")
        .Field("m_blocker", &PopupPanel::m_blocker)
        .Field("m_panel", &PopupPanel::m_panel)
        .Field("m_text", &PopupPanel::m_text)
        .Field("m_okButton", &PopupPanel::m_okButton)
        .Field("m_blockerHidingPanel", &PopupPanel::m_blockerHidingPanel, true);
    registry.Enum<PopupPanelType>("PopupPanelType",
                                  {{"Custom", 0}, {"ThankYou", 1}, {"NoAds", 2}, {"RewardedCanceled", 3}});
    registry.Record<PopupPanelPair>("PopupPanelPair")
        .Field("type", &PopupPanelPair::type, PopupPanelType::Custom)
        .Field("panel", &PopupPanelPair::panel);
    registry.Component<PopupPanelManager>("PopupPanelManager")
        .Base("Behaviour")
        .Field("m_panels", &PopupPanelManager::m_panels)
        .Field("m_customPanel", &PopupPanelManager::m_customPanel);
    registry.Component<ProgressBar>("ProgressBar")
        .Base("Behaviour")
        .Field("m_defaultValue", &ProgressBar::m_defaultValue, -1.0f)
        .Field("m_slider", &ProgressBar::m_slider)
        .Field("m_animationTime", &ProgressBar::m_animationTime, ProgressBar::kDefaultAnimationTime)
        .Field("m_animationParams", &ProgressBar::m_animationParams)
        .Field("m_filledNode", &ProgressBar::m_filledNode)
        .Field("m_emptiedNode", &ProgressBar::m_emptiedNode)
        .Field("m_particles", &ProgressBar::m_particles);
    registry.Component<MovePanel>("MovePanel")
        .Base("Behaviour")
        .Field("_posEnd", &MovePanel::_posEnd)
        .Field("_durationPanel", &MovePanel::_durationPanel, 0.5f)
        .Method("MovePanelInstruments", &MovePanel::MovePanelInstruments)
        .Method("MoveAndMoveBackPanel", &MovePanel::MoveAndMoveBackPanel);
    registry.Enum<PanelType>("PanelType", {{"Default", 0}, {"Rewarded", 1}});
    registry.Component<PanelController>("PanelController")
        .Base("Behaviour")
        .Field("list_ObjsToHide", &PanelController::list_ObjsToHide)
        .Field("type", &PanelController::type, PanelType::Default)
        .Method("Show", &PanelController::Show)
        .Method("Hide", &PanelController::Hide);
}

void RegisterTutorials(Engine::TypeRegistry& registry) {
    using namespace Vorn_Tutorials;
    registry.Component<Finger>("Finger")
        .Base("Behaviour")
        .Field("skeleton", &Finger::skeleton)
        .Field("avaliable", &Finger::avaliable, true);
    registry.Enum<WhereToTapType>("WhereToTapType", {{"Tap", 0}, {"Wipe", 1}});
    registry.Component<WhereToTap>("WhereToTap").Base("Behaviour").Field("sceneController", &WhereToTap::sceneController);
    registry.Component<Test>("Test")
        .Base("Behaviour")
        .Field("array", &Test::array)
        .Field("array2", &Test::array2)
        .Field("array3", &Test::array3);
}

void RegisterWidgets(Engine::TypeRegistry& registry) {
    registry.Component<ScrollRectItem>("ScrollRectItem")
        .Base("Behaviour")
        .Field("m_button", &ScrollRectItem::m_button)
        .Field("m_image", &ScrollRectItem::m_image)
        .Field("m_childImage", &ScrollRectItem::m_childImage)
        .Field("m_childText", &ScrollRectItem::m_childText)
        .Field("m_hideHolderImageIfNull", &ScrollRectItem::m_hideHolderImageIfNull, false);
    registry.Component<ScrollRectContentFiller>("ScrollRectContentFiller")
        .Base("Behaviour")
        .Field("_scrollRect", &ScrollRectContentFiller::_scrollRect)
        .Field("_prefab", &ScrollRectContentFiller::_prefab);
    registry.Component<PulsationObject>("PulsationObject")
        .Base("Behaviour")
        .Field("duration", &PulsationObject::duration, 5.0f)
        .Field("isActive", &PulsationObject::isActive, true)
        .Method("StartPulsation", &PulsationObject::StartPulsation)
        .Method("StopPulsation", &PulsationObject::StopPulsation);
    registry.Component<ButtonBase>("ButtonBase").Base("Behaviour");
    registry.Record<ScrollButtons::ScrollButton>("ScrollButtons.ScrollButton")
        .Field("button", &ScrollButtons::ScrollButton::button)
        .Field("delta", &ScrollButtons::ScrollButton::delta);
    registry.Component<ScrollButtons>("ScrollButtons")
        .Base("Behaviour")
        .Field("m_content", &ScrollButtons::m_content)
        .Field("m_buttons", &ScrollButtons::m_buttons)
        .Field("m_moveTime", &ScrollButtons::m_moveTime, 0.3f)
        .Field("m_moveParams", &ScrollButtons::m_moveParams);
    registry.Component<AutoScroll>("UI.AutoScroll")
        .Base("Behaviour")
        .Field("onScroll", &AutoScroll::onScroll)
        .Field("interval", &AutoScroll::interval, 2.0f)
        .Field("animationDuration", &AutoScroll::animationDuration, 1.0f)
        .Field("oneWay", &AutoScroll::oneWay, false)
        .Field("showMultiple", &AutoScroll::showMultiple, false)
        .Field("resetOnEnable", &AutoScroll::resetOnEnable, true);
    registry.Component<Widgets::CountdownText>("UI.CountdownText")
        .Base("Behaviour")
        .Field("text", &Widgets::CountdownText::text)
        .Field("timeSpanMinutes", &Widgets::CountdownText::timeSpanMinutes, 60.0f);
    registry.Component<Widgets::ImageSpriteSwitcher>("UI.ImageSpriteSwitcher")
        .Base("Behaviour")
        .Field("image", &Widgets::ImageSpriteSwitcher::image)
        .Field("sprites", &Widgets::ImageSpriteSwitcher::sprites)
        .Method("ChangeSprite", &Widgets::ImageSpriteSwitcher::ChangeSprite);
}

}  // namespace Velmora::UI
