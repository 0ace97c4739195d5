/*
 * Drives BundleDownloader through whole downloads without a network. A test calls Download, which
 * hands the downloader a fake fetcher and a cache inside a scratch folder; the request then waits
 * in the fetcher until the test ends it with a success or a failure, and the outcome lands in
 * `results`. The download has to be started first, since ending a transfer takes the oldest
 * waiting request. The checks then compare the reported result, the log and the files left in the
 * scratch folder, so leftovers show up as well as wrong answers.
 */
#include "engine/bundles/BundleDownloader.h"

#include <gtest/gtest.h>

#include "engine/bundles/FileDigest.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

namespace {

// Has the 32 lowercase hex digits a bundle hash needs but isn't computed from any content: the
// tests deliver different bodies under it, and it is the optional size and sha256 that are
// compared with the bytes.
const std::string kHash = "0123456789abcdef0123456789abcdef";
const std::string kUrl = "https://content.example/StandaloneLinux/voice_en";

// Completes fetches when told to, the way the HTTP client does from its poll.
class FakeFetcher : public BundleFetcher {
public:
    struct Pending {
        std::string url;
        std::string target;
        Callback callback;
    };

    void Fetch(const std::string& url, const std::string& targetPath, Callback callback) override {
        // Nothing runs yet, so a test can look at the request, and at the still empty results,
        // before ending it.
        pending.push_back({url, targetPath, std::move(callback)});
    }

    // A complete transfer of a bundle holding `body`.
    void Succeed(const std::string& body) { SucceedWithBytes(BundleHolding(body)); }
    void SucceedWithBytes(const std::string& bytes) {
        // The file has to be in place before the callback says true, because the downloader goes
        // on to check what lies at the target path.
        Pending p = Take();
        WriteFile(p.target, ToBytes(bytes));
        p.callback(true, "");
    }
    // A careless transport: fails but leaves its partial file.
    void FailLeavingPart(const std::string& error) {
        Pending p = Take();
        // The leftover sits beside the target, not at it, so clearing the target path alone would
        // leave this file for Files() to find.
        WriteFile(p.target + ".part", ToBytes("half a bun"));
        p.callback(false, error);
    }
    Pending Take() {
        // Moved out and erased before the callback runs, so a callback that starts another fetch
        // can grow `pending` without disturbing this one. The list must not be empty, as front()
        // doesn't check.
        Pending p = std::move(pending.front());
        pending.erase(pending.begin());
        return p;
    }

    std::vector<Pending> pending;
};

struct DownloaderFixture : ::testing::Test {
    ScratchFolder scratch;
    // Built from `scratch`, so it must be declared after it; members are destroyed in reverse
    // order, and the folder goes last.
    BundleCache cache{scratch / "cache"};
    FakeFetcher fetcher;
    BundleDownloader downloader;
    std::vector<BundleDownloadResult> results;

    void Download(const BundleVersion& version, const std::string& url = kUrl) {
        downloader.DownloadBundle(version, url, fetcher, cache,
                                  [this](const BundleDownloadResult& r) { results.push_back(r); });
    }
    std::string ShaOf(const std::string& text) {
        // The file is removed again below because tests compare the complete file list of this
        // same scratch folder.
        WriteFile(scratch / "sha.tmp", ToBytes(text));
        std::string sha = Sha256OfFile(scratch / "sha.tmp").value_or("");
        fs::remove(scratch / "sha.tmp");
        return sha;
    }
};

}  // namespace

TEST_F(DownloaderFixture, FetchesVerifiesAndThenServesFromTheCache) {
    // Size and digest come from this build while Succeed makes its own, so the test needs two
    // builds of the same text to be byte-identical.
    const std::string bundle = BundleHolding("voice bytes");
    Download({"voice_en", kHash, bundle.size(), ShaOf(bundle)});
    ASSERT_EQ(fetcher.pending.size(), 1u);
    EXPECT_EQ(fetcher.pending[0].url, kUrl);
    EXPECT_TRUE(results.empty());  // nothing reported before the transfer ends
    fetcher.Succeed("voice bytes");

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
    EXPECT_FALSE(results[0].fromCache);
    EXPECT_EQ(results[0].path, cache.PathFor("voice_en", kHash));
    EXPECT_EQ(ToText(ReadFile(results[0].path)), bundle);
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{"cache/voice_en/" + kHash + ".bundle"});

    // Name and hash alone find the cached file, so the result arrives during the call and the
    // fetcher gets no request.
    Download({"voice_en", kHash, {}, {}});
    EXPECT_TRUE(fetcher.pending.empty());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].ok);
    EXPECT_TRUE(results[1].fromCache);
}

TEST_F(DownloaderFixture, FailuresLeaveNothingBehind) {
    // Each attempt reuses the same name and hash. Had an earlier failure been cached, the next
    // Download would be served from there and the fetcher would have nothing to complete.
    Download({"voice_en", kHash, {}, {}});
    fetcher.FailLeavingPart("http 404");
    // A whole archive arrives, far longer than the 3 bytes declared, so the size check is what
    // refuses it.
    Download({"voice_en", kHash, 3, {}});
    fetcher.Succeed("longer than three");
    // The digest is well formed, so the download starts; the mismatch shows only once the file has
    // arrived.
    Download({"voice_en", kHash, {}, std::string(64, '0')});
    fetcher.Succeed("tampered");
    // No size or hash in the manifest, and a server that closed early.
    Download({"voice_en", kHash, {}, {}});
    // A zip keeps its directory at the end, so the first 40 bytes begin like an archive but can't
    // be opened as one.
    fetcher.SucceedWithBytes(BundleHolding("cut short").substr(0, 40));

    ASSERT_EQ(results.size(), 4u);
    for (const auto& r : results) EXPECT_FALSE(r.ok);
    EXPECT_NE(results[0].error.find("http 404"), std::string::npos) << results[0].error;
    EXPECT_NE(results[1].error.find("expected 3"), std::string::npos) << results[1].error;
    EXPECT_NE(results[2].error.find("sha256"), std::string::npos) << results[2].error;
    EXPECT_NE(results[3].error.find("not a valid bundle"), std::string::npos) << results[3].error;
    EXPECT_TRUE(scratch.Files().empty());
    EXPECT_FALSE(cache.IsCached("voice_en", kHash));
}

TEST_F(DownloaderFixture, RefusalsReportAtOnceWithoutFetching) {
    // `reason` is a fragment looked for both in the reported error and in the log.
    struct Case {
        BundleVersion version;
        std::string url;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"voice_en", kHash, {}, {}}, "http://content.example/voice_en", "not https"},
        {{"voice_en", kHash, {}, {}}, "file:///etc/passwd", "not https"},
        {{"voice_en", kHash, {}, {}}, "/local/path/voice_en", "not https"},
        {{"voice_en", kHash, {}, {}}, "http://127.0.0.1:8080/voice_en", "not https"},
        {{"voice_en", kHash, {}, {}}, "https://", "no host"},
        {{"voice_en", kHash, {}, {}}, "https://host/a b", "spaces"},
        {{"../voice", kHash, {}, {}}, kUrl, "malformed"},
        {{"voice_en", "123", {}, {}}, kUrl, "malformed"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        results.clear();
        // The result has to be there as soon as the call returns, since no fetch is completed in
        // this test.
        Download(c.version, c.url);
        ASSERT_EQ(results.size(), 1u) << c.url;
        EXPECT_FALSE(results[0].ok);
        EXPECT_NE(results[0].error.find(c.reason), std::string::npos) << c.url << " -> " << results[0].error;
        EXPECT_TRUE(log.Contains(LogKind::Error, c.reason)) << c.url;
    }
    EXPECT_TRUE(fetcher.pending.empty());
    EXPECT_TRUE(scratch.Files().empty());
}

TEST_F(DownloaderFixture, LoopbackHttpOnlyWithTheTestFlag) {
    downloader.SetAllowLoopbackHttpForTests(true);
    EXPECT_EQ(downloader.UrlProblem("http://127.0.0.1:8080/voice_en"), "");
    EXPECT_EQ(downloader.UrlProblem("http://127.0.0.1/voice_en"), "");
    // Begins with the loopback address but names another host, so the host has to match as a
    // whole. The name localhost is refused as well, even with the flag set.
    EXPECT_NE(downloader.UrlProblem("http://127.0.0.1.evil.example/voice_en"), "");
    EXPECT_NE(downloader.UrlProblem("http://localhost/voice_en"), "");
    EXPECT_EQ(downloader.UrlProblem("HTTPS://content.example/x"), "");

    Download({"voice_en", kHash, {}, {}}, "http://127.0.0.1:8080/voice_en");
    ASSERT_EQ(fetcher.pending.size(), 1u);
    fetcher.Succeed("ok");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;
}

TEST_F(DownloaderFixture, MisbehavingFetchersAndCallbacksAreContained) {
    // Leaves Fetch by an exception without calling back, so the downloader itself has to produce
    // the failed result and remove the partial target.
    struct Throwing : BundleFetcher {
        void Fetch(const std::string&, const std::string& target, Callback) override {
            WriteFile(target, ToBytes("partial"));
            throw std::runtime_error("transport exploded");
        }
    } throwing;
    // Calls back twice; the second call must neither add a result nor undo the first.
    struct Twice : BundleFetcher {
        void Fetch(const std::string&, const std::string& target, Callback callback) override {
            WriteFile(target, ToBytes(BundleHolding("body")));
            callback(true, "");
            callback(false, "late failure");
        }
    } twice;

    LogCapture log;
    downloader.DownloadBundle({"a", kHash, {}, {}}, kUrl, throwing, cache,
                              [this](const BundleDownloadResult& r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_TRUE(log.Contains(LogKind::Exception, "transport exploded"));
    EXPECT_FALSE(fs::exists(cache.Root() + "/a/" + kHash + ".bundle"));

    downloader.DownloadBundle({"b", kHash, {}, {}}, kUrl, twice, cache,
                              [this](const BundleDownloadResult& r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].ok);
    EXPECT_TRUE(cache.IsCached("b", kHash));

    // "b" is cached by now, so this callback throws while a cached result is being reported. The
    // exception has to end in the log instead of leaving DownloadBundle, and the cached file
    // stays.
    downloader.DownloadBundle({"b", kHash, {}, {}}, kUrl, twice, cache,
                              [](const BundleDownloadResult&) { throw std::runtime_error("caller broke"); });
    EXPECT_TRUE(log.Contains(LogKind::Exception, "caller broke"));
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{"cache/b/" + kHash + ".bundle"});
}
