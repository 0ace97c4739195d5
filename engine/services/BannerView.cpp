/*
 * Places a banner in the safe area and turns its load state and visibility into events. MarkLoaded
 * and MarkFailed change loaded_ only inside closures sent through the relay, in order with the
 * other advert events. An impression is reported when a banner becomes both active and loaded,
 * whichever comes last.
 */
#include "engine/services/BannerView.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/services/AdEventRelay.h"

namespace Engine::Services {

BannerView::BannerView(AdSize size, std::shared_ptr<AdEventRelay> relay, std::string networkName)
    : size_(size), relay_(std::move(relay)), networkName_(std::move(networkName)) {
    events_.Impression.SetName("Ads: banner impression");
    events_.Failed.SetName("Ads: banner failed");
    events_.Loaded.SetName("Ads: banner loaded");
}

void BannerView::SetPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter:
        case BannerPosition::TopLeft:
        case BannerPosition::TopRight:
        case BannerPosition::BottomCenter:
        case BannerPosition::BottomLeft:
        case BannerPosition::BottomRight: position_ = position; return;
        case BannerPosition::Undefined: break;
    }
    Log::Warning("Ads: a banner cannot be placed at an undefined position; it stays where it is");
}

Rect BannerView::PixelRect() const {
    const Vector2 size = AdSizePixels(size_);
    const Rect safe = Platform::SafeArea();
    // Centred unless a left or right position replaces it below. In a safe area from 0 to 1080, a
    // banner 640 wide starts at 220 when centred and at 440 on the right.
    float x = safe.Center().x - size.x * 0.5f;
    if (position_ == BannerPosition::TopLeft || position_ == BannerPosition::BottomLeft) x = safe.XMin();
    if (position_ == BannerPosition::TopRight || position_ == BannerPosition::BottomRight) x = safe.XMax() - size.x;
    const bool top = position_ == BannerPosition::TopCenter || position_ == BannerPosition::TopLeft ||
                     position_ == BannerPosition::TopRight;
    // y counts upwards, so a top banner starts its own height below YMax.
    const float y = top ? safe.YMax() - size.y : safe.YMin();
    return {x, y, size.x, size.y};
}

void BannerView::SetActive(bool active) {
    // Repeating the same value must not count another impression.
    if (active == active_) return;
    active_ = active;
    if (IsShowing()) ReportImpression();
}

void BannerView::MarkLoaded() {
    // The view has to be owned by a shared_ptr: otherwise weak_from_this() is empty and the
    // closure does nothing, just as when the view is gone before delivery.
    relay_->Deliver([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self) return;
        // Read before it is overwritten: loading again over a loaded banner raises Loaded but adds
        // no impression, while a load after a failure does.
        const bool wasLoaded = self->loaded_;
        self->loaded_ = true;
        self->events_.Loaded.Invoke();
        if (!wasLoaded && self->active_) self->ReportImpression();
    });
}

void BannerView::MarkFailed(int errorCode) {
    relay_->Deliver([weak = weak_from_this(), errorCode] {
        auto self = weak.lock();
        if (!self) return;
        self->loaded_ = false;
        self->events_.Failed.Invoke(errorCode);
    });
}

void BannerView::ReportImpression() {
    ImpressionMetadata metadata;
    metadata.format = AdFormat::Banner;
    metadata.networkName = networkName_;
    // Incremented first, so the depth and the creative id below share one number: the first
    // impression has depth 1 and an id ending in "-banner-1".
    metadata.impressionDepth = ++impressions_;
    metadata.creativeId = networkName_ + "-banner-" + std::to_string(impressions_);
    // Raised later, like every advert event, so a subscriber never runs inside SetActive.
    relay_->Deliver([weak = weak_from_this(), metadata] {
        if (auto self = weak.lock()) self->events_.Impression.Invoke(metadata);
    });
}

}  // namespace Engine::Services
