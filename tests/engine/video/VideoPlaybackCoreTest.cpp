/*
 * Plays real clips through VideoPlaybackCore on a clock that moves only by the seconds handed to
 * Update. A test usually attaches EventCounts, sets a source and asks for playback, then lets
 * UpdateUntil poll with zero-second updates while the worker opens the file on real time. After
 * that it steps kFrameStep at a time and compares the event counts and their order, the clock, the
 * current frame and the sound a RecordingSink received. Tests that check exact times or pictures
 * turn lockstep on; the free-running, bad-source and stalled-download tests leave it off.
 */
#include "engine/video/VideoPlaybackCore.h"

#include "engine/core/Log.h"
#include "tests/engine/video/VideoTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using VideoTest::DataPath;
using VideoTest::RecordingSink;

// Fifty steps make one second. The clip shows about 50 pictures in 2 seconds, one every 0.04 s, so
// each picture spans two steps and stepping cannot jump over one.
constexpr float kFrameStep = 1.0f / 50.0f;

// The callbacks capture `this`, so the object has to stay at its address while the core can still
// raise events.
struct EventCounts {
    int prepared = 0;
    int started = 0;
    int ended = 0;
    int errors = 0;
    std::string lastError;
    std::vector<std::string> order;

    // Assigns the callbacks rather than adding to them, so a second Attach on the same core
    // replaces the first recorder.
    void Attach(VideoPlaybackCore& core) {
        core.Events().prepared = [this] { ++prepared; order.push_back("prepared"); };
        core.Events().started = [this] { ++started; order.push_back("started"); };
        core.Events().endReached = [this] { ++ended; order.push_back("end"); };
        core.Events().error = [this](const std::string& text) {
            ++errors;
            lastError = text;
            order.push_back("error");
        };
    }
};

// The worker opens the file on real time; this gives it that time without the clock moving.
bool UpdateUntil(VideoPlaybackCore& core, const std::function<bool()>& done) {
    // A worker that never answers makes the wait return false after 30 real seconds instead of
    // hanging the test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first update, so one that already holds returns true
    // without touching the core.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        core.Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps the clock until the end event or the step limit; returns the clock at the end.
double PlayToEnd(VideoPlaybackCore& core, const EventCounts& events, std::set<std::uint64_t>* serials = nullptr) {
    // Compares with the count at entry, not with zero, so the helper also works for a second run
    // after an earlier end event.
    const int endedBefore = events.ended;
    // 400 steps are 8 virtual seconds, four times the clip. A missing end event therefore leaves
    // the loop and shows up in the caller's checks.
    for (int step = 0; step < 400 && events.ended == endedBefore; ++step) {
        core.Update(kFrameStep);
        // Serial 0 means that no picture is up, as after Stop, so it must not be counted as a
        // picture.
        if (serials && core.CurrentFrame().serial != 0) {
            serials->insert(core.CurrentFrame().serial);
        }
    }
    return core.Time();
}

// Collects log messages for as long as it lives. The mutex covers both the listener and Count, so
// a message may arrive from another thread during a count.
class CapturedLog {
public:
    CapturedLog() {
        id_ = Log::AddListener([this](const LogMessage& message) {
            std::lock_guard lock(mutex_);
            lines_.push_back(message);
        });
    }
    // The listener holds `this`, so it has to be gone before the mutex and the lines are
    // destroyed.
    ~CapturedLog() { Log::RemoveListener(id_); }

    int Count(LogKind kind, const std::string& part) {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const LogMessage& line : lines_) {
            // The comparisons and `&&` bind tighter than `?:`, so each line adds 1 when both the
            // kind and the text match, else 0.
            count += line.kind == kind && line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    int id_ = 0;
    std::mutex mutex_;
    std::vector<LogMessage> lines_;
};

TEST(VideoPlaybackCore, PlaysTheClipToItsEndOnceOnAVirtualClock) {
    VideoPlaybackCore core;
    EventCounts events;
    events.Attach(core);
    auto sink = std::make_shared<RecordingSink>(VideoAudioFormat{VideoSampleFormat::Int16, 48000, 2});
    core.SetAudioSink(sink);
    core.SetLockstep(true);
    core.SetSource(DataPath("clip.mp4"));
    core.Play();
    // Waiting for either event lets a failed open end the wait at once, and the next check then
    // prints the error text.
    ASSERT_TRUE(UpdateUntil(core, [&] { return events.started > 0 || events.errors > 0; })) << "never started";
    ASSERT_EQ(events.errors, 0) << events.lastError;
    EXPECT_EQ(core.Info().width, 160);
    EXPECT_NEAR(core.Info().duration, 2.0, 0.1);
    EXPECT_EQ(core.CurrentFrame().width, 160) << "the first picture shows from the start";
    EXPECT_DOUBLE_EQ(core.Time(), 0.0) << "waiting for the worker must not move the clock";

    // Starts with the picture already on show, so it is counted even if the first step replaces
    // it.
    std::set<std::uint64_t> serials{core.CurrentFrame().serial};
    double endedAt = PlayToEnd(core, events, &serials);
    EXPECT_EQ(events.ended, 1);
    EXPECT_NEAR(endedAt, 2.0, 0.05);
    EXPECT_NEAR(static_cast<double>(serials.size()), 50.0, 1.0) << "each picture shown once, none skipped";
    EXPECT_TRUE(core.HasEnded());
    EXPECT_FALSE(core.IsPlaying());
    EXPECT_NEAR(sink->Seconds(), 2.0, 0.06);
    EXPECT_EQ(sink->channels_, 2);
    EXPECT_EQ(sink->sampleRate_, 48000);

    // Another 100 steps are 2 virtual seconds, a full clip length, in which a second end event or
    // a silent replay would show.
    for (int step = 0; step < 100; ++step) {
        core.Update(kFrameStep);
    }
    EXPECT_EQ(events.ended, 1) << "the end is reported once";
    EXPECT_EQ(core.CurrentFrame().width, 160) << "the last picture stays up";
    EXPECT_EQ(events.order, (std::vector<std::string>{"prepared", "started", "end"}));
}

TEST(VideoPlaybackCore, ReachesTheEndWithoutLockstepWhileTheDecoderRunsFree) {
    VideoPlaybackCore core;
    EventCounts events;
    events.Attach(core);
    core.SetSource(DataPath("clip.mp4"));
    core.Play();
    // The sleep gives the free-running decoder real time to keep up. The limit of 5000 steps is
    // 100 virtual seconds and at least 5 real ones.
    for (int step = 0; step < 5000 && events.ended == 0 && events.errors == 0; ++step) {
        core.Update(kFrameStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(events.errors, 0) << events.lastError;
    EXPECT_EQ(events.ended, 1);
    // Only a lower bound is checked, because without lockstep the step on which the end arrives
    // can differ from run to run.
    EXPECT_GE(core.Time(), 1.95);
}

TEST(VideoPlaybackCore, PauseHoldsTheClockAndThePicture) {
    VideoPlaybackCore core;
    core.SetLockstep(true);
    core.SetSource(DataPath("clip.mp4"));
    core.Play();
    ASSERT_TRUE(UpdateUntil(core, [&] { return core.IsPlaying() || core.HasFailed(); }));
    ASSERT_FALSE(core.HasFailed()) << core.Error();
    // 25 steps of 0.02 s bring the clock to 0.5 s. The tolerance below absorbs the rounding of
    // 1/50 as a float.
    for (int step = 0; step < 25; ++step) {
        core.Update(kFrameStep);
    }
    EXPECT_NEAR(core.Time(), 0.5, 1e-4);
    // Pictures start at multiples of 0.04 s, so at 0.5 s the latest one began at 12 * 0.04 = 0.48.
    // The tolerance of 0.021 rules out its neighbours at 0.44 and 0.52.
    EXPECT_NEAR(core.CurrentFrame().time, 0.48, 0.021) << "the picture follows the clock";

    core.Pause();
    // The serial is taken after Pause, so any later change means the picture moved while the clock
    // was held.
    const std::uint64_t serial = core.CurrentFrame().serial;
    for (int step = 0; step < 25; ++step) {
        core.Update(kFrameStep);
    }
    EXPECT_TRUE(core.IsPaused());
    EXPECT_NEAR(core.Time(), 0.5, 1e-4);
    EXPECT_EQ(core.CurrentFrame().serial, serial);

    core.Play();
    // One step of 0.1 s covers two and a half pictures, so the serial has to change.
    core.Update(0.1f);
    EXPECT_NEAR(core.Time(), 0.6, 1e-4);
    EXPECT_NE(core.CurrentFrame().serial, serial);
}

TEST(VideoPlaybackCore, ABadSourceEndsWithAnErrorAndNeverWithTheEnd) {
    const std::string sources[] = {DataPath("missing.mp4"), DataPath("broken.mp4"), ""};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        VideoPlaybackCore core;
        EventCounts events;
        events.Attach(core);
        core.SetSource(source);
        core.Play();
        // Also stops on `prepared`, so a source that opens by mistake fails the counts below
        // rather than using up the 30 seconds.
        ASSERT_TRUE(UpdateUntil(core, [&] { return events.errors > 0 || events.prepared > 0; }));
        // 4 virtual seconds, twice the length of the good clip, leave room for a repeated error or
        // a false end event.
        for (int step = 0; step < 200; ++step) {
            core.Update(kFrameStep);
        }
        EXPECT_EQ(events.errors, 1);
        EXPECT_FALSE(events.lastError.empty());
        EXPECT_EQ(events.lastError, core.Error());
        EXPECT_EQ(events.prepared, 0);
        EXPECT_EQ(events.started, 0);
        EXPECT_EQ(events.ended, 0);
        EXPECT_TRUE(core.HasFailed());
        EXPECT_FALSE(core.IsPrepared());
        EXPECT_EQ(core.CurrentFrame().width, 0);

        // Asking again tries again, and fails again the same way.
        core.Prepare();
        // The counts run on from the first attempt, so the second failure brings the errors to
        // two.
        ASSERT_TRUE(UpdateUntil(core, [&] { return events.errors > 1 || events.prepared > 0; }));
        EXPECT_EQ(events.errors, 2);
        EXPECT_EQ(events.ended, 0);
    }
}

TEST(VideoPlaybackCore, StopGoesBackToTheStartAndPlayRunsItAgain) {
    VideoPlaybackCore core;
    EventCounts events;
    events.Attach(core);
    auto sink = std::make_shared<RecordingSink>();
    core.SetAudioSink(sink);
    core.SetLockstep(true);
    core.SetSource(DataPath("clip.mp4"));
    core.Prepare();
    ASSERT_TRUE(UpdateUntil(core, [&] { return core.IsPrepared() || core.HasFailed(); }));
    EXPECT_EQ(events.started, 0) << "prepare alone does not start";
    core.Play();
    // 50 steps are 1 second, so Stop comes in the middle of the clip with a picture up and sound
    // already pushed.
    for (int step = 0; step < 50; ++step) {
        core.Update(kFrameStep);
    }
    // Saved now because Stop resets the current serial to 0. The check after the restart shows
    // that a picture of the new run does not reuse this number.
    const std::uint64_t serialBeforeStop = core.CurrentFrame().serial;

    core.Stop();
    EXPECT_FALSE(core.IsPrepared());
    EXPECT_FALSE(core.IsPlaying());
    EXPECT_DOUBLE_EQ(core.Time(), 0.0);
    EXPECT_EQ(core.CurrentFrame().width, 0);
    EXPECT_EQ(core.CurrentFrame().serial, 0u);
    // Exactly one flush also means that preparing and starting did not flush the sink on their
    // own.
    EXPECT_EQ(sink->flushes_, 1);
    for (int step = 0; step < 200; ++step) {
        core.Update(kFrameStep);
    }
    EXPECT_EQ(events.ended, 0) << "a stopped video does not run on";

    // No source is set again: Stop keeps it, and Play alone has to open the file once more.
    core.Play();
    ASSERT_TRUE(UpdateUntil(core, [&] { return events.started == 2 || core.HasFailed(); }));
    EXPECT_NEAR(core.CurrentFrame().time, 0.0, 1e-3) << "restarted from the beginning";
    EXPECT_NE(core.CurrentFrame().serial, serialBeforeStop);
    EXPECT_NEAR(PlayToEnd(core, events), 2.0, 0.05);
    EXPECT_EQ(events.ended, 1);

    // Play after the end starts over as well.
    core.Play();
    ASSERT_TRUE(UpdateUntil(core, [&] { return events.started == 3 || core.HasFailed(); }));
    EXPECT_NEAR(PlayToEnd(core, events), 2.0, 0.05);
    EXPECT_EQ(events.ended, 2);
    EXPECT_EQ(events.errors, 0) << events.lastError;
    // Each run opens the clip anew: the explicit Prepare, the Play after Stop and the Play after
    // the end give three prepared events.
    EXPECT_EQ(events.prepared, 3);
}

TEST(VideoPlaybackCore, VolumeAndMuteScaleTheSoundPushed) {
    struct Case {
        float volume;
        bool muted;
        float gain;
    };
    // Volume is clamped to 0..1, so 2.0 plays like 1.0 and -1.0 like silence, and mute wins over
    // any volume. Full volume has to come first, because the later cases are measured against its
    // peak.
    const Case cases[] = {{1.0f, false, 1.0f}, {0.5f, false, 0.5f}, {2.0f, false, 1.0f},
                          {-1.0f, false, 0.0f}, {0.5f, true, 0.0f}};
    float fullPeak = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " muted " << c.muted);
        VideoPlaybackCore core;
        auto sink = std::make_shared<RecordingSink>();
        core.SetAudioSink(sink);
        core.SetLockstep(true);
        core.SetVolume(c.volume);
        core.SetMuted(c.muted);
        core.SetSource(DataPath("clip.mp4"));
        core.Play();
        ASSERT_TRUE(UpdateUntil(core, [&] { return core.IsPlaying() || core.HasFailed(); }));
        for (int step = 0; step < 50; ++step) {
            core.Update(kFrameStep);
        }
        // 50 steps play 1 second, and the sink is expected to hold about 0.2 s more than that.
        EXPECT_NEAR(sink->Seconds(), 1.0 + 0.2, 0.06) << "sound runs a little ahead of the picture";
        if (c.gain == 1.0f) {
            fullPeak = sink->peak_;
            // A clip that is nearly silent would let the scaled cases pass without proving
            // anything, so the reference peak must be clearly above their tolerance of 0.002.
            EXPECT_GT(fullPeak, 0.05f);
        } else {
            EXPECT_NEAR(sink->peak_, fullPeak * c.gain, 0.002f);
        }
    }
}

TEST(VideoPlaybackCore, ThrowingCallbacksAreLoggedAndPlaybackGoesOn) {
    // Declared before the core, so it is destroyed after it and still listens while the core shuts
    // down.
    CapturedLog log;
    VideoPlaybackCore core;
    int ended = 0;
    core.Events().prepared = [] { throw std::runtime_error("prepared went wrong"); };
    core.Events().started = [] { throw std::runtime_error("started went wrong"); };
    core.Events().endReached = [&] {
        ++ended;
        // An int is no std::exception and carries no text, so the log line can only be found by
        // the event's own name, `end-reached`.
        throw 7;
    };
    core.SetLockstep(true);
    core.SetSource(DataPath("clip.mp4"));
    core.Play();
    ASSERT_TRUE(UpdateUntil(core, [&] { return core.IsPlaying() || core.HasFailed(); }));
    for (int step = 0; step < 200 && ended == 0; ++step) {
        core.Update(kFrameStep);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count(LogKind::Exception, "prepared went wrong"), 1);
    EXPECT_EQ(log.Count(LogKind::Exception, "started went wrong"), 1);
    EXPECT_EQ(log.Count(LogKind::Exception, "end-reached"), 1);
}

TEST(VideoPlaybackCore, AStalledDownloadNeverHoldsTheGame) {
    // Outlives both players below, so closing the server cannot be what ends their stalled
    // requests.
    VideoTest::LoopbackServer server;
    {
        SCOPED_TRACE("the stall time-out gives an error event");
        VideoPlaybackCore core;
        EventCounts events;
        events.Attach(core);
        VideoOpenOptions options;
        options.stallTimeoutSeconds = 0.3;
        core.SetOpenOptions(options);
        core.SetSource(server.Url("/stall"));
        core.Play();
        EXPECT_TRUE(UpdateUntil(core, [&] { return events.errors > 0 || events.prepared > 0; }));
        EXPECT_EQ(events.errors, 1);
        EXPECT_EQ(events.ended, 0);
    }
    {
        SCOPED_TRACE("destroying the player while it waits on the network");
        auto core = std::make_unique<VideoPlaybackCore>();
        VideoOpenOptions options;
        // Zero does not mean giving up at once: the core is expected to be still preparing after
        // the request has arrived.
        options.stallTimeoutSeconds = 0.0;
        core->SetOpenOptions(options);
        core->SetSource(server.Url("/stall"));
        core->Prepare();
        // The server counts requests over its whole life. The first block's request is number one,
        // so two means that this player is now waiting on the network.
        ASSERT_TRUE(server.WaitForStalledRequests(2));
        core->Update(kFrameStep);
        EXPECT_TRUE(core->IsPreparing());
        // The destructor runs on another thread so that its duration can be bounded; called here
        // directly, a blocked one would simply stop the test.
        auto destroying = std::async(std::launch::async, [&] { core.reset(); });
        EXPECT_EQ(destroying.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    }
}

}  // namespace
}  // namespace Engine
