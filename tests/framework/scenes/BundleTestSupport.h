/*
 * Answers bundle requests from an in-memory table in which a file's bytes are stored together with
 * the way the answer should go wrong. Tests change that table from their own thread while the
 * server handles requests on another, so the files and hit counters are guarded by the host's
 * mutex. The fixture owns the server, points the bundle settings at it before each test and steps
 * frames with a little real time, because loaders live on virtual frames and the server on real
 * ones. What a loader delivers ends up in a receiver, which counts calls as well as keeping the
 * bundle, so a missing or repeated callback shows.
 */
#pragma once
// A content server on loopback for the bundle tests: bundles built in memory and served
// under /main/ and /alt/ with the faults a download must survive, and a fixture that turns
// bundle storage on with the server as storage root.
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "LocalizationTestSupport.h"
#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/core/Hash.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/scenes/LoadAssetBundle.h"
#include "framework/scenes/MainManifest.h"

namespace SceneTests {

// With no clips given, the bundle gets one small text asset, so it is never empty. A clip named
// "voice" is stored under the path "Sounds/voice.wav".
inline std::vector<uint8_t> MakeBundle(const std::string& name, const std::map<std::string, std::vector<uint8_t>>& clips = {}) {
    Engine::BundleBuilder builder(name);
    for (const auto& [clip, bytes] : clips) builder.AddAsset(clip, "AudioClip", "Sounds/" + clip + ".wav", bytes);
    if (clips.empty()) builder.AddAsset("note", "TextAsset", "note.txt", {'h', 'i'});
    return *builder.Build();
}

inline std::vector<uint8_t> WavBytes(const std::string& file) {
    auto text = Engine::Platform::ReadFile(std::string(DENTIST_SOURCE_DIR) + "/tests/data/localization/Resources/Sounds/" + file);
    return std::vector<uint8_t>(text->begin(), text->end());
}

// How a file answers.
enum class Fault { None, NotFound, ServerError, Truncate, Stall, Slow };

class BundleServer : public LoopbackHost {
public:
    BundleServer() {
        // The first group is the root and the second the rest:
        // "/main/StandaloneLinuxBundles/a.locale" gives "main" and
        // "StandaloneLinuxBundles/a.locale". The handler is registered before Listen, so the first
        // request already finds it.
        server_.Get(R"(/(main|alt)/(.+))", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        Listen();
    }
    // Stopped here and not left to the base class, because the handlers use members of this class,
    // and those are gone by the time the base destructor runs.
    ~BundleServer() override { Stop(); }
    std::string Root(const std::string& which = "main") const { return Base() + which + "/"; }
    // The path carries no root, so one entry serves both /main/ and /alt/. Putting a path again
    // replaces its bytes and its fault.
    void Put(const std::string& path, std::vector<uint8_t> bytes, Fault fault = Fault::None) {
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(bytes), fault};
    }
    void SetFault(const std::string& path, Fault fault) {
        std::lock_guard lock(mutex_);
        files_[path].fault = fault;
    }
    // Counted per root, with keys such as "main/StandaloneLinuxBundles/a.locale". A path nobody
    // asked for gives 0.
    int Hits(const std::string& root, const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[root + "/" + path];
    }

private:
    struct File {
        std::vector<uint8_t> bytes;
        Fault fault = Fault::None;
    };
    // Decides the answer under the lock but sends from a copy, so a slow or stalled body doesn't
    // keep the tests from calling Put or Hits.
    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string root = req.matches[1];
        const std::string path = req.matches[2];
        File file;
        {
            std::lock_guard lock(mutex_);
            // Counted before the lookup, so requests that end in a 404 are included.
            ++hits_[root + "/" + path];
            auto it = files_.find(path);
            if (it == files_.end() || it->second.fault == Fault::NotFound) {
                res.status = 404;
                return;
            }
            file = it->second;
            // A file with a fault of its own keeps it; the broken main server only changes files
            // that would otherwise succeed.
            if (root == "main" && mainBroken && file.fault == Fault::None) file.fault = Fault::ServerError;
        }
        // The content providers below run after this function has returned, so they share
        // ownership of the body instead of pointing at a local.
        auto body = std::make_shared<std::string>(file.bytes.begin(), file.bytes.end());
        switch (file.fault) {
            case Fault::ServerError: res.status = 500; return;
            case Fault::Truncate:
                // The full size is announced but half is sent: of 1000 bytes 500 arrive, and the
                // client can tell from the length that the rest is missing.
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false;  // half, then the line drops
                                             sink.write(body->data(), body->size() / 2);
                                             return true;
                                         });
                return;
            case Fault::Stall:
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset == 0) {
                                                 // A few bytes go out first, so the client sees a
                                                 // transfer that started and then fell silent, not
                                                 // one that never answered.
                                                 sink.write(body->data(), 16);
                                                 return true;
                                             }
                                             std::unique_lock lock(mutex_);
                                             // The condition never holds, so the wait can last the
                                             // full 20 real seconds, far longer than the stall
                                             // test needs to run its virtual timeout.
                                             HoldUntil(lock, std::chrono::seconds(20), [] { return false; });
                                             return false;
                                         });
                return;
            case Fault::Slow:
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                             {
                                                 // The inner block releases the lock before the
                                                 // write, so other requests and the test's own calls
                                                 // can get in between pieces.
                                                 std::unique_lock lock(mutex_);
                                                 if (HoldUntil(lock, std::chrono::milliseconds(20), [] { return false; })) return false;
                                             }
                                             // The last piece is shorter: a body of 150 bytes goes
                                             // out as 64, 64 and 22.
                                             sink.write(body->data() + offset, std::min<size_t>(64, body->size() - offset));
                                             return true;
                                         });
                return;
            default: res.set_content(*body, "application/octet-stream");
        }
    }

public:
    // Atomic because tests set it directly, without the lock, while the server's thread reads it.
    std::atomic<bool> mainBroken{false};

private:
    std::map<std::string, File> files_;
    std::map<std::string, int> hits_;
};

class BundleFixture : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        Engine::Platform::State().persistentDataPath = (cache / "data").string();
        Vorn::AssetBundles::LoadAssetBundle::allowLoopbackHttpForTests = true;
        Settings().asset_bundle_storage_enabled = true;
        Settings().global_bundle_storage_path = server.Root();
        Vorn::AssetBundles::BundlesManager::ResetState();
        Vorn::AssetBundles::BundlesManager::settings();  // its debug_mode sets the channel: on for the tests
        // Has to come after the settings() call, which would otherwise overwrite it. Several tests
        // look for lines of this channel in the log.
        Vorn::Utility::VornDebugExtensions::SetEnabled(Vorn::Utility::VornDebug::AssetBundles, true);
    }
    void TearDown() override {
        Vorn::AssetBundles::BundlesManager::ResetState();
        Vorn::AssetBundles::LoadAssetBundle::allowLoopbackHttpForTests = false;
        LocalizationFixture::TearDown();
    }
    // Frames with a little real time each, so the server's thread gets to answer.
    bool RunUntilServed(const std::function<bool()>& condition, int frames = 3000, int realMsPerFrame = 1) {
        // The condition is checked before each frame, so one that already holds costs no frame. It
        // is evaluated once more for the result, so it must bear being called repeatedly.
        for (int i = 0; i < frames && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(realMsPerFrame));
            harness->Step();
        }
        return condition();
    }
    // The folder on the server below the root: platform and content version ("no folder").
    static std::string Folder() { return "StandaloneLinuxBundles/"; }

    // Built with the fixture, so it is already listening when SetUp asks for its root, and it
    // stays up until after TearDown.
    BundleServer server;
};

// Records what a loader hands over.
struct BundleReceiver {
    int calls = 0;
    std::shared_ptr<Engine::ContentBundle> last;
    // The callback holds a plain pointer to this receiver, which therefore must not move or be
    // destroyed while a loader can still call it. A failed load also counts as a call and leaves
    // last null.
    Vorn::AssetBundles::LoadAssetBundle::Receiver Take() {
        return [this](std::shared_ptr<Engine::ContentBundle> bundle) {
            ++calls;
            last = std::move(bundle);
        };
    }
};

}  // namespace SceneTests
