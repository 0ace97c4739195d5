#pragma once
// A headless run on a phone (Android unless a test says otherwise) with every service faked
// and the services' static state fresh, an in-memory preference store, and the advertising
// log channel on so its lines can be read.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ServiceFakes.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/VornDebug.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBackend.h"
#include "services/RemoteConfig.h"

namespace ServicesTests {

using Engine::Services::AdFormat;

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Platform::Reset();
        Engine::Platform::State().kind = Engine::PlatformKind::Android;
        prefs = std::make_shared<Engine::MemoryPrefsStore>();
        Engine::Prefs::SetStore(prefs);
        harness = std::make_unique<Engine::Testing::Harness>();
        fakes = std::make_unique<Engine::Testing::ServiceFakes>();
        ResetServices();
        Vorn::Utility::VornDebugExtensions::SetEnabled(Vorn::Utility::VornDebug::ADS, true);
    }
    void TearDown() override {
        ResetServices();
        fakes.reset();
        harness.reset();
        Engine::Platform::Reset();
    }
    static void ResetServices() {
        Vorn::AdsManager::ResetState();
        Vorn::Services::RemoteConfig::ResetState();
        Vorn::AnalyticsLog::AnalyticsBackend::ResetState();
        if (Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible()) Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(false);
    }

    // The app's start: the hook, then the SDK 5 s of game time later.
    Engine::Services::FakeMediationManager& StartAdverts() {
        fakes->Ads().Settings().SetDebugMode(true);  // the ADS channel follows it
        Vorn::AdsManager::StaticAwake();
        harness->Advance(Vorn::AdsManager::createDelaySeconds + 0.1);
        auto* manager = fakes->Ads().Manager();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Steps frames (letting worker threads run between them) until the condition holds.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            harness->Step();
        }
        return condition();
    }
    void Load(AdFormat format) {
        fakes->Ads().Manager()->LoadAdvert(format);
        harness->Step();
    }

    std::shared_ptr<Engine::MemoryPrefsStore> prefs;
    std::unique_ptr<Engine::Testing::Harness> harness;
    std::unique_ptr<Engine::Testing::ServiceFakes> fakes;
};

}  // namespace ServicesTests
