/*
 * Builds a canvas with a hidden full-screen panel once on awake; after that Update copies the
 * state of the current simulated view onto it: whether the panel shows, what its label reads and
 * where the banner strips sit. The view is the only source of truth, and the panel keeps no advert
 * state of its own. Strips are made when there are more banners than strips, then kept and hidden
 * for later use. A tap on the close button goes to the view, and the panel disappears in a later
 * Update, once the view is no longer visible.
 */
#include "services/SimulatedAdvertPanel.h"

#include <cmath>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/services/SimulatedAdvertView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

namespace Vorn::ADS {
namespace {

// Anchors on two opposite corners of the parent with a zero size delta make the rectangle fill the
// parent and follow its size.
void Stretch(Engine::Entity& entity) {
    auto* rect = entity.GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// The label takes no raycasts, so a tap on the word "Close" reaches the button beneath it.
Engine::Text& AddLabel(Engine::Entity& parent, const std::string& text, int size) {
    auto& holder = Engine::Entity::Create("Label", &parent, true);
    Stretch(holder);
    auto& label = holder.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(Engine::TextAnchor::MiddleCenter);
    label.SetColor(Engine::Color::White());
    label.SetRaycastTarget(false);
    return label;
}

// Looked up on each call and not kept, so callers must expect null whenever there is no manager.
Engine::Services::SimulatedAdvertView* View() {
    auto manager = AdsManager::current();
    return manager ? manager->SimulatedView() : nullptr;
}

}  // namespace

void SimulatedAdvertPanel::OnAgentAwake() {
    auto& root = Engine::Entity::Create("SimulatedAdvertCanvas", &GetEntity(), true);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortOrder(sortOrder);
    root.AddComponent<Engine::GraphicRaycaster>();
    canvas_ = &root;

    auto& panel = Engine::Entity::Create("SimulatedAdvert", &root, true);
    Stretch(panel);
    panel.AddComponent<Engine::Image>().SetColor({0.10f, 0.12f, 0.22f, 0.96f});
    label_ = &AddLabel(panel, std::string(Engine::Services::kSimulatedAdvertLabel), 40);

    auto& close = Engine::Entity::Create("AdvertClose", &panel, true);
    auto* rect = close.GetRectTransform();
    // Anchors and pivot share the top right corner, so the negative offset puts the button's own
    // corner 24 units in from the panel's edges.
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({1.0f, 1.0f});
    rect->SetSizeDelta({180.0f, 90.0f});
    rect->SetAnchoredPosition({-24.0f, -24.0f});
    close.AddComponent<Engine::Image>().SetColor({0.93f, 0.36f, 0.36f, 1.0f});
    // The listener captures nothing and asks for the view at the moment of the tap.
    close.AddComponent<Engine::Button>().OnClick().AddListener(
        [] {
            if (auto* view = View()) view->Close();
        },
        this);
    AddLabel(close, "Close", 32);
    fullscreen_ = &panel;
    panel.SetActive(false);
}

Engine::Entity& SimulatedAdvertPanel::Strip() {
    auto& strip = Engine::Entity::Create("SimulatedBanner", canvas_.Get(), true);
    auto* rect = strip.GetRectTransform();
    // With anchors and pivot at the bottom left, the position Update sets is the strip's lower
    // left corner.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    strip.AddComponent<Engine::Image>().SetColor({0.98f, 0.85f, 0.35f, 1.0f});
    AddLabel(strip, std::string(Engine::Services::kSimulatedAdvertLabel), 18).SetColor({0.2f, 0.2f, 0.3f, 1.0f});
    banners_.push_back(&strip);
    // The full-screen panel stays above the banners, as the phone's advert would.
    if (fullscreen_) fullscreen_->SetAsLastSibling();
    return strip;
}

void SimulatedAdvertPanel::Update() {
    auto* view = View();
    if (!canvas_ || !fullscreen_) return;
    const bool fullscreen = view && view->IsVisible();
    if (fullscreen_->IsActiveSelf() != fullscreen) fullscreen_->SetActive(fullscreen);
    if (fullscreen && label_) {
        std::string text = view->Label();
        // Rounding up makes 4.2 seconds read as 5, and the last number shown is 1, not 0.
        if (view->Format() == Engine::Services::AdFormat::Rewarded && view->RemainingSeconds() > 0.0)
            text.append("\n").append(std::to_string(static_cast<int>(std::ceil(view->RemainingSeconds()))));
        label_->SetText(text);
    }
    const auto banners = view ? view->VisibleBanners() : std::vector<std::shared_ptr<Engine::Services::BannerView>>{};
    while (banners_.size() < banners.size()) Strip();
    // Strips and banners pair by index: with three strips and one banner, strip 0 is placed and
    // strips 1 and 2 are hidden.
    for (size_t i = 0; i < banners_.size(); ++i) {
        Engine::Entity* strip = banners_[i].Get();
        if (!strip) continue;
        const bool shown = i < banners.size();
        if (strip->IsActiveSelf() != shown) strip->SetActive(shown);
        if (!shown) continue;
        const auto pixels = banners[i]->PixelRect();
        strip->GetRectTransform()->SetAnchoredPosition({pixels.x, pixels.y});
        strip->GetRectTransform()->SetSizeDelta({pixels.width, pixels.height});
    }
}

}  // namespace Vorn::ADS
