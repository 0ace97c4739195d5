/*
 * Registers the framework's visible components, with their enums, fields and callable methods,
 * under string names. RegisterViewTypes is the entry point: it enters the shared enums and basic
 * components itself, then calls three local helpers for screen placement, panels and the developer
 * menu. A component names its base by string and lists only the fields it adds. Where a field has
 * a third argument, that is the value registered for it.
 */
#include "framework/core/RegisterViews.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Alignment.h"
#include "framework/core/ButtonClickHandler.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/QualitySettingsMenu.h"
#include "framework/core/TestHelper.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/core/OrderedObject.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/SEnumExtensions.h"
#include "framework/core/SafeAreaAlignment.h"
#include "framework/core/SafeAreaContainer.h"
#include "framework/core/SceneSwitcher.h"
#include "framework/core/SettingsPanel.h"
#include "framework/core/SmartRatio.h"

namespace Vorn {

namespace {

// Enters the types that place or fit objects on the screen. Enum names carry their class as a
// prefix, because Alignment and SafeAreaAlignment each have an hAlignment and a vAlignment.
void RegisterScreenTypes(Engine::TypeRegistry& registry) {
    // Both Alignment enums have a fifth value, centerRelative, which the SafeAreaAlignment enums
    // further down do not.
    registry.Enum<Alignment::hAlignment>(
        "Alignment.hAlignment", {{"none", 0}, {"left", 1}, {"center", 2}, {"right", 3}, {"centerRelative", 4}});
    registry.Enum<Alignment::vAlignment>(
        "Alignment.vAlignment", {{"none", 0}, {"top", 1}, {"center", 2}, {"bottom", 3}, {"centerRelative", 4}});
    // Both axes are registered as none with zero offsets, so an instance has to choose its
    // alignment.
    registry.Component<Alignment>("Alignment")
        .Base("Behaviour")
        .Field("awakeApply", &Alignment::awakeApply, true)
        .Field("relative", &Alignment::relative, false)
        .Field("vAlign", &Alignment::vAlign, Alignment::vAlignment::none)
        .Field("hAlign", &Alignment::hAlign, Alignment::hAlignment::none)
        .Field("xOffset", &Alignment::xOffset, 0.0f)
        .Field("yOffset", &Alignment::yOffset, 0.0f)
        .Method("SetAlignment", &Alignment::SetAlignment);

    using Utility::SafeAreaAlignment;
    // Names and numbers mirror the enum in SafeAreaAlignment.h and have to change together with
    // it.
    registry.Enum<SafeAreaAlignment::hAlignment>("SafeAreaAlignment.hAlignment",
                                                 {{"none", 0}, {"left", 1}, {"center", 2}, {"right", 3}});
    registry.Enum<SafeAreaAlignment::vAlignment>("SafeAreaAlignment.vAlignment",
                                                 {{"none", 0}, {"top", 1}, {"center", 2}, {"bottom", 3}});
    // These values repeat the member initialisers in SafeAreaAlignment.h, so a new default has to
    // be set in both places. With both axes at none, CalculatePosition returns the current
    // position and the object stays where it was put.
    registry.Component<SafeAreaAlignment>("SafeAreaAlignment")
        .Base("Behaviour")
        .Field("awakeApply", &SafeAreaAlignment::awakeApply, true)
        .Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea, true)
        .Field("vAlign", &SafeAreaAlignment::vAlign, SafeAreaAlignment::vAlignment::none)
        .Field("hAlign", &SafeAreaAlignment::hAlign, SafeAreaAlignment::hAlignment::none)
        .Field("xOffset", &SafeAreaAlignment::xOffset, 0.0f)
        .Field("yOffset", &SafeAreaAlignment::yOffset, 0.0f)
        .Method("SetAlignment", &SafeAreaAlignment::SetAlignment);

    using Utility::SafeAreaContainer;
    // With both flags false the rectangle follows the safe area on both axes. The container
    // pointer and the last safe area are left out because they are run-time state, which Awake and
    // Refresh fill in.
    registry.Component<SafeAreaContainer>("SafeAreaContainer")
        .Base("Behaviour")
        .Field("ignoreX", &SafeAreaContainer::ignoreX, false)
        .Field("ignoreY", &SafeAreaContainer::ignoreY, false);

    // Registered as a record, not a component, since it is plain data. Its 16 and 9 match the
    // default aspect of the component below.
    registry.Record<SmartAspectRatio::Aspect>("SmartAspectRatio.Aspect")
        .Field("x", &SmartAspectRatio::Aspect::x, 16)
        .Field("y", &SmartAspectRatio::Aspect::y, 9)
        .Field("type", &SmartAspectRatio::Aspect::type, 0.0f);
    // The list of aspects takes its value from DefaultAspects() at registration, so changes to
    // that list belong there and not here.
    registry.Component<SmartAspectRatio>("SmartAspectRatio")
        .Base("Behaviour")
        .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX, 16)
        .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY, 9)
        .Field("aspects", &SmartAspectRatio::aspects, SmartAspectRatio::DefaultAspects());
}

// Enters panels, messages, buttons and the Vorn.Linker types. Within this function a base such as
// DialoguePanel is registered before the types that name it.
void RegisterPanelTypes(Engine::TypeRegistry& registry) {
    // The registered strings repeat the member names exactly, pannel included. Anything that
    // refers to a field or method by name depends on that spelling, so renaming the C++ member
    // alone must not change the string. The event and the two references have no registered value.
    registry.Component<DialoguePanel>("DialoguePanel")
        .Base("Behaviour")
        .Field("OnVisibleChanged", &DialoguePanel::OnVisibleChanged)
        .Field("pannel", &DialoguePanel::pannel)
        .Field("blocker", &DialoguePanel::blocker)
        .Field("anim_duration", &DialoguePanel::anim_duration, 0.2f)
        .Field("contains_external_links", &DialoguePanel::contains_external_links, false)
        .Field("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view, true)
        .Field("order_of_view", &DialoguePanel::order_of_view, 0)
        .Method("TogglePannel", &DialoguePanel::TogglePannel)
        .Method("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel)
        .Method("ShowPannel", &DialoguePanel::ShowPannel)
        .Method("ActivateView", &DialoguePanel::ActivateView)
        .Method("DeactivateView", &DialoguePanel::DeactivateView);
    // Only the additions to DialoguePanel are listed; the panel fields and methods are entered
    // once, on the base.
    registry.Component<PausePanel>("PausePanel")
        .Base("DialoguePanel")
        .Field("show_on_esc", &PausePanel::show_on_esc, true)
        .Field("ignore_application_pause", &PausePanel::ignore_application_pause, true)
        .Method("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
    registry.Component<SettingsPanel>("SettingsPanel").Base("DialoguePanel");
    registry.Component<CanvasBlocker>("CanvasBlocker").Base("Behaviour");

    // The cast selects the HideMessage that takes no arguments. It fixes the exact member function
    // type, so the address stays unambiguous when the name is overloaded.
    registry.Component<WarningPanel>("WarningPanel")
        .Base("Behaviour")
        .Field("animator", &WarningPanel::animator)
        .Field("panel", &WarningPanel::panel)
        .Field("tigle_text", &WarningPanel::tigle_text)
        .Field("warning_text", &WarningPanel::warning_text)
        .Field("toggle", &WarningPanel::toggle)
        .Field("toggle_text", &WarningPanel::toggle_text)
        .Field("image", &WarningPanel::image)
        .Field("process_indicator", &WarningPanel::process_indicator)
        .Field("accept_button", &WarningPanel::accept_button)
        .Field("cancel_button", &WarningPanel::cancel_button)
        .Method("HideMessage", static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
    registry.Component<ServiceMessage>("ServiceMessage")
        .Base("Behaviour")
        .Field("message", &ServiceMessage::message)
        .Method("HideMessage", &ServiceMessage::HideMessage);
    // The literals are wrapped in std::string so that the registered values have that type and not
    // that of a character array.
    registry.Component<QuitMenu>("QuitMenu")
        .Base("Behaviour")
        .Field("localizationKey", &QuitMenu::localizationKey, std::string("quit_dialogue"))
        .Field("defaultMessage", &QuitMenu::defaultMessage, std::string("Do you want to quit ?"))
        .Method("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue)
        .Method("HideDialogue", &QuitMenu::HideDialogue);

    // PauseButton and PauseToggleButton in RegisterCoreServices name this type as their base, so
    // its string must stay in step with theirs.
    registry.Component<ButtonClickHandler>("ButtonClickHandler")
        .Base("Behaviour")
        .Field("center_pivot", &ButtonClickHandler::center_pivot, true);
    // The base is Behaviour and not ButtonClickHandler, which is why center_pivot is registered
    // again here.
    registry.Component<ToggleButton>("ToggleButton")
        .Base("Behaviour")
        .Field("center_pivot", &ToggleButton::center_pivot, true)
        .Method("SetToggle", &ToggleButton::SetToggle);
    registry.Component<CanvasConstructor::ChangeToggle>("CanvasConstructor.ChangeToggle").Base("Behaviour");
    registry.Component<SceneSwitcher>("SceneSwitcher").Base("Behaviour");

    // Older names that scenes and templates may still use.
    registry.Component<Linker::Alignment>("Vorn.Linker.Alignment").Base("Alignment");
    // Each Linker type is a C++ type of its own with a qualified name. It adds no fields here and
    // relies on its base's registration for them.
    registry.Component<Linker::CanvasBlocker>("Vorn.Linker.CanvasBlocker").Base("CanvasBlocker");
    registry.Component<Linker::DialoguePanel>("Vorn.Linker.DialoguePanel").Base("DialoguePanel");
    registry.Component<Linker::PausePanel>("Vorn.Linker.PausePanel").Base("PausePanel");
    registry.Component<Linker::PointerClickHandler>("Vorn.Linker.PointerClickHandler").Base("PointerClickHandler");
    registry.Component<Linker::QuitMenu>("Vorn.Linker.QuitMenu").Base("QuitMenu");
    registry.Component<Linker::SettingsPanel>("Vorn.Linker.SettingsPanel").Base("DialoguePanel");
    registry.Component<Linker::SmartAspectRatio>("Vorn.Linker.SmartAspectRatio").Base("SmartAspectRatio");
    registry.Component<Linker::ServiceMessage>("Vorn.Linker.ServiceMessage").Base("ServiceMessage");
    registry.Component<Linker::WarningPanel>("Vorn.Linker.WarningPanel").Base("WarningPanel");
    // Entered as an asset, unlike the components above it.
    registry.Asset<Linker::ProjectSettingsContainer>("Vorn.Linker.ProjectSettingsContainer").Base("VornSettingsData");
}

// Enters the developer menu's types first, then two functions that add entries to the menu.
void RegisterDeveloperMenu(Engine::TypeRegistry& registry) {
    registry.Enum<Utility::HiddenMenuExtension>(
        "HiddenMenuExtension", {{"BuildInfo", 0}, {"Utility", 1}, {"GUILine", 2}, {"GUIBlock", 3}, {"OnClosed", 4}});
    registry.Component<HiddenInformation>("HiddenInformation")
        .Base("Behaviour")
        .Field("active", &HiddenInformation::active, true);
    registry.Component<HiddenInformation::TestHelper>("HiddenInformation.TestHelper").Base("Behaviour");
    // Only SetLevel is registered as a method; the four fields have no registered value.
    registry.Component<QualitySettingsMenu>("QualitySettingsMenu")
        .Base("Behaviour")
        .Field("levelName", &QualitySettingsMenu::levelName)
        .Field("fillProgress", &QualitySettingsMenu::fillProgress)
        .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
        .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel)
        .Method("SetLevel", &QualitySettingsMenu::SetLevel);

    // The two strings spell out the class and function that the pointer refers to. The compiler
    // checks the pointer but not the strings, so a rename has to update both by hand.
    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.VornSettings", "AddUnlockProgressToHiddenMenu", 0,
                                              &VornSettings::AddUnlockProgressToHiddenMenu);
    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.Utility.VornDebugExtensions",
                                              "AddDebugToggleToHiddenMenu", 100,
                                              &Utility::VornDebugExtensions::AddDebugToggleToHiddenMenu);
}

}  // namespace

// Entry point for the view types; the helpers above are local to this file and are reached only
// from here.
void RegisterViewTypes(Engine::TypeRegistry& registry) {
    // The values are single bits, not a running count, so that HasAxis can test one against a
    // MultipleAxis with a bitwise AND.
    registry.Enum<Velmora::Axis>("Axis", {{"X", 1}, {"Y", 2}, {"Z", 4}});
    // Combined names are the sums of their bits: X (1) with Z (4) gives XZ (5). XYZ is registered
    // as 255, so this table has no entry for 7, the result of X | Y | Z; SEnumExtensions::ToString
    // names both numbers.
    registry.FlagEnum<Velmora::MultipleAxis>(
        "MultipleAxis", {{"None", 0}, {"X", 1}, {"Y", 2}, {"XY", 3}, {"Z", 4}, {"XZ", 5}, {"YZ", 6}, {"XYZ", 255}});
    // The two moving states, Showing and Hiding, lie between the resting states Hidden (0) and
    // Shown (3).
    registry.Enum<Velmora::ToggleState>("ToggleState", {{"Hidden", 0}, {"Showing", 1}, {"Hiding", 2}, {"Shown", 3}});

    // The show and hide events have no registered value; only the order starts from a given one,
    // 0.
    registry.Component<OrderedObject>("OrderedObject")
        .Base("Behaviour")
        .Field("order", &OrderedObject::order, 0)
        .Field("OnShown", &OrderedObject::OnShown)
        .Field("OnHide", &OrderedObject::OnHide);
    registry.Component<ExternalLinkComponent>("ExternalLinkComponent")
        .Base("Behaviour")
        .Field("is_static", &ExternalLinkComponent::is_static, false)
        .Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide)
        .Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
        .Method("OpenLink", &ExternalLinkComponent::OpenLink);

    // First link of a chain by name: Vorn.Linker.PointerClickHandler rests on PointerClickHandler,
    // which rests on this type, which rests on Behaviour.
    registry.Component<PointerClickBase>("PointerClickBase").Base("Behaviour");
    registry.Component<PointerClickHandler>("PointerClickHandler").Base("PointerClickBase");
    // The registered speed has only a z part, so by default just that component is nonzero.
    registry.Component<EndlessRotation>("EndlessRotation")
        .Base("Behaviour")
        .Field("current_speed", &EndlessRotation::current_speed, Engine::Vector3(0.0f, 0.0f, 1.0f));

    // Screen types go before panel types because the Linker group at the end of RegisterPanelTypes
    // names Alignment and SmartAspectRatio as bases. In this order the base of each Linker
    // component is already entered when the component is.
    RegisterScreenTypes(registry);
    RegisterPanelTypes(registry);
    RegisterDeveloperMenu(registry);
}

}  // namespace Vorn
