#pragma once
// A UI text: a UTF-8 string (rich-text markup optional), laid out in its rect with the
// font size, style, alignment, wrap and overflow settings, drawn from cached text textures.
// Its preferred size (for layout groups and fitters) is the unwrapped width and the height
// at the current width.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    void OnEnable() override;
    void OnDisable() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return settings_.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style) { settings_.fontStyle = style; Changed(); }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor) { settings_.alignment = anchor; Changed(); }
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { settings_.horizontalOverflow = mode; Changed(); }
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { settings_.verticalOverflow = mode; Changed(); }
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { settings_.lineSpacing = spacing; Changed(); }
    bool SupportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool on) { settings_.richText = on; Changed(); }
    bool ResizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool on) { settings_.bestFit = on; Changed(); }
    int ResizeTextMinSize() const { return settings_.minSize; }
    void SetResizeTextMinSize(int size) { settings_.minSize = size; Changed(); }
    int ResizeTextMaxSize() const { return settings_.maxSize; }
    void SetResizeTextMaxSize(int size) { settings_.maxSize = size; Changed(); }

    // The layout for the current rect and canvas scale (computed when something changed).
    const TextLayoutResult& GetLayout();
    // The size best fit picked, or the font size.
    int FontSizeUsed() { return GetLayout().fontSize; }

    void PopulateMesh(UiMesh& mesh) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    void Changed();
    TextSettings CurrentSettings() const;

    std::string text_;
    TextSettings settings_;

    struct Cached {
        bool valid = false;
        std::string text;
        TextSettings settings;
        Rect rect;
        TextLayoutResult result;
    };
    const TextLayoutResult& Layout(Cached& cache, const TextSettings& settings, const Rect& rect);
    Cached layout_;
    Cached preferredWidth_;
    Cached preferredHeight_;
    std::vector<std::shared_ptr<Texture>> textures_;  // keeps the shown runs' textures cached
};

}  // namespace Engine
