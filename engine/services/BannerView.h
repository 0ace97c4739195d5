#pragma once
// One banner advert of a size: where it sits, whether it is switched on and loaded, and its
// events. The game gets it from MediationManager::GetBannerView and keeps the shared_ptr.
// Main thread, except MarkLoaded / MarkFailed, which back ends may call from any thread.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/math/Rect.h"
#include "engine/services/AdTypes.h"

namespace Engine::Services {

class AdEventRelay;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    struct BannerEvents {
        Event<const ImpressionMetadata&> Impression;  // the banner was seen: loaded while active
        Event<int> Failed;                              // error code
        Event<> Loaded;
    };

    BannerView(AdSize size, std::shared_ptr<AdEventRelay> relay, std::string networkName);

    BannerEvents& Events() { return events_; }
    AdSize Size() const { return size_; }
    // Set with the Loaded event, cleared with the Failed event.
    bool IsLoaded() const { return loaded_; }

    BannerPosition Position() const { return position_; }
    // Undefined is not a place to put a banner: refused with a warning, the position stays.
    void SetPosition(BannerPosition position);

    // Screen pixels, origin bottom-left, inside the safe area; the whole rectangle the banner
    // takes at its position whether or not it is showing.
    Rect PixelRect() const;

    bool IsActive() const { return active_; }
    void SetActive(bool active);
    // Active and loaded: what the player sees.
    bool IsShowing() const { return active_ && loaded_; }

    // ---- back end, any thread; delivered at the next drain ----
    void MarkLoaded();
    void MarkFailed(int errorCode);

private:
    void ReportImpression();

    AdSize size_;
    std::shared_ptr<AdEventRelay> relay_;
    std::string networkName_;
    BannerEvents events_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool active_ = false;
    bool loaded_ = false;
    int impressions_ = 0;
};

}  // namespace Engine::Services
