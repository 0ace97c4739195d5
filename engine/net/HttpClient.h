#pragma once
// HTTP downloads on libcurl. Transfers run on one worker thread per client; everything a
// caller sees (progress, completion) changes only inside Poll, on the thread that calls it.
// The frame loop calls HttpClient::Default().Poll() once per frame.
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace Engine::Net {

class HttpClientCore;

class HttpClient {
public:
    // The process-wide client the game uses; created on first use.
    static HttpClient& Default();

    HttpClient();
    // Aborts every transfer: no callback runs afterwards, .part files are removed and
    // unfinished requests read as done with Error() == "aborted".
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. Never returns null: a request that cannot start (https required, a file
    // target already being downloaded) is done at once with the reason in Error().
    // Throws std::invalid_argument for malformed options (negative time-outs, header names
    // or values with line breaks).
    std::shared_ptr<HttpRequest> Get(const std::string& url, HttpOptions options = {});

    // Publishes progress and completions and runs completion callbacks. Main thread only.
    void Poll();

    // Requests started and not yet completed by Poll.
    std::size_t ActiveCount() const;

private:
    std::shared_ptr<HttpClientCore> core_;
};

}  // namespace Engine::Net
