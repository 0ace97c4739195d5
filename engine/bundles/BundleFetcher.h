#pragma once
// The seam between bundle downloads and the transport. The HTTP client implements it for the
// game (HttpBundleFetcher); tests plug in a fake.
#include <functional>
#include <string>

namespace Engine {

class BundleFetcher {
public:
    using Callback = std::function<void(bool ok, std::string error)>;

    virtual ~BundleFetcher() = default;

    // Fetches url into targetPath. The callback runs exactly once, on the main thread, possibly
    // before Fetch returns. On failure targetPath must not exist afterwards (a partial file is
    // the fetcher's to remove; the downloader removes it again to be sure).
    virtual void Fetch(const std::string& url, const std::string& targetPath, Callback callback) = 0;
};

}  // namespace Engine
