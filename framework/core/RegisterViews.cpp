#include "framework/core/RegisterViews.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/Alignment.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/OrderedObject.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/SEnumExtensions.h"
#include "framework/core/SafeAreaAlignment.h"
#include "framework/core/SafeAreaContainer.h"
#include "framework/core/SmartAspectRatio.h"

namespace Vorn {

namespace {

void RegisterScreenTypes(Engine::TypeRegistry& registry) {
    registry.Enum<Alignment::hAlignment>(
        "Alignment.hAlignment", {{"none", 0}, {"left", 1}, {"center", 2}, {"right", 3}, {"centerRelative", 4}});
    registry.Enum<Alignment::vAlignment>(
        "Alignment.vAlignment", {{"none", 0}, {"top", 1}, {"center", 2}, {"bottom", 3}, {"centerRelative", 4}});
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
    registry.Enum<SafeAreaAlignment::hAlignment>("SafeAreaAlignment.hAlignment",
                                                 {{"none", 0}, {"left", 1}, {"center", 2}, {"right", 3}});
    registry.Enum<SafeAreaAlignment::vAlignment>("SafeAreaAlignment.vAlignment",
                                                 {{"none", 0}, {"top", 1}, {"center", 2}, {"bottom", 3}});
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
    registry.Component<SafeAreaContainer>("SafeAreaContainer")
        .Base("Behaviour")
        .Field("ignoreX", &SafeAreaContainer::ignoreX, false)
        .Field("ignoreY", &SafeAreaContainer::ignoreY, false);

    registry.Record<SmartAspectRatio::Aspect>("SmartAspectRatio.Aspect")
        .Field("x", &SmartAspectRatio::Aspect::x, 16)
        .Field("y", &SmartAspectRatio::Aspect::y, 9)
        .Field("type", &SmartAspectRatio::Aspect::type, 0.0f);
    registry.Component<SmartAspectRatio>("SmartAspectRatio")
        .Base("Behaviour")
        .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX, 16)
        .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY, 9)
        .Field("aspects", &SmartAspectRatio::aspects, SmartAspectRatio::DefaultAspects());
}

}  // namespace

void RegisterViewTypes(Engine::TypeRegistry& registry) {
    registry.Enum<Velmora::Axis>("Axis", {{"X", 1}, {"Y", 2}, {"Z", 4}});
    registry.FlagEnum<Velmora::MultipleAxis>(
        "MultipleAxis", {{"None", 0}, {"X", 1}, {"Y", 2}, {"XY", 3}, {"Z", 4}, {"XZ", 5}, {"YZ", 6}, {"XYZ", 255}});
    registry.Enum<Velmora::ToggleState>("ToggleState", {{"Hidden", 0}, {"Showing", 1}, {"Hiding", 2}, {"Shown", 3}});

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

    registry.Component<PointerClickBase>("PointerClickBase").Base("Behaviour");
    registry.Component<PointerClickHandler>("PointerClickHandler").Base("PointerClickBase");
    registry.Component<EndlessRotation>("EndlessRotation")
        .Base("Behaviour")
        .Field("current_speed", &EndlessRotation::current_speed, Engine::Vector3(0.0f, 0.0f, 1.0f));

    RegisterScreenTypes(registry);
}

}  // namespace Vorn
