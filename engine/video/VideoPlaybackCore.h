#pragma once
// Plays a video without a window: opens and decodes on a worker thread, keeps a playback clock
// advanced by Update(), and hands out the picture of the moment and the sound ahead of it.
// A VideoPlayer component and a texture wrap it. Every method belongs to the main thread.
#include "engine/video/VideoAudioSink.h"
#include "engine/video/VideoDecoder.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

// Called from Update() on the main thread. A callback that throws is logged and skipped.
struct VideoPlaybackEvents {
    std::function<void()> prepared;
    std::function<void()> started;     // each playthrough, not on resuming from a pause
    std::function<void()> endReached;  // once a playthrough, never after an error
    std::function<void(const std::string&)> error;
};

class VideoPlaybackCore {
public:
    VideoPlaybackCore();
    // Stops the worker. A source stuck in the network is abandoned, not waited for.
    ~VideoPlaybackCore();
    VideoPlaybackCore(const VideoPlaybackCore&) = delete;
    VideoPlaybackCore& operator=(const VideoPlaybackCore&) = delete;

    // A file path or URL. Changing it stops playback and forgets the old source.
    void SetSource(const std::string& pathOrUrl);
    const std::string& Source() const;
    void SetOpenOptions(const VideoOpenOptions& options);

    // nullptr: the sound is not decoded at all. Takes effect at the next prepare.
    void SetAudioSink(std::shared_ptr<VideoAudioSink> sink);
    void SetMuted(bool muted);
    bool IsMuted() const;
    void SetVolume(float volume);  // kept as given, clamped to 0..1 where applied
    float Volume() const;

    // Lockstep: the picture never lags the clock. Update() waits (up to two seconds) for the
    // decoder to reach the clock, so runs on a virtual clock show the same frames every time.
    // Off by default: the game then shows the newest decoded frame and never waits.
    void SetLockstep(bool lockstep);

    // Opens and probes on a worker thread; the prepared or error event follows from Update().
    // Repeating it while preparing or prepared does nothing; after an error it tries again.
    void Prepare();
    // Prepares first where needed. Resumes a pause; after the end starts over.
    void Play();
    void Pause();
    // Back to the start and unprepared: the picture is dropped and the sink flushed.
    // The next Play() prepares again (quickly: the source is kept open) and starts over.
    void Stop();

    // Once a frame, with the frame's real (unscaled) delta.
    void Update(float unscaledDelta);

    bool IsPreparing() const;
    bool IsPrepared() const;
    bool IsPlaying() const;
    bool IsPaused() const;
    bool HasEnded() const;
    bool HasFailed() const;
    const std::string& Error() const;

    double Time() const;                 // playback clock, seconds from the start
    const VideoStreamInfo& Info() const;  // filled once prepared
    // The picture for the current time; width 0 before the first. `serial` changes with it,
    // so a texture uploads only when it differs from the last upload.
    const VideoFrame& CurrentFrame() const;

    VideoPlaybackEvents& Events();

private:
    enum class Phase { Idle, Preparing, Ready, Playing, Paused, Ended, Failed };
    enum class Event { Prepared, Started, EndReached, Error };
    struct Session;

    static void RunWorker(const std::shared_ptr<Session>& session);
    void StartSession();
    void EndSession();
    void StartPlayback();
    void Fail(const std::string& text);
    void TakeFrames(Session& session);
    void PushAudio(Session& session, double until);
    void ShowFrame(VideoFrame&& frame, Session& session);
    void ClearFrame();
    void Dispatch();

    std::string source_;
    VideoOpenOptions openOptions_;
    std::shared_ptr<VideoAudioSink> sink_;
    bool muted_ = false;
    float volume_ = 1.0f;
    bool lockstep_ = false;
    bool sinkHasSound_ = false;  // pushed since the last flush

    Phase phase_ = Phase::Idle;
    bool playRequested_ = false;
    double clock_ = 0.0;
    std::string error_;
    VideoStreamInfo info_;
    VideoFrame current_;
    std::uint64_t nextSerial_ = 1;

    std::shared_ptr<Session> session_;
    std::thread worker_;
    // Kept between playthroughs of one source, so that a restart seeks instead of reopening.
    std::unique_ptr<VideoDecoder> decoder_;

    VideoPlaybackEvents events_;
    std::deque<Event> pending_;
};

}  // namespace Engine
