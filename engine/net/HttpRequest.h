#pragma once
// One HTTP GET, started by HttpClient::Get and shared between the caller and the client.
// Everything here is read and called on the main thread; values change only inside
// HttpClient::Poll, so they hold still for the rest of a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

class HttpClientCore;

struct HttpOptions {
    // Extra request headers, sent as given. Names and values must not contain line breaks.
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds to wait for the connection; 0 leaves libcurl's own limit (300 s).
    int connectTimeoutSeconds = 15;
    // Give up when less than 1 byte/s arrives for this many seconds; 0 never gives up.
    // There is deliberately no limit on the whole transfer: a slow but steady video must finish.
    int stallTimeoutSeconds = 30;
    bool followRedirects = true;
    int maxRedirects = 5;
    // Empty keeps the body in memory (Text, Bytes). Otherwise the body goes to "<filePath>.part"
    // and replaces filePath only after a verified success.
    std::string filePath;
    // Refuse anything but https, for the first address and for every redirect.
    bool requireHttps = false;
    // The largest body accepted, in bytes; 0 for no limit. A longer body (announced or
    // arriving) fails the request with "refused: the body runs past the expected N bytes" and keeps nothing.
    std::uint64_t maxBodyBytes = 0;
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Callback = std::function<void(HttpRequest&)>;

    const std::string& Url() const { return url_; }

    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    // 0..1 of the announced length; 0 while the length is unknown, 1 after a success.
    float Progress() const;
    std::uint64_t BytesReceived() const { return received_; }
    // The length the server announced, live during the transfer (headers are read only
    // once done); 0 while unknown.
    std::int64_t AnnouncedLength() const { return total_ > 0 ? total_ : 0; }
    // The status of the last response seen (after redirects); 0 before one arrives.
    long ResponseCode() const { return responseCode_; }
    // Empty on success. Otherwise starts with the kind of failure: "network: ...",
    // "http 404", "file: ...", "refused: ..." or exactly "aborted".
    const std::string& Error() const { return error_; }
    // Headers of the final response, by case-insensitive name; empty when absent.
    // Available once the request is done. Repeated headers are joined with ", ".
    std::string ResponseHeader(std::string_view name) const;

    // The body of a memory request once done. Kept for HTTP errors (a server's message),
    // cleared after network failures so half a text is never mistaken for a whole one.
    const std::string& Text() const { return body_; }
    std::span<const std::uint8_t> Bytes() const;

    // Stops the transfer. The request then completes at a later Poll with Error() == "aborted",
    // once its .part file is gone. Does nothing once the request is done.
    void Abort();
    // Runs once, from HttpClient::Poll on the main thread, when the request completes. Set
    // after completion, it runs at the next Poll. A later call replaces a callback not yet run.
    // Never runs once the client is destroyed.
    void OnComplete(Callback callback);

private:
    friend class HttpClientCore;
    HttpRequest(std::string url, HttpOptions options, std::weak_ptr<HttpClientCore> client);

    std::string url_;
    HttpOptions options_;
    std::weak_ptr<HttpClientCore> client_;

    bool done_ = false;
    bool succeeded_ = false;
    bool abortRequested_ = false;
    bool callbackQueued_ = false;
    std::uint64_t received_ = 0;
    std::int64_t total_ = 0;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::map<std::string, std::string> headers_;  // names in lower case
    Callback callback_;
};

}  // namespace Engine::Net
