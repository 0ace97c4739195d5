/*
 * Back-end reports become game events in two steps. Under mutex_, stage_ decides whether a report
 * about a full-screen show counts, then Queue posts a closure that raises the event on the main
 * thread. A rewarded show runs Begin, Open, Complete, Close, and Fail may end it from Begun or
 * Open. The stage changes at the moment of the report, while the loaded flags change when a
 * closure is delivered, except that Begin clears one directly.
 */
#include "engine/services/AdEventRelay.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceThreads.h"

namespace Engine::Services {

namespace {

// FormatName returns a string_view, which operator+ does not join to a string, so the log text
// needs this copy.
std::string Describe(AdFormat format) { return std::string(FormatName(format)); }

// Only Rewarded has its own branch; any other format raises the interstitial event.
void RaiseFailedToShow(AdEvents& events, AdFormat format, const std::string& error) {
    if (format == AdFormat::Rewarded)
        events.RewardedFailedToShow.Invoke(error);
    else
        events.InterstitialFailedToShow.Invoke(error);
}

}  // namespace

AdEventRelay::AdEventRelay() : sink_(std::make_shared<Sink>()) {
    sink_->events.InterstitialOpening.SetName("Ads: interstitial opening");
    sink_->events.RewardedOpening.SetName("Ads: rewarded opening");
    sink_->events.InterstitialFailedToShow.SetName("Ads: interstitial failed to show");
    sink_->events.RewardedFailedToShow.SetName("Ads: rewarded failed to show");
    sink_->events.InterstitialClosed.SetName("Ads: interstitial closed");
    sink_->events.RewardedClosed.SetName("Ads: rewarded closed");
    sink_->events.RewardedCompleted.SetName("Ads: rewarded completed");
    sink_->events.Loaded.SetName("Ads: loaded");
    sink_->events.FailedToLoad.SetName("Ads: failed to load");
    sink_->events.Clicked.SetName("Ads: clicked");
}

AdEventRelay::~AdEventRelay() = default;

void AdEventRelay::Queue(std::function<void(Sink&)> raise) {
    // The closure holds the Sink weakly, so a delivery still waiting when the relay is destroyed
    // does nothing. lock() then keeps the Sink alive during the raise, even if a subscriber
    // destroys the relay. The closure takes no mutex_, so a subscriber may call Begin or IsShowing
    // without deadlock.
    PostToMainThread("Ads event", [weak = std::weak_ptr<Sink>(sink_), raise = std::move(raise)] {
        if (auto sink = weak.lock()) raise(*sink);
    });
}

bool AdEventRelay::IsLoaded(AdFormat format) const { return sink_->loaded[static_cast<int>(format)]; }

bool AdEventRelay::Begin(AdFormat format) {
    std::lock_guard lock(mutex_);
    if (stage_ != Stage::Idle) return false;
    stage_ = Stage::Begun;
    format_ = format;
    completed_ = false;
    // Cleared here and not through Queue, so IsLoaded is already false when Begin returns.
    sink_->loaded[static_cast<int>(format)] = false;
    return true;
}

// Leaves stage_ alone: refusing a second show does not end the one under way.
void AdEventRelay::Refuse(AdFormat format, std::string error) {
    std::lock_guard lock(mutex_);
    Queue([format, error = std::move(error)](Sink& sink) { RaiseFailedToShow(sink.events, format, error); });
}

void AdEventRelay::Open(ImpressionMetadata metadata) {
    std::lock_guard lock(mutex_);
    if (stage_ != Stage::Begun) {
        Log::Warning("Ads: an advert opened without a show request and is ignored");
        return;
    }
    stage_ = Stage::Open;
    // The format given to Begin wins over the back end's, so the metadata matches the event that
    // carries it.
    metadata.format = format_;
    // A local copy, because by delivery time format_ may belong to the next show.
    const AdFormat format = format_;
    Queue([format, metadata = std::move(metadata)](Sink& sink) {
        if (format == AdFormat::Rewarded)
            sink.events.RewardedOpening.Invoke(metadata);
        else
            sink.events.InterstitialOpening.Invoke(metadata);
    });
}

void AdEventRelay::Complete() {
    std::lock_guard lock(mutex_);
    // completed_ lets one reward through per show; Begin resets it.
    if (stage_ != Stage::Open || format_ != AdFormat::Rewarded || completed_) {
        Log::Warning("Ads: a reward completion outside an open rewarded advert is ignored");
        return;
    }
    completed_ = true;
    Queue([](Sink& sink) { sink.events.RewardedCompleted.Invoke(); });
}

void AdEventRelay::Close() {
    std::lock_guard lock(mutex_);
    // Begun is accepted too, so a close that arrives without an Open still ends the show. After
    // Close or Fail the stage is Idle, and a second ending is dropped here or in Fail.
    if (stage_ == Stage::Idle) {
        Log::Warning("Ads: a close without a showing advert is ignored");
        return;
    }
    // Idle from this point, before the game hears of the close. A new Begin can succeed at once,
    // and its events queue up behind this one.
    stage_ = Stage::Idle;
    const AdFormat format = format_;
    Queue([format](Sink& sink) {
        if (format == AdFormat::Rewarded)
            sink.events.RewardedClosed.Invoke();
        else
            sink.events.InterstitialClosed.Invoke();
    });
}

void AdEventRelay::Fail(std::string error) {
    std::lock_guard lock(mutex_);
    if (stage_ == Stage::Idle) {
        Log::Warning("Ads: a show failure without a showing advert is ignored: " + error);
        return;
    }
    stage_ = Stage::Idle;
    const AdFormat format = format_;
    Queue([format, error = std::move(error)](Sink& sink) { RaiseFailedToShow(sink.events, format, error); });
}

// True from Begin on, even before the advert is on screen, and false once Close or Fail is
// accepted.
bool AdEventRelay::IsShowing() const {
    std::lock_guard lock(mutex_);
    return stage_ != Stage::Idle;
}

void AdEventRelay::Loaded(AdFormat format) {
    std::lock_guard lock(mutex_);
    Queue([format](Sink& sink) {
        // Set just before the event, so a subscriber that asks IsLoaded gets true.
        sink.loaded[static_cast<int>(format)] = true;
        sink.events.Loaded.Invoke(format);
    });
}

void AdEventRelay::FailedToLoad(AdFormat format, int errorCode) {
    std::lock_guard lock(mutex_);
    Log::Warning("Ads: " + Describe(format) + " failed to load, error " + std::to_string(errorCode));
    Queue([format, errorCode](Sink& sink) {
        sink.loaded[static_cast<int>(format)] = false;
        sink.events.FailedToLoad.Invoke(format, errorCode);
    });
}

void AdEventRelay::Clicked(AdFormat format) {
    std::lock_guard lock(mutex_);
    Queue([format](Sink& sink) { sink.events.Clicked.Invoke(format); });
}

// Unlike Queue, this adds no lifetime check: the action may run after the relay is gone and must
// guard what it captures, as BannerView does with a weak pointer.
void AdEventRelay::Deliver(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    PostToMainThread("Ads event", std::move(action));
}

}  // namespace Engine::Services
