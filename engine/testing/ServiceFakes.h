#pragma once
// Puts a fake in place of every phone and SDK service for as long as it lives, and the
// previous implementations back when it goes: ads, analytics, remote config and settings,
// store, social, and the native plugins (vibration, notifications, review, update, locale).
//
//   Engine::Testing::Harness h;
//   Engine::Testing::ServiceFakes fakes;
//   fakes.Ads().SetInitializationRefused(true);
//   ... run the game code ...
//   EXPECT_EQ(fakes.Vibration().CallCount("Vibrate"), 1u);
//
// The plugin fakes answer like a willing device: the review completes (onComplete), the
// update is skipped (onSkippedAppUpdate), the language is "English". Change that per test.
//
// Kept in this header so that every test linking engine_services can use it without the test
// library itself depending on the services.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/FakeAdMediation.h"
#include "engine/services/FakeAnalytics.h"
#include "engine/services/FakePlugin.h"
#include "engine/services/FakeRemoteConfig.h"
#include "engine/services/FakeStoreSocial.h"
#include "engine/services/Registry.h"

namespace Engine::Testing {

class ServiceFakes {
public:
    ServiceFakes()
        : ads_(std::make_shared<Services::FakeAdMediation>()),
          analytics_(std::make_shared<Services::FakeAnalytics>()),
          config_(std::make_shared<Services::FakeRemoteConfig>()),
          settings_(std::make_shared<Services::FakeRemoteSettings>()),
          store_(std::make_shared<Services::FakeStore>()),
          social_(std::make_shared<Services::FakeSocial>()) {
        previousAds_ = Services::Registry::SetAds(ads_);
        previousAnalytics_ = Services::Registry::SetAnalytics(analytics_);
        previousConfig_ = Services::Registry::SetRemoteConfig(config_);
        previousSettings_ = Services::Registry::SetRemoteSettings(settings_);
        previousStore_ = Services::Registry::SetStore(store_);
        previousSocial_ = Services::Registry::SetSocial(social_);

        namespace Class = Services::PluginClass;
        vibration_ = InstallPlugin(Class::Vibration);
        notifications_ = InstallPlugin(Class::Notification);
        review_ = InstallPlugin(Class::Review);
        update_ = InstallPlugin(Class::Update);
        locale_ = InstallPlugin(Class::Locale);
        review_->SetListenerReply("launch", "onComplete");
        update_->SetListenerReply("check", "onSkippedAppUpdate");
        locale_->SetResult("getDisplayLanguage", std::string("English"));
    }

    ~ServiceFakes() {
        // Listener replies still queued must not outlive the test that scripted them.
        Services::NativePlugins::WaitForPluginThread();
        for (auto& plugin : plugins_) Services::NativePlugins::Restore(plugin.className, std::move(plugin.previous));
        Services::Registry::SetSocial(std::move(previousSocial_));
        Services::Registry::SetStore(std::move(previousStore_));
        Services::Registry::SetRemoteSettings(std::move(previousSettings_));
        Services::Registry::SetRemoteConfig(std::move(previousConfig_));
        Services::Registry::SetAnalytics(std::move(previousAnalytics_));
        Services::Registry::SetAds(std::move(previousAds_));
    }

    ServiceFakes(const ServiceFakes&) = delete;
    ServiceFakes& operator=(const ServiceFakes&) = delete;

    Services::FakeAdMediation& Ads() { return *ads_; }
    Services::FakeAnalytics& Analytics() { return *analytics_; }
    Services::FakeRemoteConfig& RemoteConfig() { return *config_; }
    Services::FakeRemoteSettings& RemoteSettings() { return *settings_; }
    Services::FakeStore& Store() { return *store_; }
    Services::FakeSocial& Social() { return *social_; }
    Services::FakePlugin& Vibration() { return *vibration_; }
    Services::FakePlugin& Notifications() { return *notifications_; }
    Services::FakePlugin& Review() { return *review_; }
    Services::FakePlugin& Update() { return *update_; }
    Services::FakePlugin& Locale() { return *locale_; }

private:
    struct InstalledPlugin {
        std::string className;
        std::shared_ptr<Services::INativePlugin> previous;
    };

    std::shared_ptr<Services::FakePlugin> InstallPlugin(std::string_view className) {
        auto plugin = std::make_shared<Services::FakePlugin>(std::string(className));
        plugins_.push_back({std::string(className), Services::NativePlugins::Install(plugin)});
        return plugin;
    }

    std::shared_ptr<Services::FakeAdMediation> ads_;
    std::shared_ptr<Services::FakeAnalytics> analytics_;
    std::shared_ptr<Services::FakeRemoteConfig> config_;
    std::shared_ptr<Services::FakeRemoteSettings> settings_;
    std::shared_ptr<Services::FakeStore> store_;
    std::shared_ptr<Services::FakeSocial> social_;
    std::shared_ptr<Services::FakePlugin> vibration_, notifications_, review_, update_, locale_;

    std::shared_ptr<Services::IAdMediation> previousAds_;
    std::shared_ptr<Services::IAnalytics> previousAnalytics_;
    std::shared_ptr<Services::IRemoteConfig> previousConfig_;
    std::shared_ptr<Services::IRemoteSettings> previousSettings_;
    std::shared_ptr<Services::IStore> previousStore_;
    std::shared_ptr<Services::ISocial> previousSocial_;
    std::vector<InstalledPlugin> plugins_;
};

}  // namespace Engine::Testing
