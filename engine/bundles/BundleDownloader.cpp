#include "engine/bundles/BundleDownloader.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {
namespace {

void Report(const BundleDownloader::Callback& callback, const BundleDownloadResult& result) {
    if (!result.ok) Log::Error("BundleDownloader: " + result.error);
    if (!callback) return;
    try {
        callback(result);
    } catch (...) {
        LogCurrentException("BundleDownloader callback");
    }
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

void RemoveLeftovers(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + ".part", ec);
}

}  // namespace

std::string BundleDownloader::UrlProblem(const std::string& url) const {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return "address '" + url + "' contains spaces or control characters";
    }
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (allowLoopbackHttp_ && StartsWithNoCase(url, "http://127.0.0.1") &&
               (url.size() == 16 || url[16] == ':' || url[16] == '/')) {
        hostStart = 7;
    } else {
        return "address '" + url + "' is not https";
    }
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == ':') {
        return "address '" + url + "' has no host";
    }
    return {};
}

std::shared_ptr<BundleFetcher::Transfer> BundleDownloader::DownloadBundle(const BundleVersion& version,
                                                                          const std::string& url, BundleFetcher& fetcher,
                                                                          const BundleCache& cache, Callback callback) const {
    std::string label = "bundle '" + version.name + "' version '" + version.hash + "'";
    std::string finalPath = cache.PathFor(version.name, version.hash);
    if (finalPath.empty()) {
        Report(callback, {false, false, {}, label + " refused: malformed name or hash"});
        return nullptr;
    }
    if (cache.IsCached(version.name, version.hash)) {
        Report(callback, {true, true, finalPath, {}});
        return nullptr;
    }
    if (std::string problem = UrlProblem(url); !problem.empty()) {
        Report(callback, {false, false, {}, label + " refused: " + problem});
        return nullptr;
    }
    std::string temporary = cache.TemporaryPathFor(version.name, version.hash);
    if (temporary.empty()) {
        Report(callback, {false, false, {}, label + ": cannot prepare the cache folder"});
        return nullptr;
    }
    // Shared so that exactly one report goes out, whether the fetcher completes, completes
    // twice by mistake, or throws.
    struct Transfer {
        BundleVersion version;
        BundleCache cache;
        std::string temporary;
        std::string finalPath;
        std::string label;
        Callback callback;
        bool reported = false;

        void Finish(bool ok, const std::string& error) {
            if (reported) {
                Log::Warning("BundleDownloader: " + label + ": the fetcher completed twice; ignored");
                return;
            }
            reported = true;
            if (!ok) {
                RemoveLeftovers(temporary);
                Report(callback, {false, false, {}, label + ": download failed: " + (error.empty() ? "unknown" : error)});
                return;
            }
            std::string reason;
            if (!cache.Store(version, temporary, &reason)) {
                RemoveLeftovers(temporary);
                Report(callback, {false, false, {}, label + ": " + reason});
                return;
            }
            Report(callback, {true, false, finalPath, {}});
        }
    };
    auto transfer = std::make_shared<Transfer>(
        Transfer{version, cache, temporary, finalPath, label, std::move(callback), false});
    try {
        return fetcher.FetchTracked(url, temporary, [transfer](bool ok, std::string error) { transfer->Finish(ok, error); });
    } catch (...) {
        LogCurrentException("BundleDownloader fetch");
        if (!transfer->reported) transfer->Finish(false, "the fetcher threw");
    }
    return nullptr;
}

}  // namespace Engine

