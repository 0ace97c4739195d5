#pragma once
// A headless game whose resources are the localization fixtures (clips and text tables
// under tests/data/localization), with settings the test may change, HTTP polled each
// frame and a scratch temporary-cache folder.
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "SceneTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/HttpClient.h"
#include "framework/core/VornSettingsData.h"
#include "framework/scenes/InitLocalization.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LoadableLangText.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/LocalizationStorage.h"

namespace SceneTests {

// A cpp-httplib server on 127.0.0.1 whose handlers may hold a request until released or
// until the server stops (so stopping never hangs on a held handler).
class LoopbackHost {
public:
    LoopbackHost() { server_.set_keep_alive_timeout(1); }
    virtual ~LoopbackHost() { Stop(); }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

protected:
    // Call once the routes are in place.
    void Listen() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the loop runs would be lost and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // Waits until the predicate holds or the server stops; true when stopping.
    template <class Predicate>
    bool HoldUntil(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds limit, Predicate predicate) {
        wake_.wait_for(lock, limit, [&] { return stopping_ || predicate(); });
        return stopping_;
    }
    void Wake() { wake_.notify_all(); }

    httplib::Server server_;
    std::mutex mutex_;

private:
    std::thread thread_;
    int port_ = 0;
    std::condition_variable wake_;
    bool stopping_ = false;
};

class LocalizationFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        static bool audioRegistered = false;
        if (!audioRegistered) Engine::RegisterAudioTypes(Engine::TypeRegistry::Get());
        audioRegistered = true;
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/localization/Resources");
        Vorn::VornSettings::Reload();
        Vorn::LocalizationManager::ResetState();
        Vorn::Utility::VornDebugExtensions::SetEnabled(Vorn::Utility::VornDebug::Localization, true);
        harness->GetRuntime().AddHook(Engine::FramePhase::AsyncOperations, [] { Engine::Net::HttpClient::Default().Poll(); });
        std::random_device device;
        cache = std::filesystem::temp_directory_path() / ("dentist-texts-" + std::to_string(device()));
        Engine::Platform::State().temporaryCachePath = cache.string();
        Vorn::Localization::LoadableLangText::allowLoopbackHttpForTests = true;
    }
    void TearDown() override {
        Vorn::Localization::LoadableLangText::allowLoopbackHttpForTests = false;
        Vorn::LocalizationManager::ResetState();
        std::error_code ec;
        std::filesystem::remove_all(cache, ec);
        SceneFixture::TearDown();
        Vorn::Utility::VornDebugExtensions::SetEnabled(Vorn::Utility::VornDebug::Localization, false);
        Vorn::VornSettings::Reload();
    }

    // The loaded record, for the test to change; Reload in TearDown puts the file's back.
    static Vorn::VornSettingsData& Settings() { return const_cast<Vorn::VornSettingsData&>(Vorn::VornSettings::settings()); }

    std::filesystem::path cache;
};

// Counts the languages announced while it lives.
struct LanguageRecorder {
    std::vector<Vorn::Language> heard;
    void Take(Vorn::Language language) { heard.push_back(language); }
    LanguageRecorder() { Vorn::Languages::OnLangChange() += Engine::Delegate<void(Vorn::Language)>::Bind(this, &LanguageRecorder::Take); }
    ~LanguageRecorder() { Vorn::Languages::OnLangChange() -= Engine::Delegate<void(Vorn::Language)>::Bind(this, &LanguageRecorder::Take); }
};

}  // namespace SceneTests
