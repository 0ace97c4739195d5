#pragma once
// The seam between bundle downloads and the transport. The HTTP client implements it for the
// game (HttpBundleFetcher); tests plug in a fake.
#include <cstdint>
#include <functional>
#include <optional>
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
    // The same, for a body that must be `expectedBytes` long (the manifest's size): a fetcher
    // that can refuses the first byte past it rather than receiving all of it first.
    virtual void Fetch(const std::string& url, const std::string& targetPath, std::optional<std::uint64_t> expectedBytes,
                       Callback callback) {
        (void)expectedBytes;
        Fetch(url, targetPath, std::move(callback));
    }
};

}  // namespace Engine
