/*
 * Turns a bundle download into one GET on the shared HTTP client and wraps the running request, so
 * callers can watch or abort it without seeing the client's types. Fetch is FetchTracked with the
 * handle dropped, so both take the same options and report completion alike.
 */
#include "engine/bundles/HttpBundleFetcher.h"

#include <utility>

#include "engine/net/HttpRequest.h"

namespace Engine {

HttpBundleFetcher::HttpBundleFetcher(Net::HttpClient& client) : client_(client) {}

namespace {
class HttpTransfer final : public BundleFetcher::Transfer {
public:
    // Shares ownership of the request, so progress and response code stay readable for as long as
    // the caller holds the transfer.
    explicit HttpTransfer(std::shared_ptr<Net::HttpRequest> request) : request_(std::move(request)) {}
    float Progress() const override { return request_->Progress(); }
    std::uint64_t BytesReceived() const override { return request_->BytesReceived(); }
    std::int64_t AnnouncedLength() const override { return request_->AnnouncedLength(); }
    long ResponseCode() const override { return request_->ResponseCode(); }
    void Abort() override { request_->Abort(); }

private:
    std::shared_ptr<Net::HttpRequest> request_;
};
}  // namespace

void HttpBundleFetcher::Fetch(const std::string& url, const std::string& targetPath, Callback callback) {
    FetchTracked(url, targetPath, std::move(callback));
}

std::shared_ptr<BundleFetcher::Transfer> HttpBundleFetcher::FetchTracked(const std::string& url,
                                                                         const std::string& targetPath, Callback callback) {
    // Settings are copied into this request's options, so changing the fetcher afterwards leaves
    // the request alone.
    Net::HttpOptions options;
    options.filePath = targetPath;
    options.requireHttps = !allowHttp_;
    options.connectTimeoutSeconds = connectTimeout_;
    options.stallTimeoutSeconds = stallTimeout_;
    auto request = client_.Get(url, std::move(options));
    request->OnComplete([callback = std::move(callback)](Net::HttpRequest& done) {
        // An empty callback is allowed; calling an empty std::function would throw.
        if (callback) callback(done.Succeeded(), done.Error());
    });
    return std::make_shared<HttpTransfer>(std::move(request));
}

}  // namespace Engine
