/*
 * Describes the UI components, records, enums and assets to the engine's type registry, so they
 * can be found by a text name and their members reached through member pointers. Three independent
 * functions each take the registry and add one group of types; they keep no state of their own.
 * Each entry is one chained expression that gives the name, a base where there is one, then the
 * fields and methods. The text names are separate from the C++ names, and the compiler doesn't
 * compare the two. Small pieces such as enums and records are registered just before the component
 * or asset that has a field for them.
 */
#include "game/scripting/WidgetRegister.h"

#include "game/scripting/AttentionEffects.h"
#include "game/scripting/AutoScroll.h"
#include "game/scripting/ButtonBase.h"
#include "game/scripting/CountdownText.h"
#include "game/scripting/FadeScreenStrips.h"
#include "game/scripting/Finger.h"
#include "game/scripting/FingerDemo.h"
#include "game/scripting/MotionWidgets.h"
#include "game/scripting/MovePanel.h"
#include "game/scripting/PanelController.h"
#include "game/scripting/PopupPanelManager.h"
#include "game/scripting/ProgressBar.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/SceneTutorial.h"
#include "game/scripting/ScrollButtons.h"
#include "game/scripting/ScrollRectContentFiller.h"
#include "game/scripting/SimpleRectFiller.h"
#include "game/scripting/UnusedWidgets.h"

namespace Velmora::UI {

// Member pointers are taken from a free function, so each member named here has to be accessible
// to it: making one private stops the build unless this function is a friend. Renaming a C++
// member also stops the build, but a changed or mistyped text name compiles without complaint.
void RegisterPanels(Engine::TypeRegistry& registry) {
    // m_toggleTime is registered as a Vector2, 0.7 and 0.4, so it holds two values and not a
    // single time. The two positions and the holder come without a registered value, unlike
    // m_showOnAwake.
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
    // PopupPanel is the one component here whose base is another registered component instead of
    // "Behaviour". The show and hide entries and the positions are listed under TogglePanel and
    // not repeated, so a change to them belongs in that entry.
    registry.Component<PopupPanel>("PopupPanel")
        .Base("TogglePanel")
        .Field("m_blocker", &PopupPanel::m_blocker)
        .Field("m_panel", &PopupPanel::m_panel)
        .Field("m_text", &PopupPanel::m_text)
        .Field("m_okButton", &PopupPanel::m_okButton)
        .Field("m_blockerHidingPanel", &PopupPanel::m_blockerHidingPanel, true);
    // The numbers are written by hand beside the names and don't follow the C++ enum. After
    // reordering or inserting an enumerator, this table has to be brought in line, or a name such
    // as "NoAds" would stand for 2 here and for something else in code.
    registry.Enum<PopupPanelType>("PopupPanelType",
                                  {{"Custom", 0}, {"ThankYou", 1}, {"NoAds", 2}, {"RewardedCanceled", 3}});
    // A record has no base: it is a plain pair of a popup type and its panel. The type is
    // registered with the enumerator Custom, the entry listed as 0 in the table above.
    registry.Record<PopupPanelPair>("PopupPanelPair")
        .Field("type", &PopupPanelPair::type, PopupPanelType::Custom)
        .Field("panel", &PopupPanelPair::panel);
    registry.Component<PopupPanelManager>("PopupPanelManager")
        .Base("Behaviour")
        .Field("m_panels", &PopupPanelManager::m_panels)
        .Field("m_customPanel", &PopupPanelManager::m_customPanel);
    // The animation time comes from the class's own constant, so the registered value and the
    // class can't drift apart. m_defaultValue is registered as -1, a negative number, so code that
    // reads it can't assume a value of zero or more.
    registry.Component<ProgressBar>("ProgressBar")
        .Base("Behaviour")
        .Field("m_defaultValue", &ProgressBar::m_defaultValue, -1.0f)
        .Field("m_slider", &ProgressBar::m_slider)
        .Field("m_animationTime", &ProgressBar::m_animationTime, ProgressBar::kDefaultAnimationTime)
        .Field("m_animationParams", &ProgressBar::m_animationParams)
        .Field("m_filledNode", &ProgressBar::m_filledNode)
        .Field("m_emptiedNode", &ProgressBar::m_emptiedNode)
        .Field("m_particles", &ProgressBar::m_particles);
    // Both methods are registered beside the fields so they can be reached by name; their text has
    // to stay the same as whatever refers to them.
    registry.Component<MovePanel>("MovePanel")
        .Base("Behaviour")
        .Field("_posEnd", &MovePanel::_posEnd)
        .Field("_durationPanel", &MovePanel::_durationPanel, 0.5f)
        .Method("MovePanelInstruments", &MovePanel::MovePanelInstruments)
        .Method("MoveAndMoveBackPanel", &MovePanel::MoveAndMoveBackPanel);
    registry.Enum<PanelType>("PanelType", {{"Default", 0}, {"Rewarded", 1}});
    // The field is named just "type", and its value is given as the enumerator PanelType::Default,
    // not as the 0 of the table above. Renumbering the enum therefore changes this value along
    // with the code, while the table needs an edit by hand.
    registry.Component<PanelController>("PanelController")
        .Base("Behaviour")
        .Field("list_ObjsToHide", &PanelController::list_ObjsToHide)
        .Field("type", &PanelController::type, PanelType::Default)
        .Method("Show", &PanelController::Show)
        .Method("Hide", &PanelController::Hide);
}

// The using directive is confined to this function, so the tutorial types can be named without a
// prefix here while the other two functions keep their own name lookup. A type of the same name in
// both namespaces would make an unqualified use ambiguous.
void RegisterTutorials(Engine::TypeRegistry& registry) {
    using namespace Vorn_Tutorials;
    // "avaliable" is spelled the same way in the text name and in the member. Changing the text
    // alone still compiles, but the field is then registered under a different name.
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

// Three kinds of C++ name meet here. Unprefixed types are found from Velmora::UI, Widgets:: types
// sit in a nested namespace, and a leading :: forces lookup in the global namespace, so a type of
// the same name in Velmora::UI can't be picked up instead.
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
    // Registered without fields or methods: the entry makes the type known by name and gives its
    // base, and offers no member through the registry.
    registry.Component<ButtonBase>("ButtonBase").Base("Behaviour");
    // The C++ type is nested in ScrollButtons, and the text name mirrors that with a dot. The dot
    // is simply part of the name, so the whole "ScrollButtons.ScrollButton" has to be used to
    // refer to it.
    registry.Record<ScrollButtons::ScrollButton>("ScrollButtons.ScrollButton")
        .Field("button", &ScrollButtons::ScrollButton::button)
        .Field("delta", &ScrollButtons::ScrollButton::delta);
    registry.Component<ScrollButtons>("ScrollButtons")
        .Base("Behaviour")
        .Field("m_content", &ScrollButtons::m_content)
        .Field("m_buttons", &ScrollButtons::m_buttons)
        .Field("m_moveTime", &ScrollButtons::m_moveTime, 0.3f)
        .Field("m_moveParams", &ScrollButtons::m_moveParams);
    // From here some names carry a "UI." prefix that is part of the registered text. It doesn't
    // follow from the C++ namespace: AutoScroll and ScrollButtons are both named without a
    // qualifier, yet only AutoScroll is registered with the prefix.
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
    registry.Component<Widgets::LocalizedTextSwitcher>("UI.LocalizedTextSwitcher")
        .Base("Behaviour")
        .Field("text", &Widgets::LocalizedTextSwitcher::text)
        .Field("keys", &Widgets::LocalizedTextSwitcher::keys)
        .Method("ChangeText", &Widgets::LocalizedTextSwitcher::ChangeText);
    registry.Component<Widgets::MultipleKeyLocalizedText>("UI.MultipleKeyLocalizedText")
        .Base("Behaviour")
        .Field("text", &Widgets::MultipleKeyLocalizedText::text)
        .Field("keys", &Widgets::MultipleKeyLocalizedText::keys)
        .Method("Refresh", &Widgets::MultipleKeyLocalizedText::Refresh);
    // The curve is registered as an Ease enumerator next to the delay of 10 and the animation time
    // of 0.5, so all the timing of this widget can be found in this entry.
    registry.Component<Widgets::ShowAfterDelay>("UI.ShowAfterDelay")
        .Base("Behaviour")
        .Field("_anchoredPosition", &Widgets::ShowAfterDelay::_anchoredPosition)
        .Field("_showDelay", &Widgets::ShowAfterDelay::_showDelay, 10.0f)
        .Field("_showAnimTime", &Widgets::ShowAfterDelay::_showAnimTime, 0.5f)
        .Field("_showCurve", &Widgets::ShowAfterDelay::_showCurve, Engine::Ease::OutBounce);
    registry.Component<Widgets::Shake>("UI.Shake").Base("Behaviour").Field("shakeAmount", &Widgets::Shake::shakeAmount, 1.0f);
    registry.Component<Widgets::SafeAreaAlignment>("UI.SafeAreaAlignment")
        .Base("Behaviour")
        .Method("RefreshPosition", &Widgets::SafeAreaAlignment::RefreshPosition);
    registry.Component<SimpleRectButton>("SimpleRectButton")
        .Base("Behaviour")
        .Field("_button", &SimpleRectButton::_button)
        .Field("_image", &SimpleRectButton::_image);
    registry.Component<SimpleRectFiller>("SimpleRectFiller")
        .Base("Behaviour")
        .Field("_scrollRect", &SimpleRectFiller::_scrollRect)
        .Field("_prefab", &SimpleRectFiller::_prefab)
        .Field("_activeSprite", &SimpleRectFiller::_activeSprite)
        .Field("_passiveSprite", &SimpleRectFiller::_passiveSprite);
    // Both ends of the delay range are registered as 0, which leaves no spread between them until
    // one is changed. The pulsation value is 0.1 on x and y and 0 on z, so depth has no share in
    // it.
    registry.Component<::ButtonPulsationEffect>("ButtonPulsationEffect")
        .Base("Behaviour")
        .Field("delayRangeMin", &::ButtonPulsationEffect::delayRangeMin, 0.0f)
        .Field("delayRangeMax", &::ButtonPulsationEffect::delayRangeMax, 0.0f)
        .Field("pulsationLoops", &::ButtonPulsationEffect::pulsationLoops, 1)
        .Field("pauseStartPulsation", &::ButtonPulsationEffect::pauseStartPulsation, 0.0f)
        .Field("_pulsationValue", &::ButtonPulsationEffect::_pulsationValue, Engine::Vector3{0.1f, 0.1f, 0.0f});
    registry.Component<::AnimHelperScale>("AnimHelperScale").Base("Behaviour");
    registry.Component<::LoadScreenController>("LoadScreenController")
        .Base("Behaviour")
        .Field("m_fill", &::LoadScreenController::m_fill)
        .Field("m_endFillPos", &::LoadScreenController::m_endFillPos)
        .Field("m_Persons", &::LoadScreenController::m_Persons)
        .Field("m_endPersonsPos", &::LoadScreenController::m_endPersonsPos);
    // The constant is turned into a std::string explicitly, so the registry receives an owned
    // string and not the constant's own type.
    registry.Component<FadeScreenStrips>("FadeScreenStrips")
        .Base("Behaviour")
        .Field("m_template", &FadeScreenStrips::m_template, std::string(FadeScreenStrips::kDefaultTemplate));
    registry.Component<::UIController>("UIController")
        .Base("Behaviour")
        .Field("m_pauseButton", &::UIController::m_pauseButton)
        .Field("m_skipButton", &::UIController::m_skipButton)
        .Method("BtnPause", &::UIController::BtnPause)
        .Method("BtnResume", &::UIController::BtnResume)
        .Method("BtnRestart", &::UIController::BtnRestart)
        .Method("BtnMainMenu", &::UIController::BtnMainMenu);
    registry.Component<::PanelClockProgress>("PanelClockProgress")
        .Base("Behaviour")
        .Field("m_image", &::PanelClockProgress::m_image)
        .Method("SetValue", &::PanelClockProgress::SetValue);
    registry.Component<::RangChange>("RangChange")
        .Base("Behaviour")
        .Field("m_rangSprites", &::RangChange::m_rangSprites)
        .Field("m_rangImage", &::RangChange::m_rangImage)
        .Field("m_fill", &::RangChange::m_fill)
        .Field("m_window", &::RangChange::m_window)
        .Field("isShow", &::RangChange::isShow, false);
    // The types from DB are registered as assets with the base "Asset", not as components with
    // "Behaviour". DecoreSkin is a plain record instead, and comes ahead of DecoreObject, which
    // has the skins field.
    registry.Asset<DB::SeasonObject>("SeasonObject").Base("Asset").Field("levels", &DB::SeasonObject::levels);
    registry.Record<DB::DecoreSkin>("DecoreSkin").Field("icon", &DB::DecoreSkin::icon).Field("price", &DB::DecoreSkin::price, 0);
    registry.Asset<DB::DecoreObject>("DecoreObject").Base("Asset").Field("id", &DB::DecoreObject::id).Field("skins", &DB::DecoreObject::skins);
    registry.Asset<DB::CookingCompetitionObject>("CookingCompetitionObject")
        .Base("Asset")
        .Field("starsNeeded", &DB::CookingCompetitionObject::starsNeeded, 20);
}

}  // namespace Velmora::UI
