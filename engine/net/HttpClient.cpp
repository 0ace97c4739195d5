#include "engine/net/HttpClient.h"

#include "engine/net/HttpClientCore.h"

namespace Engine::Net {

HttpClient& HttpClient::Default() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : core_(std::make_shared<HttpClientCore>()) {}

HttpClient::~HttpClient() { core_->Shutdown(); }

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, HttpOptions options) {
    return core_->Get(url, std::move(options));
}

void HttpClient::Poll() {
    // A callback may destroy this client; the core must outlive the Poll that runs it.
    std::shared_ptr<HttpClientCore> core = core_;
    core->Poll();
}

std::size_t HttpClient::ActiveCount() const { return core_->ActiveCount(); }

}  // namespace Engine::Net
