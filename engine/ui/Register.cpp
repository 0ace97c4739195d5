/*
 * Makes the UI components known to a TypeRegistry under string names, so that their settings can
 * be read from and written to JSON and some of their methods can be found by name. RegisterUiTypes
 * is the way in: it registers the enums, then the ColorBlock record, then the components, each
 * shared UI base ahead of the types that name it. Properties go through getters and setters, so a
 * value that is read runs the same code as a call from C++. The small helpers cover values that do
 * not map directly: sprites, raw pointers to other objects, and padding.
 */
#include "engine/ui/Register.h"

#include "engine/core/AssetField.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Effects.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

// Returns false when the asset field could not be read, and the caller then leaves its target
// alone. Kept next to WriteSprite so that both directions of the sprite format change together.
bool ReadSprite(std::shared_ptr<Sprite>& out, const Json& json, ReadContext& context) {
    return ReadAssetField(out, json, context, "sprite");
}

// Counterpart of ReadSprite: what this writes must stay readable there.
Json WriteSprite(const std::shared_ptr<Sprite>& sprite) { return WriteAssetField(sprite); }

// A Ref-valued property over a raw-pointer getter and setter.
template <class T, class C>
auto RefGet(C* (T::*get)() const) {
    // The member pointer is captured by value because the lambda outlives this call. T and C are
    // deduced from the argument: &Selectable::TargetGraphic gives T = Selectable and C = Graphic.
    // Only a const getter that returns a plain pointer matches the signature.
    return [get](const T& t) { return Ref<C>((t.*get)()); };
}
// Mirror of RefGet for the write side; the setter has to take a non-const C*, and its C should be
// the getter's, or the two halves of the property would differ in type.
template <class T, class C>
auto RefSet(void (T::*set)(C*)) {
    // The setter gets whatever Get() yields at this moment as a raw pointer; the Ref itself is not
    // passed on.
    return [set](T& t, const Ref<C>& r) { (t.*set)(r.Get()); };
}

// RectOffset as [left, right, top, bottom].
bool ReadPadding(LayoutGroup& group, const Json& json, ReadContext& context) {
    // The shape is checked before any indexing, so json[0] to json[3] exist in the loop below. An
    // array of three or five numbers is refused as a whole, not padded or cut.
    if (!json.is_array() || json.size() != 4) {
        context.Error("expected [left, right, top, bottom]");
        return false;
    }
    // Read into a local first: if the third number is bad, the group keeps its old padding and not
    // a mix of old and new sides.
    RectOffset p;
    // This order defines the JSON order and must match writePadding in RegisterUiTypes. [10, 20,
    // 5, 8] becomes left 10, right 20, top 5, bottom 8, so Horizontal() is 30 and Vertical() is
    // 13.
    int* parts[4] = {&p.left, &p.right, &p.top, &p.bottom};
    for (size_t i = 0; i < 4; ++i) {
        // Held in a named variable so that it lives until the end of the iteration and covers the
        // ReadValue call; an unnamed temporary would be destroyed before the value is read.
        auto scope = context.At(i);
        if (!ReadValue(json[i], *parts[i], context)) return false;
    }
    // One call with the complete value, so an awake group marks its canvas for layout once and not
    // once per side.
    group.SetPadding(p);
    return true;
}

// Ties each enum's names to its numbers. The numbers are written out by hand, so reordering or
// inserting an enumerator in a header means changing the list here as well; the compiler does not
// compare the two. Renaming a string changes the spelling that data has to use.
void RegisterEnums(TypeRegistry& registry) {
    registry.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    // The registered name need not be the C++ name: ScaleMode becomes CanvasScaleMode here, and
    // Transition, ContentType and the nested Image and grid enums also get longer or more specific
    // names.
    registry.Enum<ScaleMode>("CanvasScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    registry.Enum<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    registry.Enum<Image::Type>("ImageType", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    registry.Enum<Image::FillMethod>(
        "FillMethod", {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // The numbers follow row * 3 + column, with rows Upper 0, Middle 1, Lower 2 and columns Left
    // 0, Center 1, Right 2. MiddleRight is 1 * 3 + 2 = 5. Keep that pattern if the list is
    // touched.
    registry.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                             {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                             {"LowerRight", 8}});
    registry.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    registry.Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    registry.Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    registry.Enum<Transition>("SelectableTransition", {{"None", 0}, {"ColorTint", 1}});
    // Sliders and scrollbars use separate C++ enums with the same names and numbers, so each needs
    // its own registration, and a new direction has to be added per enum.
    registry.Enum<SliderDirection>("SliderDirection",
                                   {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    registry.Enum<ScrollbarDirection>("ScrollbarDirection",
                                      {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    registry.Enum<MovementType>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    registry.Enum<ScrollbarVisibility>("ScrollbarVisibility", {{"Permanent", 0}, {"AutoHide", 1}});
    registry.Enum<ContentType>("InputContentType", {{"Standard", 0}, {"IntegerNumber", 1}, {"Pin", 2}});
    registry.Enum<FitMode>("FitMode", {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    // Corner names overlap with TextAnchor but the numbers do not: LowerLeft is 2 here and 6
    // there. A stored number therefore only has a meaning together with its enum.
    registry.Enum<GridLayoutGroup::Corner>("GridCorner", {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    registry.Enum<GridLayoutGroup::Axis>("GridAxis", {{"Horizontal", 0}, {"Vertical", 1}});
    registry.Enum<GridLayoutGroup::Constraint>("GridConstraint",
                                               {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
}

}  // namespace

// Base names, property names and method names are plain strings, so a typo compiles. When adding a
// component, register its enums in RegisterEnums and place it after the type it names as its base.
void RegisterUiTypes(TypeRegistry& registry) {
    // Comes first because the properties below have these enum types.
    RegisterEnums(registry);
    // Plain data, so its members are bound directly with Field and no setter runs. Selectable
    // exposes the whole block as its colors property, and a block that is read there still arrives
    // through SetColors.
    registry.Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);

    // worldCamera points to another object, so it goes through RefGet and RefSet. scaleFactor is
    // read by a lambda that calls ScaleFactor() on a const Canvas, while its setter is bound as a
    // member pointer like the others.
    registry.Component<Canvas>("Canvas")
        .Base("Behaviour")
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", RefGet(&Canvas::GetWorldCamera), RefSet(&Canvas::SetWorldCamera))
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortOrder", &Canvas::SortOrder, &Canvas::SetSortOrder)
        .Property("sortingLayerName", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", [](const Canvas& c) { return c.ScaleFactor(); }, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
    // scaleFactor and referencePixelsPerUnit exist on Canvas too. The names do not clash, since
    // each belongs to its own component and reaches that class's own setter.
    registry.Component<CanvasScaler>("CanvasScaler")
        .Base("Behaviour")
        .Property("uiScaleMode", &CanvasScaler::GetScaleMode, &CanvasScaler::SetScaleMode)
        .Property("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::ReferencePixelsPerUnit, &CanvasScaler::SetReferencePixelsPerUnit);
    registry.Component<GraphicRaycaster>("GraphicRaycaster")
        .Base("Behaviour")
        .Property("ignoreReversedGraphics", &GraphicRaycaster::IgnoreReversedGraphics,
                  &GraphicRaycaster::SetIgnoreReversedGraphics);
    registry.Component<CanvasGroup>("CanvasGroup")
        .Base("Behaviour")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    // Registered with Type, not Component, as a shared base: the graphics below name it and do not
    // repeat color and raycastTarget.
    registry.Type<Graphic>("Graphic")
        .Base("Behaviour")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    registry.Component<EmptyGraphic>("EmptyGraphic").Base("Graphic");
    auto image = registry.Component<Image>("Image");
    image.Base("Graphic")
        .Property("type", &Image::GetType, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("alphaHitTestMinimumThreshold", &Image::AlphaHitTestMinimumThreshold,
                  &Image::SetAlphaHitTestMinimumThreshold)
        .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Custom(
            "sprite",
            [](Image& target, const Json& json, ReadContext& context) {
                // Starts out empty and is filled by ReadSprite, so a failed read cannot disturb
                // the sprite the image already has.
                std::shared_ptr<Sprite> sprite;
                if (!ReadSprite(sprite, json, context)) return false;
                // Reached only after a successful read; the move hands over this shared_ptr
                // without another reference count change.
                target.SetSprite(std::move(sprite));
                return true;
            },
            [](const Image& target, WriteContext&) { return WriteSprite(target.GetSprite()); })
        .Method("SetNativeSize", &Image::SetNativeSize);
    registry.Component<RawImage>("RawImage").Base("Graphic").Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
    // The text property and the SetText method lead to the same function, so reading the field and
    // calling the method by name have the same effect. Toggle, Slider and InputField differ in
    // this.
    registry.Component<Text>("Text")
        .Base("Graphic")
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
        .Property("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Method("SetText", &Text::SetText);
    registry.Component<Shadow>("Shadow")
        .Base("Behaviour")
        .Property("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
    // Shadow is both a component in its own right and the base here, so effectColor,
    // effectDistance and useGraphicAlpha apply to an outline without being listed again.
    registry.Component<Outline>("Outline").Base("Shadow");
    registry.Component<Mask>("Mask").Base("Behaviour").Property("showMaskGraphic", &Mask::ShowMaskGraphic,
                                                                &Mask::SetShowMaskGraphic);
    // Has no settings: its presence on an entity is the whole configuration, so only the name and
    // base are registered.
    registry.Component<RectMask2D>("RectMask2D").Base("Behaviour");

    // Shared base of Button, Toggle, Slider, Scrollbar and InputField. A property added here
    // appears on all of them, so its name must not collide with one of theirs.
    registry.Type<Selectable>("Selectable")
        .Base("Behaviour")
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("colors", &Selectable::Colors, &Selectable::SetColors)
        .Property("targetGraphic", RefGet(&Selectable::TargetGraphic), RefSet(&Selectable::SetTargetGraphic));
    // onClick is bound to the member itself, so reading it fills onClick_ with no setter in
    // between.
    registry.Component<Button>("Button").Base("Selectable").Field("onClick", &Button::onClick_).Method("Press", &Button::Press);
    // isOn is written through SetIsOnWithoutNotify, while the method offered by name is SetIsOn.
    // Keep them apart: binding the property to SetIsOn would make reading a scene go through the
    // notifying path.
    registry.Component<Toggle>("Toggle")
        .Base("Selectable")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Property("graphic", RefGet(&Toggle::GetGraphic), RefSet(&Toggle::SetGraphic))
        .Property("group", RefGet(&Toggle::GetGroup), RefSet(&Toggle::SetGroup))
        .Field("onValueChanged", &Toggle::onValueChanged_)
        .Method("SetIsOn", &Toggle::SetIsOn);
    // Holds no list of its toggles here; membership is stored on the other side, in each toggle's
    // group property.
    registry.Component<ToggleGroup>("ToggleGroup")
        .Base("Behaviour")
        .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    // As with Toggle, the value property uses the variant without notification and the SetValue
    // method the ordinary one.
    registry.Component<Slider>("Slider")
        .Base("Selectable")
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Property("direction", &Slider::Direction, &Slider::SetDirection)
        .Property("fillRect", RefGet(&Slider::FillRect), RefSet(&Slider::SetFillRect))
        .Property("handleRect", RefGet(&Slider::HandleRect), RefSet(&Slider::SetHandleRect))
        .Field("onValueChanged", &Slider::onValueChanged_)
        .Method("SetValue", &Slider::SetValue);
    registry.Component<Scrollbar>("Scrollbar")
        .Base("Selectable")
        .Property("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify)
        .Property("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Property("direction", &Scrollbar::Direction, &Scrollbar::SetDirection)
        .Property("handleRect", RefGet(&Scrollbar::HandleRect), RefSet(&Scrollbar::SetHandleRect))
        .Field("onValueChanged", &Scrollbar::onValueChanged_);
    // content, viewport and the two scrollbars are references to other objects. The current scroll
    // position is not among the properties; what is registered is behaviour settings and the
    // onValueChanged field.
    registry.Component<ScrollRect>("ScrollRect")
        .Base("Behaviour")
        .Property("content", RefGet(&ScrollRect::Content), RefSet(&ScrollRect::SetContent))
        .Property("viewport", RefGet(&ScrollRect::Viewport), RefSet(&ScrollRect::SetViewport))
        .Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::Elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::DecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::ScrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Property("horizontalScrollbar", RefGet(&ScrollRect::HorizontalScrollbar), RefSet(&ScrollRect::SetHorizontalScrollbar))
        .Property("verticalScrollbar", RefGet(&ScrollRect::VerticalScrollbar), RefSet(&ScrollRect::SetVerticalScrollbar))
        .Property("horizontalScrollbarVisibility", &ScrollRect::HorizontalScrollbarVisibility,
                  &ScrollRect::SetHorizontalScrollbarVisibility)
        .Property("verticalScrollbarVisibility", &ScrollRect::VerticalScrollbarVisibility,
                  &ScrollRect::SetVerticalScrollbarVisibility)
        .Field("onValueChanged", &ScrollRect::onValueChanged_);
    // text is written without notification, so filling a field from data does not take the path of
    // SetText-style edits that onValueChanged listens to.
    registry.Component<InputField>("InputField")
        .Base("Selectable")
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("readOnly", &InputField::ReadOnly, &InputField::SetReadOnly)
        .Property("textComponent", RefGet(&InputField::TextComponent), RefSet(&InputField::SetTextComponent))
        .Property("placeholder", RefGet(&InputField::Placeholder), RefSet(&InputField::SetPlaceholder))
        .Property("caretColor", &InputField::CaretColor, &InputField::SetCaretColor)
        .Property("caretBlinkRate", &InputField::CaretBlinkRate, &InputField::SetCaretBlinkRate)
        .Field("onValueChanged", &InputField::onValueChanged_)
        .Field("onEndEdit", &InputField::onEndEdit_);

    // Bound to the const Get... accessors, because MinWidth() and its siblings are the non-const
    // virtuals of ILayoutElement. The default -1 means no opinion and differs from 0: a
    // preferredWidth of 0 is a real request and, at priority 1, beats the priority 0 elements of
    // the entity.
    registry.Component<LayoutElement>("LayoutElement")
        .Base("Behaviour")
        .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::GetPreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::GetPreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::GetFlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::GetLayoutPriority, &LayoutElement::SetLayoutPriority);
    // Unlike those of LayoutElement and the groups, these setters mark the canvas without asking
    // IsAwake() first, so the component must already belong to an entity when its properties are
    // read.
    registry.Component<ContentSizeFitter>("ContentSizeFitter")
        .Base("Behaviour")
        .Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
    auto padding = [](LayoutGroup& g, const Json& json, ReadContext& context) { return ReadPadding(g, json, context); };
    auto writePadding = [](const LayoutGroup& g, WriteContext&) {
        const RectOffset& p = g.Padding();
        // Same order as the parts array in ReadPadding; swapping two entries in only one place
        // would exchange sides on each save and load.
        return Json::array({p.left, p.right, p.top, p.bottom});
    };
    // Type and not Component, since the class leaves SetLayoutHorizontal and SetLayoutVertical
    // pure and cannot be instantiated. padding is Custom because it is stored as a bare array of
    // four numbers.
    registry.Type<LayoutGroup>("LayoutGroup")
        .Base("Behaviour")
        .Custom("padding", padding, writePadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
    // Also abstract, and a middle step in the chain: a row or column gets its spacing and child
    // flags from here, and padding and childAlignment from LayoutGroup one level further up.
    registry.Type<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base("LayoutGroup")
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::Spacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::ChildControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::ChildControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::ChildForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::ChildForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
    // Row and column have no settings of their own; they differ only in the isVertical flag they
    // pass to the shared code.
    registry.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base("HorizontalOrVerticalLayoutGroup");
    registry.Component<VerticalLayoutGroup>("VerticalLayoutGroup").Base("HorizontalOrVerticalLayoutGroup");
    // Derives from LayoutGroup directly, so the childControl and childForceExpand flags do not
    // exist here, and spacing is a Vector2 where rows and columns have a single float.
    // SetConstraintCount raises anything below 1 to 1, so a constraintCount of 0 in the data is
    // written back as 1.
    registry.Component<GridLayoutGroup>("GridLayoutGroup")
        .Base("LayoutGroup")
        .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

}  // namespace Engine
