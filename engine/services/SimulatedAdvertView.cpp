/*
 * Holds what the simulated advert shows: the mediation manager sets it with Show and Hide, while
 * Close only records the press and leaves the advert visible.
 */
#include "engine/services/SimulatedAdvertView.h"

#include <algorithm>

#include "engine/services/BannerView.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

double SimulatedAdvertView::RemainingSeconds() const {
    if (!visible_ || format_ != AdFormat::Rewarded) return 0.0;
    // endsAt_ is a time on the RealSeconds clock: with 130 and a clock at 112, 18 seconds remain;
    // at 131, none.
    return std::max(0.0, endsAt_ - RealSeconds());
}

void SimulatedAdvertView::Close() {
    if (visible_) closePressed_ = true;
}

std::vector<std::shared_ptr<BannerView>> SimulatedAdvertView::VisibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->IsShowing()) out.push_back(std::move(banner));
    return out;
}

void SimulatedAdvertView::Show(AdFormat format, double endsAt) {
    visible_ = true;
    format_ = format;
    endsAt_ = endsAt;
    closePressed_ = false;
}

void SimulatedAdvertView::Hide() {
    visible_ = false;
    closePressed_ = false;
}

}  // namespace Engine::Services
