#pragma once
// The inside of HttpClient, shared with its requests through weak pointers so that a request
// outliving its client can tell. Not for callers: use HttpClient and HttpRequest.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Engine::Net {

struct CurlApi;
struct HttpTransfer;

class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
public:
    HttpClientCore();
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options);
    void Poll();
    void Shutdown();
    std::size_t ActiveCount() const { return inFlight_.size(); }

    // Called by HttpRequest on the main thread.
    void Abort(HttpRequest& request);
    void QueueCallback(const std::shared_ptr<HttpRequest>& request);

private:
    // Opens libcurl and starts the worker, once; false with `error` set when it cannot.
    bool Start(std::string& error);
    void WorkerLoop();
    void FailAtOnce(HttpRequest& request, std::string error);
    void Finalize(HttpTransfer& transfer);
    void ReleaseTransfer(HttpTransfer& transfer);

    const CurlApi* curl_ = nullptr;  // set by the first Start
    void* multi_ = nullptr;          // CURLM*, kept out of this header
    std::thread worker_;

    // Handed between the main thread and the worker under mutex_.
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpTransfer>> incoming_;
    std::vector<std::uint64_t> aborts_;  // transfer ids: a pointer could be reused
    std::vector<std::shared_ptr<HttpTransfer>> completed_;
    bool stopping_ = false;

    // Main thread only.
    std::vector<std::shared_ptr<HttpTransfer>> inFlight_;
    std::set<std::string> activeFiles_;
    std::vector<std::shared_ptr<HttpRequest>> callbackQueue_;
    bool polling_ = false;
    bool shutDown_ = false;
    std::uint64_t nextId_ = 1;

    // Worker thread only.
    std::vector<std::shared_ptr<HttpTransfer>> active_;
};

}  // namespace Engine::Net
