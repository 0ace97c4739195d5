// Download speed into a file: 50 MB from a loopback server through HttpClient, polled like
// a frame loop. The server is a bare socket loop so that its own cost stays out of the figure.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"

namespace {

// This must stay a multiple of the 1 MiB chunk. Serve sends whole chunks, and 50 of them add up to
// exactly the announced Content-Length; an uneven size would send more than the header promises.
constexpr std::size_t kBodySize = 50u * 1024 * 1024;

// Serves one connection at a time on its own thread, from construction until destruction. It
// answers whatever path is asked for with the same body.
class BulkServer {
public:
    // The order matters: the port is known only after bind, and port_ is stored before the thread
    // starts, so Url() is valid as soon as the constructor returns.
    BulkServer() : chunk_(1 << 20, 'x') {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at zero, which makes the system pick a free one; getsockname then reads
        // it back.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The flag is set first, then the shutdown wakes a blocked accept, whose error ends Serve. The
    // join comes last and waits for the thread to finish.
    ~BulkServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/bulk"; }

private:
    void Serve() {
        while (!stopping_) {
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            std::string request;
            char buffer[4096];
            // The request head may arrive in several pieces, so reading goes on until the blank
            // line that ends it.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // Each connection carries one response, so every benchmark iteration pays for a new
            // connection too.
            std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                               std::to_string(kBodySize) + "\r\nConnection: close\r\n\r\n";
            bool ok = SendAll(connection, head.data(), head.size());
            for (std::size_t sent = 0; ok && sent < kBodySize; sent += chunk_.size())
                ok = SendAll(connection, chunk_.data(), chunk_.size());
            ::close(connection);
        }
    }
    static bool SendAll(int connection, const char* data, std::size_t size) {
        while (size > 0) {
            // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a SIGPIPE that would end the process.
            ssize_t sent = ::send(connection, data, size, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            data += sent;
            size -= static_cast<std::size_t>(sent);
        }
        return true;
    }

    std::string chunk_;
    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destroying thread writes it while the server thread reads it.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

void BM_HttpDownloadToFile(benchmark::State& state) {
    BulkServer server;
    Engine::Net::HttpClient client;
    // The process id keeps two runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("dentist-bench-http-" + std::to_string(::getpid()));
    Engine::Net::HttpOptions options;
    options.filePath = (dir / "bulk.bin").string();

    auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto request = client.Get(server.Url(), options);
        while (!request->IsDone()) {
            client.Poll();
            // The pause is part of the measured time, so a finished download may be noticed a
            // millisecond or so late.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!request->Succeeded()) {
            state.SkipWithError(request->Error().c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBodySize));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Decimal megabytes over wall time: one 52,428,800-byte body in 0.5 s gives about 105.
    if (seconds > 0) state.counters["MB_per_s"] = static_cast<double>(state.iterations()) * kBodySize / 1e6 / seconds;
    std::filesystem::remove_all(dir);
}
// Wall time is the right base here, since the main thread mostly sleeps and its CPU time would
// make the download look far too fast.
BENCHMARK(BM_HttpDownloadToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
