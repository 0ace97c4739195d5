#pragma once
// Gets one version of a bundle into the cache: from the cache when it is there, otherwise
// fetched into a temporary file and stored through the cache, which verifies it. A failure
// leaves no file behind.
#include <functional>
#include <string>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleFetcher.h"
#include "engine/bundles/BundleManifest.h"

namespace Engine {

struct BundleDownloadResult {
    bool ok = false;
    bool fromCache = false;  // no transfer was needed
    std::string path;        // the cached file on success
    std::string error;       // the reason on failure
};

class BundleDownloader {
public:
    using Callback = std::function<void(const BundleDownloadResult& result)>;

    // The callback runs exactly once: before DownloadBundle returns for a cache hit or a
    // refusal, otherwise when the fetcher completes. The fetcher must outlive the transfer;
    // the downloader and the cache object need not (the cache is copied). An exception from
    // the callback is logged.
    // Returns the running transfer to watch (progress, bytes, announced length, response code,
    // abort), or null when nothing is fetched (a cache hit, a refusal) or the fetcher cannot
    // be watched.
    std::shared_ptr<BundleFetcher::Transfer> DownloadBundle(const BundleVersion& version, const std::string& url,
                                                            BundleFetcher& fetcher, const BundleCache& cache,
                                                            Callback callback) const;

    // Tests only: also accept plain http to 127.0.0.1, for a server on loopback.
    void SetAllowLoopbackHttpForTests(bool allow) { allowLoopbackHttp_ = allow; }

    // Why a remote address is refused, or empty when it may be fetched: only https with a host,
    // without spaces or control characters (plus loopback http when allowed).
    std::string UrlProblem(const std::string& url) const;

private:
    bool allowLoopbackHttp_ = false;
};

}  // namespace Engine
