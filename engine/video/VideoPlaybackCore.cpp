/*
 * Runs a video as a state machine on the main thread, fed by a worker thread that decodes ahead.
 * Each playthrough has one Session: the worker fills its picture and sound queues and sleeps when
 * they are full, while Update() moves the clock, takes what is due and hands it to CurrentFrame()
 * and the sink. State changes queue events, which Dispatch() delivers at the end of Update(). The
 * decoder travels from the core into the Session and, if the worker stops in time with it still
 * usable, back again for the next playthrough.
 */
#include "engine/video/VideoPlaybackCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

// Decoded pictures are big (8 MB at 1080p), so only a few are decoded ahead.
constexpr std::size_t kMaxQueuedFrames = 4;
// Sound is small; a second of it keeps a sink fed through a slow picture.
constexpr double kMaxQueuedAudioSeconds = 1.0;
// How far ahead of the clock sound is pushed, so the device never runs dry between frames.
constexpr double kAudioLeadSeconds = 0.2;
constexpr auto kLockstepWait = std::chrono::seconds(2);
// A worker that does not stop in this time is stuck in a blocking call (a name look-up, say)
// and is left to finish on its own rather than freeze the game.
constexpr auto kStopWait = std::chrono::milliseconds(500);
// Frame times are sums of doubles; this keeps a frame due exactly at the clock from slipping.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// The hand-over between the main thread and the worker of one playthrough. The worker keeps
// its Session alive, so a worker that is abandoned on stop still has everything it touches.
struct VideoPlaybackCore::Session {
    // Set before the worker starts, then only read.
    std::string source;
    VideoOpenOptions options;
    std::shared_ptr<VideoAudioSink> sink;
    VideoAudioFormat audioFormat;
    // Used by the worker alone while it runs, apart from Interrupt(); EndSession() takes it back
    // only after the join.
    std::unique_ptr<VideoDecoder> decoder;

    // Guards the fields below, which both threads touch. It is not recursive, so PushAudio() and
    // ShowFrame(), which lock it themselves, must be called without it.
    std::mutex mutex;
    std::condition_variable changed;  // both ways: room in the queues, something new in them
    bool stop = false;
    // The last state the worker sets; after it the thread only has to return, so a join is short.
    bool done = false;
    // Set with the first queued picture, not on opening, so a source without pictures ends in an
    // error and is never reported as prepared.
    bool prepared = false;
    bool decoderEnded = false;
    bool failed = false;
    bool decoderReusable = false;
    std::string error;
    VideoStreamInfo info;
    // The latest end of the pictures decoded so far; sound does not count. A last picture at 9.96
    // lasting 0.04 gives 10.0.
    double endTime = 0.0;
    std::deque<VideoFrame> frames;
    std::deque<VideoAudioChunk> audio;
    // Total duration of the chunks in `audio`: the worker adds on queueing and PushAudio()
    // subtracts on removal. Both must stay in step or HasRoom() misjudges the queue.
    double audioSeconds = 0.0;
    std::vector<std::vector<std::uint8_t>> spare;  // pixel buffers handed back for reuse

    // Sound may pile up while no picture is waiting; otherwise a file that stores its sound far
    // ahead of its pictures would stall the pictures behind a full sound queue.
    bool HasRoom() const {
        // With 1.2 s of sound queued there is room if no picture waits, but none once one does;
        // four pictures always mean no room. The test runs before decoding, so the sound may pass
        // its limit by a chunk.
        return frames.size() < kMaxQueuedFrames && (frames.empty() || audioSeconds <= kMaxQueuedAudioSeconds);
    }

    void Recycle(std::vector<std::uint8_t>&& pixels) {
        // Buffers that were moved from have no capacity and are not worth keeping. At most six are
        // held, which bounds the memory.
        if (pixels.capacity() > 0 && spare.size() < kMaxQueuedFrames + 2) {
            spare.push_back(std::move(pixels));
        }
    }
};

VideoPlaybackCore::VideoPlaybackCore() = default;

// The worker must be joined or detached here, because destroying a joinable std::thread ends the
// program.
VideoPlaybackCore::~VideoPlaybackCore() {
    EndSession();
}

void VideoPlaybackCore::SetSource(const std::string& pathOrUrl) {
    // Setting the same source again leaves playback alone, except after a failure, where it clears
    // the error and returns to idle.
    if (pathOrUrl == source_ && phase_ != Phase::Failed) {
        return;
    }
    Stop();
    // Must follow Stop(), which may have just put the old source's decoder back into decoder_;
    // keeping it would replay the old source.
    decoder_.reset();
    source_ = pathOrUrl;
}

const std::string& VideoPlaybackCore::Source() const {
    return source_;
}

void VideoPlaybackCore::SetOpenOptions(const VideoOpenOptions& options) {
    // Copied into the session at the next prepare and used when the decoder opens the source, so a
    // playthrough under way is not affected.
    openOptions_ = options;
}

void VideoPlaybackCore::SetAudioSink(std::shared_ptr<VideoAudioSink> sink) {
    sink_ = std::move(sink);
}

void VideoPlaybackCore::SetMuted(bool muted) {
    muted_ = muted;
}

bool VideoPlaybackCore::IsMuted() const {
    return muted_;
}

void VideoPlaybackCore::SetVolume(float volume) {
    volume_ = volume;
}

float VideoPlaybackCore::Volume() const {
    return volume_;
}

void VideoPlaybackCore::SetLockstep(bool lockstep) {
    lockstep_ = lockstep;
}

void VideoPlaybackCore::Prepare() {
    if (phase_ != Phase::Idle && phase_ != Phase::Failed) {
        return;
    }
    if (phase_ == Phase::Failed) {
        EndSession();
        decoder_.reset();
        error_.clear();
    }
    if (source_.empty()) {
        Fail("no video source set");
        return;
    }
    StartSession();
}

// Before the source is ready only the wish to play is stored, and Update() starts playback once
// the worker reports a picture. After the end it goes through Stop(), so the second Play() finds
// the idle phase and prepares anew.
void VideoPlaybackCore::Play() {
    switch (phase_) {
        case Phase::Idle:
        case Phase::Failed:
            playRequested_ = true;
            Prepare();
            break;
        case Phase::Preparing:
            playRequested_ = true;
            break;
        case Phase::Ready:
            StartPlayback();
            break;
        case Phase::Paused:
            phase_ = Phase::Playing;
            break;
        case Phase::Playing:
            break;
        case Phase::Ended:
            Stop();
            Play();
            break;
    }
}

void VideoPlaybackCore::Pause() {
    if (phase_ == Phase::Playing) {
        phase_ = Phase::Paused;
    } else {
        // While preparing, this withdraws an earlier Play(): the video then becomes ready and
        // waits.
        playRequested_ = false;
    }
}

void VideoPlaybackCore::Stop() {
    EndSession();
    phase_ = Phase::Idle;
    playRequested_ = false;
    clock_ = 0.0;
    error_.clear();
    info_ = {};
    // Events not yet delivered belong to the playthrough being dropped, so they are discarded with
    // it.
    pending_.clear();
    ClearFrame();
    if (auto sink = sink_; sink && sinkHasSound_) {
        sinkHasSound_ = false;
        try {
            sink->Flush();
        } catch (...) {
            LogCurrentException("VideoPlaybackCore audio sink");
        }
    }
}

void VideoPlaybackCore::Update(float unscaledDelta) {
    // A negative, infinite or NaN delta counts as 0, so the clock cannot run backwards or be
    // spoiled for good.
    const double step = std::isfinite(unscaledDelta) && unscaledDelta > 0.0f ? unscaledDelta : 0.0;
    if (session_ && phase_ == Phase::Preparing) {
        Session& session = *session_;
        bool failed = false;
        bool prepared = false;
        // The worker's state is copied under the lock and acted on after it is released, since
        // Fail() and StartPlayback() lock the same mutex.
        std::string error;
        {
            std::lock_guard lock(session.mutex);
            failed = session.failed;
            prepared = session.prepared;
            error = session.error;
            if (prepared) {
                info_ = session.info;
            }
        }
        if (failed) {
            Fail(error);
        } else if (prepared) {
            phase_ = Phase::Ready;
            pending_.push_back(Event::Prepared);
            if (playRequested_) {
                // The delta of this frame passed before the start; the clock begins at 0.
                StartPlayback();
            }
        }
    } else if (session_ && phase_ == Phase::Playing) {
        clock_ += step;
        TakeFrames(*session_);
    }
    // Runs in every phase, so events queued by calls made between updates, such as Play() on a
    // ready video, are delivered too.
    Dispatch();
}

bool VideoPlaybackCore::IsPreparing() const {
    return phase_ == Phase::Preparing;
}

bool VideoPlaybackCore::IsPrepared() const {
    return phase_ == Phase::Ready || phase_ == Phase::Playing || phase_ == Phase::Paused || phase_ == Phase::Ended;
}

bool VideoPlaybackCore::IsPlaying() const {
    return phase_ == Phase::Playing;
}

bool VideoPlaybackCore::IsPaused() const {
    return phase_ == Phase::Paused;
}

bool VideoPlaybackCore::HasEnded() const {
    return phase_ == Phase::Ended;
}

bool VideoPlaybackCore::HasFailed() const {
    return phase_ == Phase::Failed;
}

const std::string& VideoPlaybackCore::Error() const {
    return error_;
}

double VideoPlaybackCore::Time() const {
    return clock_;
}

const VideoStreamInfo& VideoPlaybackCore::Info() const {
    return info_;
}

const VideoFrame& VideoPlaybackCore::CurrentFrame() const {
    return current_;
}

VideoPlaybackEvents& VideoPlaybackCore::Events() {
    return events_;
}

void VideoPlaybackCore::StartSession() {
    auto session = std::make_shared<Session>();
    session->source = source_;
    session->options = openOptions_;
    if (sink_) {
        try {
            // Asked before the sink is stored: if Format() throws, the session has no sink and the
            // video plays without sound.
            session->audioFormat = sink_->Format();
            session->sink = sink_;
        } catch (...) {
            LogCurrentException("VideoPlaybackCore audio sink");
        }
    }
    session->decoder = decoder_ ? std::move(decoder_) : std::make_unique<VideoDecoder>();
    // EndSession() leaves the interrupt in force, and a reused decoder would otherwise give up on
    // its first read.
    session->decoder->ClearInterrupt();
    try {
        // The thread gets its own copy of the shared pointer. If it cannot start, session_ is
        // still null, so EndSession() inside Fail() has nothing to stop.
        worker_ = std::thread(RunWorker, session);
    } catch (const std::system_error& e) {
        Fail(std::string("cannot start the video worker: ") + e.what());
        return;
    }
    session_ = std::move(session);
    phase_ = Phase::Preparing;
}

// Asks the worker to stop, waits briefly and then either joins it and recovers the decoder or
// detaches it. Interrupt() breaks a blocking read, while the notification wakes a worker waiting
// for room.
void VideoPlaybackCore::EndSession() {
    if (!session_) {
        return;
    }
    std::shared_ptr<Session> session = std::move(session_);
    bool done = false;
    {
        std::unique_lock lock(session->mutex);
        session->stop = true;
        session->decoder->Interrupt();
        session->changed.notify_all();
        // The wait releases the mutex, which the worker needs in order to set done.
        done = session->changed.wait_for(lock, kStopWait, [&] { return session->done; });
    }
    if (done) {
        worker_.join();
        if (session->decoderReusable && session->source == source_) {
            decoder_ = std::move(session->decoder);
        }
    } else {
        // The decoder stays in the session here because the worker may still be using it; the next
        // playthrough creates a new one.
        worker_.detach();
        Log::Warning("VideoPlaybackCore: '" + session->source + "' did not let go in time; it is closed in the background");
    }
}

void VideoPlaybackCore::StartPlayback() {
    // The phase and the started event are set before TakeFrames(), which may itself move on to
    // Ended or Failed and queue a later event. Taking frames at once shows the first picture
    // without waiting for another update.
    phase_ = Phase::Playing;
    playRequested_ = false;
    clock_ = 0.0;
    pending_.push_back(Event::Started);
    if (session_) {
        TakeFrames(*session_);
    }
}

void VideoPlaybackCore::Fail(const std::string& text) {
    // Callers pass a copy of the error text, not the session's own string, because this call can
    // release the session.
    EndSession();
    phase_ = Phase::Failed;
    playRequested_ = false;
    error_ = text;
    Log::Warning("VideoPlaybackCore: " + text);
    pending_.push_back(Event::Error);
}

void VideoPlaybackCore::TakeFrames(Session& session) {
    VideoFrame latest;
    bool took = false;
    bool failed = false;
    bool drained = false;
    double endTime = 0.0;
    std::string error;
    {
        std::unique_lock lock(session.mutex);
        const auto deadline = std::chrono::steady_clock::now() + kLockstepWait;
        for (;;) {
            // Takes the newest picture that is due and recycles those it passes: at clock 1.0 with
            // 0.92, 0.96, 1.00 and 1.04 queued, 1.00 is shown and 1.04 stays. When nothing has
            // been shown yet, one picture is taken even if its time is still ahead.
            while (!session.frames.empty() &&
                   (session.frames.front().time <= clock_ + kTimeEpsilon || (current_.width == 0 && !took))) {
                if (took) {
                    session.Recycle(std::move(latest.pixels));
                }
                latest = std::move(session.frames.front());
                session.frames.pop_front();
                took = true;
            }
            // A queued frame later than the clock means the one shown is the right one.
            if (!lockstep_ || session.failed || session.decoderEnded || !session.frames.empty()) {
                break;
            }
            if (session.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
                break;
            }
        }
        if (took) {
            session.changed.notify_all();
        }
        failed = session.failed;
        error = session.error;
        drained = session.decoderEnded && session.frames.empty();
        endTime = session.endTime;
    }
    if (took) {
        ShowFrame(std::move(latest), session);
    }
    if (failed) {
        Fail(error);
        // Fail() has ended the session, so `session` must not be used after it.
        return;
    }
    // An empty queue is not the end yet: the last picture keeps its full duration on screen first.
    if (drained && clock_ + kTimeEpsilon >= endTime) {
        // No later update will push sound for this playthrough, so all that is left goes out now,
        // including any beyond the last picture.
        PushAudio(session, std::numeric_limits<double>::infinity());
        phase_ = Phase::Ended;
        pending_.push_back(Event::EndReached);
        return;
    }
    PushAudio(session, clock_ + kAudioLeadSeconds);
}

// Removes the chunks that start before `until` and pushes them after unlocking, so a slow sink
// does not hold up the worker. If the sink was replaced meanwhile they are still removed but
// dropped, which keeps the queue from filling up.
void VideoPlaybackCore::PushAudio(Session& session, double until) {
    std::vector<VideoAudioChunk> due;
    {
        std::lock_guard lock(session.mutex);
        while (!session.audio.empty() && session.audio.front().time < until) {
            session.audioSeconds -= session.audio.front().Duration();
            due.push_back(std::move(session.audio.front()));
            session.audio.pop_front();
        }
        if (!due.empty()) {
            session.changed.notify_all();
        }
    }
    // Sound goes only to the sink whose format it was decoded for.
    std::shared_ptr<VideoAudioSink> sink = session.sink;
    if (due.empty() || !sink || sink != sink_) {
        return;
    }
    // The negated test also turns a NaN volume into silence. Muted sound is still pushed, as
    // zeros; a change of volume reaches only chunks not yet pushed.
    const float gain = muted_ || !(volume_ > 0.0f) ? 0.0f : std::min(volume_, 1.0f);
    for (VideoAudioChunk& chunk : due) {
        if (gain != 1.0f) {
            for (float& sample : chunk.samples.floats) {
                sample *= gain;
            }
            for (std::int16_t& sample : chunk.samples.shorts) {
                // The gain is below 1 here, so the result fits 16 bits: 1001 at 0.5 gives 500.5,
                // rounded to 501.
                sample = static_cast<std::int16_t>(std::lround(sample * gain));
            }
        }
        sinkHasSound_ = true;
        try {
            sink->Push(chunk.samples, chunk.channels, chunk.sampleRate);
        } catch (...) {
            LogCurrentException("VideoPlaybackCore audio sink");
        }
    }
}

void VideoPlaybackCore::ShowFrame(VideoFrame&& frame, Session& session) {
    {
        std::lock_guard lock(session.mutex);
        session.Recycle(std::move(current_.pixels));
    }
    current_ = std::move(frame);
    // The counter is not reset between playthroughs, so the first picture after a restart cannot
    // carry the serial of an old one.
    current_.serial = nextSerial_++;
}

void VideoPlaybackCore::ClearFrame() {
    current_ = VideoFrame{};
}

void VideoPlaybackCore::Dispatch() {
    while (!pending_.empty()) {
        Event event = pending_.front();
        // Removed before the callback runs, because the callback may call Stop(), which clears
        // this queue, or queue further events, which this loop then delivers.
        pending_.pop_front();
        const char* where = "VideoPlaybackCore";
        try {
            switch (event) {
                case Event::Prepared:
                    where = "VideoPlaybackCore prepared callback";
                    if (events_.prepared) events_.prepared();
                    break;
                case Event::Started:
                    where = "VideoPlaybackCore started callback";
                    if (events_.started) events_.started();
                    break;
                case Event::EndReached:
                    where = "VideoPlaybackCore end-reached callback";
                    if (events_.endReached) events_.endReached();
                    break;
                case Event::Error: {
                    where = "VideoPlaybackCore error callback";
                    // A copy, since the callback may restart playback and so clear error_ while it
                    // still reads the text.
                    std::string text = error_;
                    if (events_.error) events_.error(text);
                    break;
                }
            }
        } catch (...) {
            LogCurrentException(where);
        }
    }
}

// Opens or rewinds the source, then repeats three steps: wait for room, decode without the lock,
// queue the result under it. Failures of the decoder and exceptions end up in `failure`, and the
// closing block publishes the outcome in one go.
void VideoPlaybackCore::RunWorker(const std::shared_ptr<Session>& session) {
    Session& s = *session;
    VideoDecoder& decoder = *s.decoder;
    bool reusable = false;
    std::string failure;
    try {
        // A decoder kept from the last playthrough is already open and only goes back to the
        // start.
        bool opened = decoder.IsOpen() ? decoder.Rewind() : decoder.Open(s.source, s.options);
        if (!opened) {
            failure = decoder.Error();
        } else {
            if (s.sink && decoder.Info().hasAudio) {
                try {
                    decoder.EnableAudio(s.audioFormat);
                } catch (const std::invalid_argument& e) {
                    // A sink asking for nonsense loses the sound, not the picture.
                    Log::Warning(std::string("VideoPlaybackCore: no sound: ") + e.what());
                    decoder.DisableAudio();
                }
            } else {
                decoder.DisableAudio();
            }
            {
                std::lock_guard lock(s.mutex);
                s.info = decoder.Info();
            }
            reusable = true;
            VideoFrame frame;
            VideoAudioChunk chunk;
            std::size_t pictures = 0;
            for (;;) {
                {
                    std::unique_lock lock(s.mutex);
                    s.changed.wait(lock, [&] { return s.stop || s.HasRoom(); });
                    if (s.stop) {
                        break;
                    }
                    // A buffer is fetched only when the last one left with a queued picture; after
                    // a piece of sound the frame still has its own.
                    if (frame.pixels.capacity() == 0 && !s.spare.empty()) {
                        frame.pixels = std::move(s.spare.back());
                        s.spare.pop_back();
                    }
                }
                VideoDecodeResult result = decoder.ReadNext(frame, chunk);
                std::lock_guard lock(s.mutex);
                if (result == VideoDecodeResult::Failed) {
                    // An interrupted read also ends here. During a stop it is not reported as an
                    // error, but the decoder is given up all the same.
                    reusable = false;
                    if (!s.stop) {
                        failure = decoder.Error();
                    }
                    break;
                }
                // Whatever was decoded during the stop is dropped. The decoder stays reusable,
                // because the next playthrough rewinds it anyway.
                if (s.stop) {
                    break;
                }
                if (result == VideoDecodeResult::Video) {
                    ++pictures;
                    s.endTime = std::max(s.endTime, frame.time + frame.duration);
                    s.frames.push_back(std::move(frame));
                    // Starts from a fresh frame, so no field of the queued picture carries over
                    // into the next one.
                    frame = VideoFrame{};
                    s.prepared = true;
                } else if (result == VideoDecodeResult::Audio) {
                    s.audioSeconds += chunk.Duration();
                    s.audio.push_back(std::move(chunk));
                    chunk = VideoAudioChunk{};
                } else {
                    if (pictures == 0) {
                        failure = "'" + s.source + "' holds no picture that can be decoded";
                    } else {
                        s.decoderEnded = true;
                    }
                    break;
                }
                s.changed.notify_all();
            }
        }
    } catch (const std::exception& e) {
        LogCurrentException("VideoPlaybackCore worker");
        failure = std::string("video worker failed: ") + e.what();
        reusable = false;
    } catch (...) {
        LogCurrentException("VideoPlaybackCore worker");
        failure = "video worker failed";
        reusable = false;
    }
    std::lock_guard lock(s.mutex);
    if (!failure.empty()) {
        s.failed = true;
        s.error = failure;
        reusable = false;
    }
    s.decoderReusable = reusable;
    s.done = true;
    // Also wakes the main thread for the exits from the loop, which skip the notification there.
    s.changed.notify_all();
}

}  // namespace Engine
