/*
 * Lays out the string through a cache and turns each placed run into one textured rect in the
 * mesh. Property changes mark the layout for rebuilding, while the cached results are checked by
 * comparing their inputs on the next request. Drawing, preferred width and preferred height each
 * have their own cache, so measuring does not evict the layout being drawn.
 */
#include "engine/ui/Text.h"

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Text::OnEnable() {
    Graphic::OnEnable();
    LayoutRebuilder::MarkLayoutForRebuild(GetEntity());
}

void Text::OnDisable() {
    Graphic::OnDisable();
    LayoutRebuilder::MarkLayoutForRebuild(GetEntity());
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    settings_.fontSize = size < 1 ? 1 : size;
    Changed();
}

void Text::Changed() {
    // Before the component is awake a setter only stores its value; OnEnable marks the layout
    // later.
    if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetEntity());
}

TextSettings Text::CurrentSettings() const {
    TextSettings s = settings_;
    const Canvas* canvas = GetCanvas();
    s.pixelScale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (s.pixelScale <= 0.0f) s.pixelScale = 1.0f;
    return s;
}

// The returned reference points into the cache, so its contents change when that same cache is
// next recomputed.
const TextLayoutResult& Text::Layout(Cached& cache, const TextSettings& settings, const Rect& rect) {
    if (!cache.valid || cache.text != text_ || !(cache.settings == settings) || !(cache.rect == rect)) {
        cache.result = LayOutText(text_, settings, rect);
        cache.text = text_;
        cache.settings = settings;
        cache.rect = rect;
        cache.valid = true;
    }
    return cache.result;
}

const TextLayoutResult& Text::GetLayout() {
    RectTransform* rect = GetEntity().GetRectTransform();
    return Layout(layout_, CurrentSettings(), rect ? rect->GetRect() : Rect());
}

void Text::PopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    const TextLayoutResult& layout = GetLayout();
    const float scale = layout_.settings.pixelScale;
    const Color base = DrawColor();
    std::vector<std::shared_ptr<Texture>> textures;
    textures.reserve(layout.runs.size());
    for (const PlacedRun& run : layout.runs) {
        auto texture = TextTexture(run.text, run.pixelSize, run.bold, run.italic);
        if (!texture) continue;
        textures.push_back(texture);
        Color color = run.color ? *run.color * FadeColor() : base;
        // The alpha is set again from the run's own alpha and the draw colour's: 0.5 in the markup
        // and 0.8 in the draw colour give 0.4.
        if (run.color) color.a = run.color->a * base.a;
        // The size comes from the texture itself, so one texel covers one pixel at this scale:
        // 90x30 texels at scale 2 make 45x15 units. The next line keeps the run's top edge in
        // place.
        Rect r(run.rect.x, run.rect.y, texture->Width() / scale, texture->Height() / scale);
        r.y = run.rect.YMax() - r.height;
        mesh.SetTexture(texture.get());
        mesh.AddRect(r, Rect(0, 0, 1, 1), Color32(color));
    }
    // The old textures are released only after the loop, so unchanged runs still find theirs alive
    // in the weak cache of TextTexture.
    textures_ = std::move(textures);
}

float Text::PreferredWidth() {
    TextSettings s = CurrentSettings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    return Layout(preferredWidth_, s, Rect()).size.x;
}

float Text::PreferredHeight() {
    TextSettings s = CurrentSettings();
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.bestFit = false;
    RectTransform* rect = GetEntity().GetRectTransform();
    Rect r = rect ? rect->GetRect() : Rect();
    // Only the width is passed on, so moving the rect or changing its height does not invalidate
    // this cache.
    return Layout(preferredHeight_, s, Rect(0, 0, r.width, 0)).size.y;
}

}  // namespace Engine
