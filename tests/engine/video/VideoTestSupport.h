/*
 * Gives the video tests clip paths that do not depend on the working directory, an HTTP server on
 * a free local port, and a sink that measures sound instead of playing it. The server listens on
 * its own thread; one mutex and one condition variable guard its closing flag and its count of
 * stalled requests.
 */
#pragma once
// Shared by the video tests: the committed clips, a loopback server and a recording sound sink.
#include "engine/video/VideoAudioSink.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace Engine::VideoTest {

inline std::string DataPath(const std::string& name) {
    return std::string(DENTIST_SOURCE_DIR) + "/tests/data/video/" + name;
}

// Binary mode keeps the clip's bytes unchanged on platforms that translate line ends.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Serves /clip.mp4 on 127.0.0.1, and /stall, which answers nothing until the server closes.
class LoopbackServer {
public:
    LoopbackServer() : clip_(ReadWholeFile(DataPath("clip.mp4"))) {
        server_.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(clip_, "video/mp4");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            ++stalledRequests_;
            // Test threads and stalled handlers wait on the same condition variable for different
            // things, so all of them have to be woken.
            changed_.notify_all();
            // Waiting releases the mutex, so further requests and WaitForStalledRequests can still
            // get in.
            changed_.wait_for(lock, std::chrono::seconds(60), [this] { return closing_; });
            response.status = 503;
        });
        // Binding comes before the thread starts, so Url has a valid port as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock, or a handler between its test and its sleep could miss the
            // wake-up.
            closing_ = true;
        }
        changed_.notify_all();
        // The handlers are woken first, because the listening thread cannot be joined while one
        // still waits.
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // True once `count` requests in all reached /stall, waiting at most a generous while.
    bool WaitForStalledRequests(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return stalledRequests_ >= count; });
    }

private:
    std::string clip_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closing_ = false;
    int stalledRequests_ = 0;
};

// Keeps what a player pushes: how much, in which shape, how loud.
class RecordingSink : public VideoAudioSink {
public:
    explicit RecordingSink(VideoAudioFormat format = {}) : format_(format) {}

    VideoAudioFormat Format() const override { return format_; }

    void Push(const VideoPcm& samples, int channels, int sampleRate) override {
        channels_ = channels;
        sampleRate_ = sampleRate;
        pushes_++;
        std::size_t count = samples.SampleCount();
        // Samples are interleaved: 9600 of them in 2 channels are 4800 frames, or 0.1 s at 48000 a
        // second.
        frames_ += channels > 0 ? count / static_cast<std::size_t>(channels) : 0;
        for (float sample : samples.floats) {
            peak_ = std::max(peak_, std::fabs(sample));
        }
        for (std::int16_t sample : samples.shorts) {
            // Brings 16-bit samples to the float scale, so 16384 counts as 0.5.
            peak_ = std::max(peak_, std::fabs(sample / 32768.0f));
        }
    }

    // The frame total and the peak are kept, so Seconds still includes sound from before a flush.
    void Flush() override { flushes_++; }

    // Uses the latest sample rate for the whole total, and gives 0 before the first push.
    double Seconds() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }

    VideoAudioFormat format_;
    int channels_ = 0;
    int sampleRate_ = 0;
    int pushes_ = 0;
    int flushes_ = 0;
    std::size_t frames_ = 0;
    float peak_ = 0.0f;
};

}  // namespace Engine::VideoTest
