#pragma once
// What the desktop shows instead of a real advert: a clearly labelled panel with a close
// button for full-screen adverts, and labelled rectangles for active banners. This is only
// the model; the UI layer draws it each frame and calls Close when the button is pressed.
// Main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdTypes.h"

namespace Engine::Services {

class BannerView;

inline constexpr std::string_view kSimulatedAdvertLabel = "Advertisement (simulated)";

class SimulatedAdvertView {
public:
    bool IsVisible() const { return visible_; }
    AdFormat Format() const { return format_; }
    const std::string& Label() const { return label_; }
    bool HasCloseButton() const { return visible_; }
    // Pressed and not yet handled: the advert ends at the next frame.
    bool ClosePressed() const { return closePressed_; }
    // Seconds until a rewarded advert has been watched to its end; 0 for other formats.
    double RemainingSeconds() const;

    // The close button. Ignored while nothing shows.
    void Close();

    // Banners to draw: active and loaded, at their PixelRect, labelled with Label().
    std::vector<std::shared_ptr<BannerView>> VisibleBanners() const;

private:
    friend class DesktopMediationManager;

    void Show(AdFormat format, double endsAt);
    void Hide();

    bool visible_ = false;
    AdFormat format_ = AdFormat::Interstitial;
    std::string label_ = std::string(kSimulatedAdvertLabel);
    bool closePressed_ = false;
    double endsAt_ = 0.0;
    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace Engine::Services
