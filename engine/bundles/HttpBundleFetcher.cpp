#include "engine/bundles/HttpBundleFetcher.h"

#include <utility>

#include "engine/net/HttpRequest.h"

namespace Engine {

HttpBundleFetcher::HttpBundleFetcher(Net::HttpClient& client) : client_(client) {}

void HttpBundleFetcher::Fetch(const std::string& url, const std::string& targetPath, Callback callback) {
    Fetch(url, targetPath, std::nullopt, std::move(callback));
}

void HttpBundleFetcher::Fetch(const std::string& url, const std::string& targetPath,
                              std::optional<std::uint64_t> expectedBytes, Callback callback) {
    Net::HttpOptions options;
    options.filePath = targetPath;
    if (expectedBytes) options.maxBodyBytes = *expectedBytes;
    options.requireHttps = !allowHttp_;
    auto request = client_.Get(url, std::move(options));
    request->OnComplete([callback = std::move(callback)](Net::HttpRequest& done) {
        if (callback) callback(done.Succeeded(), done.Error());
    });
}

}  // namespace Engine
