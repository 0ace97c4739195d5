/*
 * Tests the HTTP client against a loopback server that can also truncate, stall, drop or redirect
 * a response. A test starts requests with Get, then drives the client with Poll, as completion and
 * callbacks show up there and not on their own. Downloads go to memory or, with a file path set,
 * through a ".part" file beside the target, and the tests check that a failure or abort leaves the
 * target as it was. The server's hit counter proves that a refused request never went out. The
 * fixture gives each test its own server, client and folder.
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "tests/engine/net/LoopbackServer.h"

namespace fs = std::filesystem;
using Engine::Net::HttpClient;
using Engine::Net::HttpOptions;
using Engine::Net::HttpRequest;
using NetTest::LoopbackServer;
using NetTest::Pattern;

namespace {

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a request can touch the file.
    std::ofstream(path, std::ios::binary) << text;
}

// A port with nothing listening on it: bound once, then released.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and bind lets the system choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Reads back the port the system chose; it arrives in network byte order, hence ntohs below.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// GoogleTest builds a new fixture object for each test, so hit counts and active requests start
// from zero every time.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and different tests out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("dentist-net-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id and test name may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Ends the client first, so that no transfer is still writing in the folder while it is
        // removed.
        client_.reset();
        fs::remove_all(dir_);
    }

    // Polls like a frame loop until the request is done; bounded so a fault cannot hang.
    bool WaitDone(const std::shared_ptr<HttpRequest>& request, std::chrono::seconds limit = std::chrono::seconds(8)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // IsDone changes as a result of Poll, so sleeping without polling would run into the
        // deadline. A steady clock keeps the limit unaffected by changes of the system time.
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            client_->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return request->IsDone();
    }

    // Waits like WaitDone but for a free condition, such as the first bytes having arrived. The
    // condition is evaluated again for the return value, so it must bear being called repeatedly.
    template <class Condition>
    bool PollUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(8)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            client_->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }

    // Setting a file path is what switches a request from memory to a download on disk.
    HttpOptions ToFile(const fs::path& path) {
        HttpOptions options;
        options.filePath = path.string();
        return options;
    }

    LoopbackServer server_;
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
    fs::path dir_;
};

// Runs two requests at once and checks that each gets its own body. "hello, dentist" has 14
// characters, which both Content-Length and BytesReceived must show. Header lookup ignores case,
// and a header that was not sent reads as an empty string.
TEST_F(HttpClientTest, MemoryDownloadGivesBodyHeadersAndProgress) {
    auto text = client_->Get(server_.Url("/text"));
    auto bytes = client_->Get(server_.Url("/bytes"));
    ASSERT_TRUE(WaitDone(text));
    ASSERT_TRUE(WaitDone(bytes));

    EXPECT_TRUE(text->Succeeded()) << text->Error();
    EXPECT_EQ(text->Error(), "");
    EXPECT_EQ(text->ResponseCode(), 200);
    EXPECT_EQ(text->Text(), "hello, dentist");
    EXPECT_EQ(text->ResponseHeader("x-clinic"), "open");
    EXPECT_EQ(text->ResponseHeader("X-CLINIC"), "open");
    EXPECT_EQ(text->ResponseHeader("Content-Length"), "14");
    EXPECT_EQ(text->ResponseHeader("X-Missing"), "");
    EXPECT_EQ(text->BytesReceived(), 14u);
    EXPECT_FLOAT_EQ(text->Progress(), 1.0f);

    std::string expected = Pattern(4096);
    ASSERT_TRUE(bytes->Succeeded()) << bytes->Error();
    // Must stop the test on a mismatch: std::equal below takes its length from the first range and
    // would read past the second.
    ASSERT_EQ(bytes->Bytes().size(), expected.size());
    EXPECT_TRUE(std::equal(bytes->Bytes().begin(), bytes->Bytes().end(),
                           reinterpret_cast<const std::uint8_t*>(expected.data())));
    // Finished requests no longer count as active, even while the test still holds them.
    EXPECT_EQ(client_->ActiveCount(), 0u);
}

// Covers a target whose folders do not exist yet, one that already holds an older file, and an
// empty body, which must still produce a file of 0 bytes.
TEST_F(HttpClientTest, FileDownloadCreatesFoldersAndReplacesOlderFile) {
    fs::path fresh = dir_ / "cache" / "bundles" / "teeth.bundle";
    fs::path older = dir_ / "video.mp4";
    fs::path empty = dir_ / "nested" / "empty.bin";
    WriteFile(older, "an older version");

    auto first = client_->Get(server_.Url("/big"), ToFile(fresh));
    auto second = client_->Get(server_.Url("/big"), ToFile(older));
    auto third = client_->Get(server_.Url("/empty"), ToFile(empty));
    for (const auto& request : {first, second, third}) {
        ASSERT_TRUE(WaitDone(request));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
        // A body that went to disk is not kept in memory as well.
        EXPECT_TRUE(request->Text().empty());
    }
    EXPECT_EQ(ReadFile(fresh), Pattern(LoopbackServer::kBigSize));
    EXPECT_EQ(ReadFile(older), Pattern(LoopbackServer::kBigSize));
    EXPECT_TRUE(fs::exists(empty));
    EXPECT_EQ(fs::file_size(empty), 0u);
    EXPECT_EQ(first->BytesReceived(), LoopbackServer::kBigSize);
    for (const auto& path : {fresh, older, empty}) EXPECT_FALSE(fs::exists(path.string() + ".part")) << path;
}

// Every failure leaves the cache as it was: an older file keeps its bytes, a new one never
// appears, and no .part file stays behind.
TEST_F(HttpClientTest, FailedFileDownloadsLeaveTargetUntouched) {
    struct Case {
        std::string url;
        // For HTTP errors this is the full message; for network errors the text after the prefix
        // comes from the failure and is not compared.
        std::string errorPrefix;
        // The status stays readable when the body fails later, so a truncated transfer still
        // reports 200. It is 0 when no response came at all, as with the closed port.
        long responseCode;
        int stallTimeout;
    };
    const std::vector<Case> cases = {
        {server_.Url("/status/404"), "http 404", 404, 30},
        {server_.Url("/status/500"), "http 500", 500, 30},
        {server_.Url("/truncated"), "network: ", 200, 30},
        {server_.Url("/drop"), "network: ", 200, 30},
        // After its headers the server stays silent for 20 s; only the 1 s stall limit ends this in time.
        {server_.Url("/stall"), "network: ", 200, 1},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text", "network: ", 0, 30},
    };
    for (const Case& c : cases) {
        // Runs each fault twice: an older file must keep its bytes, and a missing one must stay
        // missing.
        for (bool withOlder : {true, false}) {
            SCOPED_TRACE(c.url + (withOlder ? " over an older file" : " into no file"));
            fs::path target = dir_ / "sub" / (withOlder ? "older.bin" : "absent.bin");
            // The two target names repeat for each fault, so the previous round's file goes first.
            // Removing a file that does not exist is no error.
            fs::remove(target);
            if (withOlder) WriteFile(target, "keep me");
            HttpOptions options = ToFile(target);
            options.stallTimeoutSeconds = c.stallTimeout;

            auto request = client_->Get(c.url, options);
            // Six seconds is far below the 20 s silence of the stall route, so that case passes
            // through the client's own limit and not the server's.
            ASSERT_TRUE(WaitDone(request, std::chrono::seconds(6)));
            EXPECT_FALSE(request->Succeeded());
            // rfind with position 0 can match at the very start alone, which makes this a "starts
            // with" check; a message without the prefix gives npos.
            EXPECT_EQ(request->Error().rfind(c.errorPrefix, 0), 0u) << request->Error();
            EXPECT_EQ(request->ResponseCode(), c.responseCode);
            EXPECT_FALSE(fs::exists(target.string() + ".part"));
            if (withOlder) {
                EXPECT_EQ(ReadFile(target), "keep me");
            } else {
                EXPECT_FALSE(fs::exists(target));
            }
        }
    }
}

// An HTTP error is a complete answer, so its status and body are kept; a broken transfer has no
// usable body and its text stays empty.
TEST_F(HttpClientTest, MemoryFailuresTellHttpFromNetwork) {
    auto notFound = client_->Get(server_.Url("/status/404"));
    auto truncated = client_->Get(server_.Url("/truncated"));
    auto localFile = client_->Get("file:///etc/hostname");  // an address is never read as a local path
    ASSERT_TRUE(WaitDone(notFound));
    ASSERT_TRUE(WaitDone(truncated));
    ASSERT_TRUE(WaitDone(localFile));

    EXPECT_FALSE(notFound->Succeeded());
    EXPECT_EQ(notFound->Error(), "http 404");
    EXPECT_EQ(notFound->ResponseCode(), 404);
    EXPECT_EQ(notFound->Text(), "error page");  // the server's own words stay readable

    EXPECT_FALSE(truncated->Succeeded());
    EXPECT_EQ(truncated->Error().rfind("network: ", 0), 0u) << truncated->Error();
    EXPECT_TRUE(truncated->Text().empty());  // half a body is never handed out

    // A scheme other than HTTP fails like a network error, through the request and not by an
    // exception.
    EXPECT_FALSE(localFile->Succeeded());
    EXPECT_EQ(localFile->Error().rfind("network: ", 0), 0u) << localFile->Error();
    EXPECT_TRUE(localFile->Text().empty());
}

// The body takes 30 chunks x 100 ms = 3 s, longer than both the 2 s stall limit and the 1 s
// connect limit. It passes because neither of them caps the total time of a transfer.
TEST_F(HttpClientTest, SlowButSteadyBodyOutlastsTheStallTimeout) {
    // libcurl measures speed in whole-second steps, so a 1 s limit can trip on the first
    // byte's delay alone; 2 s is the shortest limit that judges a steady body fairly.
    HttpOptions options = ToFile(dir_ / "slow.bin");
    options.stallTimeoutSeconds = 2;
    options.connectTimeoutSeconds = 1;
    auto request = client_->Get(server_.Url("/slow"), options);

    ASSERT_TRUE(WaitDone(request, std::chrono::seconds(9)));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    // 30 chunks of 64 bytes make 1920 bytes.
    EXPECT_EQ(ReadFile(dir_ / "slow.bin").size(), LoopbackServer::kSlowChunks * LoopbackServer::kSlowChunkSize);
}

// The stream offers 100 MiB at about 1 KiB per 20 ms, which would take over half an hour, so the
// request cannot finish by itself while these checks run.
TEST_F(HttpClientTest, ProgressIsPublishedDuringTheTransfer) {
    auto request = client_->Get(server_.Url("/stream"));
    ASSERT_TRUE(PollUntil([&] { return request->BytesReceived() > 0; }));
    EXPECT_FALSE(request->IsDone());
    // One chunk of 1024 bytes is about 0.00001 of the whole, so progress is tiny but above zero.
    EXPECT_GT(request->Progress(), 0.0f);
    EXPECT_LT(request->Progress(), 1.0f);
    EXPECT_EQ(request->ResponseCode(), 200);
    // Without the abort, the wait below would run to its limit.
    request->Abort();
    ASSERT_TRUE(WaitDone(request));
}

// Aborts once before any data is awaited and once after bytes have arrived, as the first may hit a
// transfer that has not opened its file yet. Both must end the same way: error "aborted", one
// callback, the older file kept.
TEST_F(HttpClientTest, AbortLeavesNothingAndCompletesOnce) {
    for (bool midway : {false, true}) {
        SCOPED_TRACE(midway ? "abort in the middle" : "abort at once");
        fs::path target = dir_ / (midway ? "mid.bin" : "start.bin");
        WriteFile(target, "older");
        auto request = client_->Get(server_.Url("/stream"), ToFile(target));
        int calls = 0;
        request->OnComplete([&](HttpRequest&) { ++calls; });
        if (midway) {
            ASSERT_TRUE(PollUntil([&] { return request->BytesReceived() > 0; }));
            // While data flows, it goes to the .part file; this shows that there really is
            // something for the abort to clean up.
            ASSERT_TRUE(fs::exists(target.string() + ".part"));
        }
        request->Abort();
        request->Abort();  // repeated aborts change nothing
        ASSERT_TRUE(WaitDone(request));
        // Further polls give a wrongly repeated callback the chance to show in the count.
        for (int i = 0; i < 3; ++i) client_->Poll();

        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->Error(), "aborted");
        EXPECT_EQ(ReadFile(target), "older");
        EXPECT_FALSE(fs::exists(target.string() + ".part"));
    }
}

TEST_F(HttpClientTest, CustomHeadersReachTheServer) {
    HttpOptions options;
    options.headers = {{"X-Tooth", "molar"}, {"X-Brush", ""}};
    auto request = client_->Get(server_.Url("/echo-header"), options);
    ASSERT_TRUE(WaitDone(request));
    // The route joins the two values with a bar, so "molar" and an empty value come back as
    // "molar|".
    EXPECT_EQ(request->Text(), "molar|");
}

// A refusal is decided inside Get, so the request comes back already done, yet its callback still
// waits for Poll. Callers can therefore attach a callback after Get without missing it.
TEST_F(HttpClientTest, RequireHttpsRefusesPlainHttpWithoutFetching) {
    HttpOptions options = ToFile(dir_ / "never.bin");
    options.requireHttps = true;
    auto request = client_->Get(server_.Url("/text"), options);

    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error().rfind("refused: ", 0), 0u) << request->Error();
    int calls = 0;
    request->OnComplete([&](HttpRequest&) { ++calls; });
    EXPECT_EQ(calls, 0);  // even a refusal is reported from Poll, not from inside Get
    client_->Poll();
    EXPECT_EQ(calls, 1);
    // About 100 ms of polling, in which a request that was sent after all would reach the server
    // and raise the hit count.
    for (int i = 0; i < 20; ++i) {
        client_->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(server_.Hits(), 0);
    EXPECT_FALSE(fs::exists(dir_ / "never.bin"));
}

// libcurl is opened on the first request. When it cannot be, that request fails at once
// saying so, and the client runs on: the next request, with the library found, goes through.
TEST_F(HttpClientTest, AMissingLibcurlFailsOnlyTheRequestThatNeededIt) {
    // Has to be set before Get, because that call is where the library is looked up.
    Engine::Net::SetCurlLibraryName("libcurl-not-installed.so.4");
    auto refused = client_->Get(server_.Url("/text"));
    // Reset before anything is checked, so the bad name affects the one request above.
    Engine::Net::SetCurlLibraryName("");
    EXPECT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Succeeded());
    EXPECT_EQ(refused->Error().rfind("network: libcurl is not available (", 0), 0u) << refused->Error();
    // The message names the library that was looked for, so a user can tell what to install.
    EXPECT_NE(refused->Error().find("libcurl-not-installed.so.4"), std::string::npos) << refused->Error();
    EXPECT_EQ(server_.Hits(), 0);

    auto text = client_->Get(server_.Url("/text"));
    ASSERT_TRUE(WaitDone(text));
    EXPECT_TRUE(text->Succeeded()) << text->Error();
    EXPECT_EQ(text->Text(), "hello, dentist");
}

// The transfer runs on a worker, but its result is handed over in Poll, so callbacks run on the
// thread that polls and need no locking against it.
TEST_F(HttpClientTest, CompletionRunsOnlyFromPollOnTheCallingThread) {
    auto request = client_->Get(server_.Url("/text"));
    int calls = 0;
    std::thread::id caller;
    request->OnComplete([&](HttpRequest& done) {
        ++calls;
        caller = std::this_thread::get_id();
        EXPECT_TRUE(done.IsDone());
    });
    // Long enough for the transfer to finish on the worker; nothing may show without Poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls, 0);
    // Even a finished transfer stays "not done" until Poll publishes it.
    EXPECT_FALSE(request->IsDone());

    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
    client_->Poll();
    EXPECT_EQ(calls, 1);

    // Set after completion: runs at the next Poll, not at once.
    request->OnComplete([&](HttpRequest&) { calls += 10; });
    EXPECT_EQ(calls, 1);
    client_->Poll();
    // 1 + 10 = 11: the new callback ran once and the first did not run again, which would have
    // given 12.
    EXPECT_EQ(calls, 11);
    client_->Poll();
    EXPECT_EQ(calls, 11);
}

// An exception in one callback must not escape from Poll, where it would end the frame loop and
// keep later callbacks from running. It is logged with its own text instead.
TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    std::mutex mutex;
    std::vector<std::string> errors;
    int listener = Engine::Log::AddListener([&](const Engine::LogMessage& message) {
        // Guards the list in case a message is logged on another thread.
        std::lock_guard lock(mutex);
        if (message.kind == Engine::LogKind::Exception || message.kind == Engine::LogKind::Error)
            errors.push_back(message.text);
    });
    auto first = client_->Get(server_.Url("/text"));
    auto second = client_->Get(server_.Url("/text"));
    bool secondRan = false;
    first->OnComplete([](HttpRequest&) { throw std::runtime_error("cavity"); });
    second->OnComplete([&](HttpRequest&) { secondRan = true; });
    ASSERT_TRUE(WaitDone(first));
    ASSERT_TRUE(WaitDone(second));
    // One more round for a callback that has not had its turn yet.
    client_->Poll();
    Engine::Log::RemoveListener(listener);

    EXPECT_TRUE(secondRan);
    std::lock_guard lock(mutex);
    // Stops here if nothing was logged, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("cavity"), std::string::npos) << errors.front();
}

// Compares a normal redirect, one that leads back to itself and one that is not followed. The loop
// ends at the redirect limit and counts as a network error, not as an HTTP one.
TEST_F(HttpClientTest, RedirectsAreFollowedWithinBounds) {
    auto followed = client_->Get(server_.Url("/redirect"));
    auto looping = client_->Get(server_.Url("/loop"));
    HttpOptions stay;
    stay.followRedirects = false;
    auto notFollowed = client_->Get(server_.Url("/redirect"), stay);
    for (const auto& request : {followed, looping, notFollowed}) ASSERT_TRUE(WaitDone(request));

    EXPECT_TRUE(followed->Succeeded()) << followed->Error();
    EXPECT_EQ(followed->Text(), "hello, dentist");
    EXPECT_EQ(followed->ResponseHeader("X-Clinic"), "open");  // headers of the final response
    // Location belonged to the 302 on the way; headers of earlier hops do not carry over.
    EXPECT_EQ(followed->ResponseHeader("Location"), "");

    EXPECT_FALSE(looping->Succeeded());
    EXPECT_EQ(looping->Error().rfind("network: ", 0), 0u) << looping->Error();

    EXPECT_EQ(notFollowed->ResponseCode(), 302);
    // With following off, the 302 itself is the final response, so its target can be read.
    EXPECT_EQ(notFollowed->ResponseHeader("Location"), "/text");
}

// Destroys the client with one transfer running and one finished but not yet polled. Both end as
// done and failed, since a result that no Poll has published does not count as a success.
TEST_F(HttpClientTest, DestroyingTheClientAbortsWithoutCallbacks) {
    fs::path target = dir_ / "stream.bin";
    WriteFile(target, "older");
    auto streaming = client_->Get(server_.Url("/stream"), ToFile(target));
    int calls = 0;
    streaming->OnComplete([&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(PollUntil([&] { return streaming->BytesReceived() > 0; }));
    auto quick = client_->Get(server_.Url("/text"));
    quick->OnComplete([&](HttpRequest&) { ++calls; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the quick one finishes, unpolled

    client_.reset();
    for (const auto& request : {streaming, quick}) {
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->Succeeded());
    }
    // Callbacks are dropped, so code that is itself being torn down is not called back.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ReadFile(target), "older");
    EXPECT_FALSE(fs::exists(target.string() + ".part"));

    // A request that outlives its client stays safe to use.
    streaming->Abort();
    streaming->OnComplete([&](HttpRequest&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, ConcurrentDownloadsEachGetTheirOwnFile) {
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 8; ++i)
        requests.push_back(client_->Get(server_.Url("/big"), ToFile(dir_ / ("file" + std::to_string(i)))));
    // A second download into a file already being written would mix two bodies.
    auto clash = client_->Get(server_.Url("/big"), ToFile(dir_ / "." / "file0"));
    // The clash is refused inside Get, and the download that already owns the file goes on
    // undisturbed, as the checks below show.
    EXPECT_TRUE(clash->IsDone());
    EXPECT_EQ(clash->Error().rfind("file: ", 0), 0u) << clash->Error();

    for (const auto& request : requests) {
        // Poll serves the whole client, so waiting for one request moves the other downloads
        // forward too.
        ASSERT_TRUE(WaitDone(request));
        EXPECT_TRUE(request->Succeeded()) << request->Error();
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ReadFile(dir_ / ("file" + std::to_string(i))), Pattern(LoopbackServer::kBigSize));

    auto again = client_->Get(server_.Url("/text"), ToFile(dir_ / "file0"));  // free again once done
    ASSERT_TRUE(WaitDone(again));
    EXPECT_TRUE(again->Succeeded()) << again->Error();
    EXPECT_EQ(ReadFile(dir_ / "file0"), "hello, dentist");
}

// Options that make no sense throw from Get, unlike a refusal or a network fault, which is
// reported through the request.
TEST_F(HttpClientTest, MalformedOptionsAreRejected) {
    // Starts from default options and makes one change, so each entry has exactly one thing wrong
    // with it.
    auto with = [](auto change) {
        HttpOptions options;
        change(options);
        return options;
    };
    // The header cases matter because names and values are sent as lines: a colon in a name would
    // shift where the value begins, and a line break in a value would start a header of its own.
    const std::vector<HttpOptions> bad = {
        with([](HttpOptions& o) { o.connectTimeoutSeconds = -1; }),
        with([](HttpOptions& o) { o.stallTimeoutSeconds = -1; }),
        with([](HttpOptions& o) { o.maxRedirects = -1; }),
        with([](HttpOptions& o) { o.headers = {{"", "x"}}; }),
        with([](HttpOptions& o) { o.headers = {{"X-A: b", "x"}}; }),
        with([](HttpOptions& o) { o.headers = {{"X-A", "x\r\nX-Injected: 1"}}; }),
    };
    for (const HttpOptions& options : bad) EXPECT_THROW(client_->Get(server_.Url("/text"), options), std::invalid_argument);
    // The throw comes before the request is registered or sent, so nothing is left active.
    EXPECT_EQ(client_->ActiveCount(), 0u);
    EXPECT_EQ(server_.Hits(), 0);
}

}  // namespace
