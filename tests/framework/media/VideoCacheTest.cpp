// Videos downloaded once into the cache, against a loopback server with its faults: a cached
// video needs no network, failures leave no file and give no path, two loaders share one
// download, and names come from a hash of the address.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Platform.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "framework/media/LoadableVideo.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

using Vorn::Video::LoadableVideo;
namespace fs = std::filesystem;

// Serves /v/<name> from its own thread and picks the behaviour by name: a 404, a body cut short, a
// body that stalls, or 2000 good bytes for anything else. Tests compare hits to tell a download
// from a cache read.
class VideoServer {
public:
    VideoServer() {
        server_.Get(R"(/v/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the name is looked at, so failing requests count as well. The handler
            // runs on server threads while the test reads the counter, hence the atomic.
            ++hits;
            const std::string name = req.matches[1];
            if (name == "missing.mp4") {
                res.status = 404;
                return;
            }
            if (name == "cut.mp4") {
                // The provider is called again with the next offset until 1000 bytes are out, and
                // returning false closes the connection. The status has been sent as a success by
                // then, so only the short body tells the client that the download failed.
                res.set_content_provider(1000, "video/mp4", [](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset > 0) return false;  // the connection drops after 100 of 1000 bytes
                    sink.write(std::string(100, 'v').data(), 100);
                    return true;
                });
                return;
            }
            if (name == "stall.mp4") {
                res.set_content_provider(1000, "video/mp4", [this](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset == 0) {
                        sink.write(std::string(10, 'v').data(), 10);
                        return true;
                    }
                    // Sends nothing for up to 80 times 50 ms, 4 s in all, which is longer than the
                    // 2 s stall timeout set by the fixture, so the client gives up first. Checking
                    // stopping_ lets the destructor end the wait early.
                    for (int i = 0; i < 80 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    return false;
                });
                return;
            }
            // The delay keeps a good download under way for a moment, so that a second loader of
            // the same address really overlaps the first.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            res.set_content(std::string(2000, 'm'), "video/mp4");
        });
        // Limits how long an idle connection can occupy a server thread, and with it how long
        // shutting down may take.
        server_.set_keep_alive_timeout(1);
        // The port is bound here and not on the thread, so Url is usable as soon as the
        // constructor returns. The system picks a free port, which lets several test runs go on
        // side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~VideoServer() {
        // The order matters: the flag releases a handler that is stalling, stop ends the listening
        // loop, and only then can join return. Destroying the thread without joining it would
        // terminate the program.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(port_) + "/v/" + name; }
    std::atomic<int> hits{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

// Points the persistent data path at a folder of its own and loads from a VideoServer created anew
// for each test, so both the cache and the hit count start empty. The loader's settings changed
// here are static and are put back in TearDown.
class VideoCacheTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Removing the folder first clears what an earlier run with the same id may have
        // left.
        folder = fs::temp_directory_path() / ("video-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        Engine::Platform::State().persistentDataPath = folder.string();
        // Downloads move forward only when the HTTP client is polled, so the hook does that in
        // every frame the harness runs.
        harness->GetRuntime().AddHook(Engine::FramePhase::AsyncOperations, [] { Engine::Net::HttpClient::Default().Poll(); });
        LoadableVideo::allowLoopbackHttpForTests = true;
        LoadableVideo::stallTimeoutSeconds = 2;
    }
    void TearDown() override {
        LoadableVideo::allowLoopbackHttpForTests = false;
        LoadableVideo::stallTimeoutSeconds = 10;
        MediaFixture::TearDown();
        fs::remove_all(folder);
    }
    // Loads in the background until done; the path the receiver got ("-" when none came).
    std::string Load(const std::shared_ptr<LoadableVideo>& loader, double seconds = 8.0) {
        // The dash tells a receiver that was not called from one that was given an empty path,
        // which is how a failed load is reported.
        std::string got = "-";
        loader->OnVideoCached([&got](const std::string& path) { got = path; });
        loader->LoadAsync();
        RunForReal([&] { return loader->isDone(); }, seconds);
        return got;
    }
    size_t FilesInCache() const {
        size_t n = 0;
        // With an error code, a cache folder that does not exist yet counts as zero files instead
        // of throwing. Every regular file is counted, so a partial download left behind would show
        // up too.
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(folder / "VideoCache", ec)) n += entry.is_regular_file() ? 1 : 0;
        return n;
    }
    fs::path folder;
    VideoServer server;
};

TEST_F(VideoCacheTest, ADownloadedVideoIsCachedAndLaterFoundWithoutTheNetwork) {
    auto first = std::make_shared<LoadableVideo>(server.Url("intro.mp4"));
    const std::string path = Load(first);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::file_size(path), 2000u);
    EXPECT_EQ(fs::path(path).extension(), ".mp4");
    EXPECT_TRUE(first->IsCached());
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    // The second loader is a new object, so it can know the video only from the file on disk. An
    // unchanged count proves that the server was not asked again.
    const int hits = server.hits;
    EXPECT_EQ(Load(std::make_shared<LoadableVideo>(server.Url("intro.mp4"))), path);
    EXPECT_EQ(server.hits, hits) << "the cached file is used offline";
}

TEST_F(VideoCacheTest, FailedDownloadsGiveNoPathAndLeaveNoFile) {
    // One name for each kind of failure: an error status, a body shorter than announced, and a
    // transfer that stops moving. The 12 s limit leaves the last one time to hit its timeout.
    for (const char* name : {"missing.mp4", "cut.mp4", "stall.mp4"}) {
        auto loader = std::make_shared<LoadableVideo>(server.Url(name));
        EXPECT_EQ(Load(loader, 12.0), "") << name;
        EXPECT_FALSE(loader->IsCached()) << name;
    }
    EXPECT_EQ(FilesInCache(), 0u);
    EXPECT_TRUE(Log().Contains("VideoClip http 404|Code:404"));
    EXPECT_EQ(Load(std::make_shared<LoadableVideo>("ftp://example.com/a.mp4")), "");
    EXPECT_TRUE(Log().Contains("LoadableVideo Invalid URL: ftp://example.com/a.mp4"));
}

TEST_F(VideoCacheTest, TwoLoadersOfOneAddressShareOneDownload) {
    auto a = std::make_shared<LoadableVideo>(server.Url("shared.mp4"));
    auto b = std::make_shared<LoadableVideo>(server.Url("shared.mp4"));
    std::string gotA = "-", gotB = "-";
    // Both loads start before any frame runs, so the second finds the first still pending. Each
    // receiver must get the path even though the server sees one request.
    a->OnVideoCached([&](const std::string& p) { gotA = p; }).LoadAsync();
    b->OnVideoCached([&](const std::string& p) { gotB = p; }).LoadAsync();
    ASSERT_TRUE(RunForReal([&] { return a->isDone() && b->isDone(); }, 8.0));
    EXPECT_FALSE(gotA.empty());
    EXPECT_EQ(gotA, gotB);
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(FilesInCache(), 1u);

    auto dropped = std::make_shared<LoadableVideo>(server.Url("dropped.mp4"));
    std::string gotDropped = "-";
    dropped->OnVideoCached([&](const std::string& p) { gotDropped = p; }).LoadAsync();
    harness->Step();
    dropped->Dispose();
    // The condition is never met, so this runs for the full 0.5 s, ten times the server's 50 ms
    // delay. A reply arriving after Dispose would have had time to leave a second file.
    RunForReal([] { return false; }, 0.5);
    EXPECT_EQ(gotDropped, "") << "a dropped load reports no video";
    EXPECT_EQ(FilesInCache(), 1u);
}

TEST_F(VideoCacheTest, OfflineADownloadWaitsForTheNetworkAndGoesOnWhenItComes) {
    Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::NotReachable);
    auto loader = std::make_shared<LoadableVideo>(server.Url("later.mp4"));
    std::string got = "-";
    loader->OnVideoCached([&](const std::string& p) { got = p; }).LoadAsync();
    harness->Advance(2.0);
    EXPECT_EQ(server.hits, 0) << "no request while offline";
    EXPECT_EQ(got, "-");
    // The same loader carries on without another LoadAsync; the change in reachability alone must
    // set the request going.
    Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::ViaLocalAreaNetwork);
    ASSERT_TRUE(RunForReal([&] { return loader->isDone(); }, 8.0));
    EXPECT_FALSE(got.empty());
    EXPECT_FALSE(Log().Contains("VideoClip")) << "no failure was reported";
}

TEST_F(VideoCacheTest, CacheNamesComeFromTheWholeAddress) {
    // Chosen to trip up names taken from the last path segment: two hosts share intro.mp4, one
    // address has no file name, one ends in "..", and one carries its extension in the query.
    const std::vector<std::string> addresses = {"https://a.example/x/intro.mp4", "https://b.example/y/intro.mp4",
                                                "https://a.example/", "https://a.example/..", "https://a.example/v?id=1.webm"};
    std::set<std::string> names;
    for (const auto& address : addresses) {
        const std::string path = LoadableVideo(address).GetCachePath();
        EXPECT_EQ(fs::path(path).parent_path(), folder / "VideoCache") << address;
        const std::string name = fs::path(path).filename().string();
        EXPECT_GE(name.size(), 32u) << address;
        EXPECT_EQ(name.find(".."), std::string::npos) << address;
        names.insert(name);
    }
    // The set drops duplicates, so equal sizes mean that no two addresses share a cache file.
    EXPECT_EQ(names.size(), addresses.size());
}

}  // namespace
}  // namespace MediaTests
