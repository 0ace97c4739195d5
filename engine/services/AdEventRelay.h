#pragma once
// The one road every advert event takes to the game, shared by every mediation back end.
// Back ends report from any thread; the relay decides at once, in report order, what the
// game will hear, and delivers it on the main thread at the next drain of
// MainThreadQueue::Default(). It keeps the promises the game's advert code relies on:
// - nothing reaches the game inside the call that caused it;
// - a full-screen show that began ends in exactly one closed or failed-to-show;
// - a watched rewarded advert reports completed before closed, and never after;
// - one full-screen advert at a time.
// Reports that would break a promise (a second close, a completion after the close) are
// dropped with a warning.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace Engine::Services {

// Subscribe on the main thread; every event is raised there.
struct AdEvents {
    Event<const ImpressionMetadata&> InterstitialOpening;
    Event<const ImpressionMetadata&> RewardedOpening;
    Event<const std::string&> InterstitialFailedToShow;  // error text
    Event<const std::string&> RewardedFailedToShow;
    Event<> InterstitialClosed;
    Event<> RewardedClosed;
    Event<> RewardedCompleted;
    Event<AdFormat> Loaded;
    Event<AdFormat, int> FailedToLoad;  // format, error code
    Event<AdFormat> Clicked;
};

class AdEventRelay {
public:
    AdEventRelay();
    ~AdEventRelay();
    AdEventRelay(const AdEventRelay&) = delete;
    AdEventRelay& operator=(const AdEventRelay&) = delete;

    AdEvents& Events() { return sink_->events; }

    // ---- main thread ----
    // Whether a loaded advert of the format waits. Changes when the Loaded / FailedToLoad
    // event is delivered, so the flag and the events never disagree.
    bool IsLoaded(AdFormat format) const;
    // A full-screen show starts: uses up the loaded advert. False (nothing changes) while
    // another full-screen show is under way.
    bool Begin(AdFormat format);

    // ---- any thread ----
    // A show request that was not served (not loaded, not enabled, ...): one failed-to-show.
    void Refuse(AdFormat format, std::string error);
    // The begun advert is on screen.
    void Open(ImpressionMetadata metadata);
    // The begun rewarded advert was watched to its end.
    void Complete();
    // The begun advert was closed; ends the show.
    void Close();
    // The begun advert could not be shown after all; ends the show.
    void Fail(std::string error);
    bool IsShowing() const;

    void Loaded(AdFormat format);
    void FailedToLoad(AdFormat format, int errorCode);
    void Clicked(AdFormat format);
    // Any other delivery (banner events), in order with the rest.
    void Deliver(std::function<void()> action);

private:
    struct Sink {
        AdEvents events;
        bool loaded[3] = {false, false, false};
    };
    enum class Stage { Idle, Begun, Open };

    // Under mutex_, so the queue holds deliveries in decision order.
    void Queue(std::function<void(Sink&)> raise);

    mutable std::mutex mutex_;
    Stage stage_ = Stage::Idle;
    AdFormat format_ = AdFormat::Interstitial;
    bool completed_ = false;
    std::shared_ptr<Sink> sink_;
};

}  // namespace Engine::Services
