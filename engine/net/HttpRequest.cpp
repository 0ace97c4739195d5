/*
 * Serves the caller's side of one GET from plain fields, with no locking of its own. Calls that
 * need the client first lock a weak pointer, so a request that outlives its client stays readable
 * and just skips them.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpClientCore.h"

namespace Engine::Net {

HttpRequest::HttpRequest(std::string url, HttpOptions options, std::weak_ptr<HttpClientCore> client)
    : url_(std::move(url)), options_(std::move(options)), client_(std::move(client)) {}

float HttpRequest::Progress() const {
    if (done_ && succeeded_) return 1.0f;
    if (total_ <= 0) return 0.0f;
    // 50 of 200 bytes gives 0.25; the clamp holds the result at 1 if more arrives than was
    // announced.
    double part = static_cast<double>(received_) / static_cast<double>(total_);
    return static_cast<float>(std::clamp(part, 0.0, 1.0));
}

std::string HttpRequest::ResponseHeader(std::string_view name) const {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Names in headers_ are kept in lower case, so only a lowered key can match.
    auto found = headers_.find(key);
    return found == headers_.end() ? std::string() : found->second;
}

std::span<const std::uint8_t> HttpRequest::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

void HttpRequest::Abort() {
    if (done_) return;
    if (auto client = client_.lock()) client->Abort(*this);
}

void HttpRequest::OnComplete(Callback callback) {
    callback_ = std::move(callback);
    if (!done_ || !callback_) return;
    if (auto client = client_.lock()) client->QueueCallback(shared_from_this());
}

}  // namespace Engine::Net
