/*
 * Runs colour cross-fades and supplies a graphic's defaults: a shared material, the nearest
 * enabled canvas and a plain rect mesh. A timed fade stores its endpoints and enters one list
 * common to all graphics, which AdvanceFades steps by scaled or unscaled time. The faded colour
 * reaches the vertices through DrawColor in PopulateMesh.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> fading;
    return fading;
}

}  // namespace

void Graphic::OnEnable() {
    if (!GetEntity().GetRectTransform())
        Log::Warning("Graphic on '" + GetEntity().GetName() + "' has no rect transform: it is not drawn or hit");
}
void Graphic::OnDisable() {}

const std::shared_ptr<Material>& Graphic::GetMaterial() const {
    static const std::shared_ptr<Material> uiDefault = std::make_shared<Material>("UI/Default", "UI/Default");
    return material_ ? material_ : uiDefault;
}

RectTransform& Graphic::GetRectTransform() const {
    if (RectTransform* rect = GetEntity().GetRectTransform()) return *rect;
    throw std::logic_error("Graphic on '" + GetEntity().GetName() + "' needs a rect transform");
}

Canvas* Graphic::GetCanvas() const {
    for (Entity* e = &GetEntity(); e; e = e->GetParent())
        if (Canvas* canvas = e->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return canvas;
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    // Keeps the alpha of this moment: interrupting a fade from 1 to 0 halfway leaves it at 0.5.
    if (!useAlpha) to.a = fadeColor_.a;
    if (duration <= 0.0f) {
        fadeColor_ = to;
        // Equal times make IsFading false, so a running fade stops and the next AdvanceFades
        // unlists it.
        fadeDuration_ = fadeElapsed_ = 0.0f;
        return;
    }
    // Starting from the current colour avoids a jump when a fade is replaced midway.
    fadeFrom_ = fadeColor_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeUnscaled_ = ignoreTimeScale;
    auto& fading = Fading();
    // Listed once only; a second entry would advance the fade twice per call.
    if (std::find(fading.begin(), fading.end(), this) == fading.end()) fading.emplace_back(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = fadeColor_;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Advance(float delta) {
    // Capped so the last step lands on the target: 0.15 of 0.2 seconds plus 0.1 gives 0.2, ratio
    // 1.
    fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + delta);
    fadeColor_ = Color::Lerp(fadeFrom_, fadeTo_, fadeDuration_ > 0.0f ? fadeElapsed_ / fadeDuration_ : 1.0f);
}

void Graphic::AdvanceFades(float scaledDelta, float unscaledDelta) {
    auto& fading = Fading();
    std::erase_if(fading, [](const Ref<Graphic>& g) { return g == nullptr || !g->IsFading(); });
    std::vector<Ref<Graphic>> now = fading;
    for (auto& ref : now)
        if (Graphic* g = ref.Get()) g->Advance(g->fadeUnscaled_ ? unscaledDelta : scaledDelta);
}

void Graphic::PopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    mesh.AddRect(GetRectTransform().GetRect(), Rect(0, 0, 1, 1), Color32(DrawColor()));
}

}  // namespace Engine
