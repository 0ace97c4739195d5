#pragma once
// The seam between bundle downloads and the transport. The HTTP client implements it for the
// game (HttpBundleFetcher); tests plug in a fake.
#include <cstdint>
#include <functional>
#include <memory>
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

    // What a running transfer shows while it runs, and how to stop it (the callback then
    // reports a failure). Main thread.
    class Transfer {
    public:
        virtual ~Transfer() = default;
        virtual float Progress() const = 0;
        virtual std::uint64_t BytesReceived() const = 0;
        virtual std::int64_t AnnouncedLength() const = 0;  // 0 while unknown
        virtual long ResponseCode() const = 0;             // 0 before a response
        virtual void Abort() = 0;
    };
    // Fetch, returning the transfer to watch; a fetcher that cannot be watched returns null.
    virtual std::shared_ptr<Transfer> FetchTracked(const std::string& url, const std::string& targetPath,
                                                   Callback callback) {
        Fetch(url, targetPath, std::move(callback));
        return nullptr;
    }
};

}  // namespace Engine
