#pragma once
// Bundle downloads over the engine's HTTP client: the body goes to "<target>.part" and is
// renamed to the target only after a complete transfer. Completion arrives from
// HttpClient::Poll, which the frame loop calls each frame.
#include "engine/bundles/BundleFetcher.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

namespace Engine {

class HttpBundleFetcher : public BundleFetcher {
public:
    // The client must outlive the fetcher's transfers; destroying it aborts them without a
    // callback, so keep the default client for the game.
    explicit HttpBundleFetcher(Net::HttpClient& client = Net::HttpClient::Default());

    void Fetch(const std::string& url, const std::string& targetPath, Callback callback) override;
    std::shared_ptr<Transfer> FetchTracked(const std::string& url, const std::string& targetPath,
                                           Callback callback) override;
    // The connection time-out and the client's own stall limit (0: none) of later transfers.
    void SetTimeouts(int connectSeconds, int stallSeconds) {
        connectTimeout_ = connectSeconds;
        stallTimeout_ = stallSeconds;
    }

    // Tests only: lets plain http through, for a server on loopback.
    void SetAllowHttpForTests(bool allow) { allowHttp_ = allow; }

private:
    Net::HttpClient& client_;
    bool allowHttp_ = false;
    int connectTimeout_ = Net::HttpOptions{}.connectTimeoutSeconds;
    int stallTimeout_ = Net::HttpOptions{}.stallTimeoutSeconds;
};

}  // namespace Engine
