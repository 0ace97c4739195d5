/*
 * Serves fixed routes on a free loopback port from a thread of its own. The constructor registers
 * the routes, binds, starts listening and returns once the server runs, so a test can use Url at
 * once. Each handler counts a hit, and the faulty routes use content providers, which the library
 * calls again with a growing offset until the body is complete or one returns false. The
 * destructor wakes waiting handlers before it stops and joins.
 */
#pragma once
// A real HTTP server on 127.0.0.1 for the net tests, with routes for each fault the client
// must survive. Handlers that wait do so on a condition the destructor wakes, so stopping
// never hangs on a sleeping handler.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace NetTest {

// Deterministic bytes including zeros, so text-only handling would show.
inline std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    // Since 7 is odd, i * 7 alone would repeat every 256 bytes; i / 251 shifts that: index 0 gives
    // 0, but index 256 gives 1792 + 1 = 1793, which is 1 in the low byte. Lost or swapped blocks
    // therefore change the result.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return data;
}

class LoopbackServer {
public:
    // 1 MiB, large enough to arrive in many pieces.
    static constexpr std::size_t kBigSize = 1 << 20;
    // 30 chunks of 64 bytes, 1920 in all; the tests compute the expected size from these two
    // values.
    static constexpr std::size_t kSlowChunks = 30;
    static constexpr std::size_t kSlowChunkSize = 64;

    LoopbackServer() {
        server_.Get("/text", [this](const httplib::Request&, httplib::Response& res) {
            // Handlers run on the library's worker threads, hence the atomic counter.
            ++hits_;
            res.set_header("X-Clinic", "open");
            res.set_content("hello, dentist", "text/plain");
        });
        server_.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(Pattern(4096), "application/octet-stream");
        });
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content(Pattern(kBigSize), "application/octet-stream");
        });
        server_.Get("/empty", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content("", "application/octet-stream");
        });
        server_.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits_;
            // The digits in the path become the status, so /status/404 answers 404. The pattern
            // lets digits alone through to stoi.
            res.status = std::stoi(req.matches[1]);
            res.set_content("error page", "text/plain");
        });
        server_.Get("/echo-header", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits_;
            // A header that is absent reads as an empty string, so the bar is present in every
            // reply.
            res.set_content(req.get_header_value("X-Tooth") + "|" + req.get_header_value("X-Brush"), "text/plain");
        });
        server_.Get("/redirect", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            // Answers 302 by default, with "/text" in the Location header.
            res.set_redirect("/text");
        });
        server_.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_redirect("/loop");
        });
        // Announces 1000 bytes, sends 400, then closes the connection.
        server_.Get("/truncated", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content_provider(1000, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The first call, at offset 0, sends 400 bytes; the
                                         // second comes with offset 400 and returns false, which
                                         // breaks off the response 600 bytes short.
                                         if (offset > 0) return false;
                                         std::string part = Pattern(400);
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        // Chunked body that breaks off without the closing chunk.
        server_.Get("/drop", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 // Same scheme with 300 bytes, but no total was
                                                 // announced, so the missing final chunk is the one
                                                 // sign that the body is incomplete.
                                                 if (offset > 0) return false;
                                                 std::string part = Pattern(300);
                                                 sink.write(part.data(), part.size());
                                                 return true;
                                             });
        });
        // Headers, then silence for far longer than any test waits.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content_provider(1000, "application/octet-stream",
                                     [this](std::size_t, std::size_t, httplib::DataSink&) {
                                         // Ends early when the server stops; either way no byte of
                                         // the body is sent.
                                         Sleep(std::chrono::seconds(20));
                                         return false;
                                     });
        });
        // Slow but steady: a small chunk every 100 ms, 3 s in all.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_content_provider(kSlowChunks * kSlowChunkSize, "application/octet-stream",
                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         // True means that the server is stopping, so the transfer
                                         // is cut off instead of delaying the shutdown by the
                                         // remaining chunks.
                                         if (Sleep(std::chrono::milliseconds(100))) return false;
                                         std::string part = Pattern(kSlowChunkSize);
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });
        // A long steady stream, for aborting in the middle.
        server_.Get("/stream", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            // The announced size lets the client work out progress, and at 1 KiB per 20 ms the end
            // is about 34 minutes away.
            res.set_content_provider(100 * 1024 * 1024, "application/octet-stream",
                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         if (Sleep(std::chrono::milliseconds(20))) return false;
                                         std::string part = Pattern(1024);
                                         sink.write(part.data(), part.size());
                                         return true;
                                     });
        });

        // Bound on the constructing thread, so port_ is set before the server thread starts and
        // before Url can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be lost and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        {
            // Set under the mutex, so a handler that has just checked the flag but is not waiting
            // yet cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Comes before stop and join: the listening loop waits for its handlers to return, and a
        // stalled one would otherwise hold it for up to 20 s.
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }
    // Counts each handled request, including those caused by redirects: following /redirect to
    // /text makes 2.
    int Hits() const { return hits_.load(); }

private:
    // Returns true when the server is stopping.
    template <class Duration>
    bool Sleep(Duration duration) {
        std::unique_lock lock(mutex_);
        // wait_for returns the predicate's value: false once the full duration has passed, true as
        // soon as stopping_ is set, and at once if it was set before the call.
        return wake_.wait_for(lock, duration, [this] { return stopping_; });
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    // Read and written under mutex_.
    bool stopping_ = false;
};

}  // namespace NetTest
