/*
 * Runs downloads over HTTP against a server on the loopback address and checks both the reported
 * result and the files left on disk. ContentServer answers from its own thread, while the test
 * thread drives the client: Download starts a transfer, then polls until the callback has filled
 * result. The tests read result straight after Download returns. The last test starts no server,
 * because it expects the request to be turned away before it gets that far.
 */
#include "engine/bundles/HttpBundleFetcher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleDownloader.h"
#include "engine/bundles/ContentBundle.h"
#include "tests/engine/bundles/BundleTestSupport.h"

using namespace Engine;
using namespace BundleTest;

namespace {

// A content server on 127.0.0.1 holding one bundle.
class ContentServer {
public:
    explicit ContentServer(std::string bundle) : bundle_(std::move(bundle)) {
        // The handlers capture this and read bundle_ on the server's thread, so the object has to
        // stay where it was constructed until that thread is joined.
        server_.Get("/StandaloneLinux/voice_en", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(bundle_, "application/octet-stream");
        });
        // Far more than any manifest promises, sent slowly: refused at the first byte past.
        server_.Get("/StandaloneLinux/endless", [](const httplib::Request&, httplib::Response& res) {
            // No length is given here, so the response carries no Content-Length and the client
            // can notice the excess only by counting. The full body would be 1000 blocks of 64
            // KiB, 62.5 MiB, over at least two seconds.
            res.set_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'x');
                for (int i = 0; i < 1000 && sink.is_writable(); ++i) {
                    // A client that gives up makes the write fail or the sink unwritable. Either
                    // one ends the loop early, so stopping the server need not wait for the
                    // remaining blocks.
                    if (!sink.write(block.data(), block.size())) return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                sink.done();
                return true;
            });
        });
        server_.Get("/StandaloneLinux/two-lengths", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(bundle_, "application/octet-stream");
            // headers is a multimap, so emplace adds a line beside the server's own
            // Content-Length. With the 32-byte body used below the response names both 32 and 39.
            res.headers.emplace("Content-Length", std::to_string(bundle_.size() + 7));
        });
        // One request per connection: a kept-alive connection would hold stop() for seconds.
        server_.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so port_ is final by the time Url reads it.
        // listen_after_bind blocks until stop(), hence the thread.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop for at most 1000 * 5 ms = 5 s, so that neither a request nor
        // stop() comes ahead of it.
        for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // stop() makes the listening call return and only then can the join finish. A std::thread
    // destroyed while still joinable would terminate the program.
    ~ContentServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    std::string bundle_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Declaration order matters: cache builds its path from scratch, and fetcher takes client, so each
// must come after what it uses.
struct HttpFixture : ::testing::Test {
    ScratchFolder scratch;
    BundleCache cache{scratch / "cache"};
    Net::HttpClient client;
    HttpBundleFetcher fetcher{client};
    BundleDownloader downloader;
    std::optional<BundleDownloadResult> result;

    // Plain http has a switch in the fetcher and another in the downloader; the loopback downloads
    // below turn on both.
    HttpFixture() {
        fetcher.SetAllowHttpForTests(true);
        downloader.SetAllowLoopbackHttpForTests(true);
    }

    // Clearing result first lets one test call this several times without reading the previous
    // outcome. The loop gives up after about 4000 * 5 ms = 20 s.
    void Download(const BundleVersion& version, const std::string& url) {
        result.reset();
        downloader.DownloadBundle(version, url, fetcher, cache, [this](const BundleDownloadResult& r) { result = r; });
        // Generous bound; the loop ends as soon as the result is in.
        for (int i = 0; i < 4000 && !result; ++i) {
            client.Poll();
            if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(result) << "no result from " << url;
    }
};

// Returns the bytes as they are on disk and leaves the file in folder, so that the caller can
// describe the same bundle.
std::string VoiceBundleBytes(const std::string& folder) {
    BundleBuilder builder("voice_en");
    builder.AddAsset("hello", "AudioClip", "hello.ogg", ToBytes("OggS"));
    builder.WriteToFile(folder + "/voice_en.bundle");
    return ToText(ReadFile(folder + "/voice_en.bundle"));
}

}  // namespace

TEST_F(HttpFixture, DownloadsFromALoopbackServerIntoTheCache) {
    ContentServer server(VoiceBundleBytes(scratch / "build"));
    auto version = BundleBuilder::Describe(scratch / "build/voice_en.bundle");
    ASSERT_TRUE(version);
    // The server holds its own copy in memory. With the build folder gone, the file list at the
    // end can contain nothing but what the download wrote.
    fs::remove_all(scratch / "build");

    Download(*version, server.Url("/StandaloneLinux/voice_en"));
    ASSERT_TRUE(result->ok) << result->error;
    auto loaded = ContentBundle::LoadFromFile(result->path);
    ASSERT_NE(loaded.bundle, nullptr) << loaded.error;
    EXPECT_EQ(ToText(*loaded.bundle->ReadAsset("hello", "AudioClip")), "OggS");
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{"cache/voice_en/" + version->hash + ".bundle"});
}

TEST_F(HttpFixture, ServerFaultsAndBadBodiesLeaveNothingBehind) {
    ContentServer server("not the bundle you were promised");
    const std::string hash = "0123456789abcdef0123456789abcdef";

    Download({"voice_en", hash, {}, {}}, server.Url("/StandaloneLinux/missing"));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("http 404"), std::string::npos) << result->error;

    // The third field is the expected size: 5 against a body of 32 bytes. The braces in the other
    // calls leave it unset.
    Download({"voice_en", hash, 5, {}}, server.Url("/StandaloneLinux/voice_en"));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("expected 5"), std::string::npos) << result->error;

    Download({"voice_en", hash, 100, {}}, server.Url("/StandaloneLinux/endless"));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("the body runs past the expected 100 bytes"), std::string::npos) << result->error;

    // With no expected size, the disagreement between the two headers is what has to stop this
    // one.
    Download({"voice_en", hash, {}, {}}, server.Url("/StandaloneLinux/two-lengths"));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("conflicting Content-Length"), std::string::npos) << result->error;

    // No size or hash to check it against: it still has to open as a bundle.
    Download({"voice_en", hash, {}, {}}, server.Url("/StandaloneLinux/voice_en"));
    EXPECT_FALSE(result->ok);
    EXPECT_NE(result->error.find("not a valid bundle"), std::string::npos) << result->error;

    // Checked once after all five failures, so a partial file from any of them would show up here.
    EXPECT_TRUE(scratch.Files().empty());
}

// This fetcher shares the fixture's client but never gets the http switch. The refusal needs no
// network traffic, so a hundred polls without sleeping are enough.
TEST_F(HttpFixture, PlainHttpIsRefusedByTheClientToo) {
    HttpBundleFetcher strict(client);
    std::optional<std::pair<bool, std::string>> outcome;
    strict.Fetch("http://127.0.0.1:9/x", scratch / "x", [&](bool ok, std::string error) { outcome.emplace(ok, error); });
    for (int i = 0; i < 100 && !outcome; ++i) client.Poll();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->first);
    EXPECT_NE(outcome->second.find("refused"), std::string::npos) << outcome->second;
    EXPECT_FALSE(fs::exists(scratch / "x"));
}
