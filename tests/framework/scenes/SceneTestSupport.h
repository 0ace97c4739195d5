/*
 * Builds a fresh headless game around each scene test and lets the test drive it frame by frame.
 * SetUp resets the platform, preferences, settings and loader, loads the start scene and runs one
 * frame. A test then requests a transition and steps the harness, directly or through RunUntil and
 * RunUntilIdle, because time moves only with those steps. What the code reported is read back from
 * the captured log and from ProgressRecorder. Much of the state is static and shared by the tests
 * of one process, so TearDown resets the loader and lifts the overrides again.
 */
#pragma once
// A headless game with the scene library registered, scenes from tests/data/framework-scenes
// and the game's own resources (the "FadeScreen" template, the settings record).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentRoot.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/Reachability.h"
#include "engine/input/Register.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Register.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/Register.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/LoaderMessages.h"
#include "framework/scenes/Register.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"

namespace SceneTests {

using Vorn::SceneManagement::SceneLoaderBase;

// An empty argument gives the common folder itself, while "no-first" gives the folder of that name
// below it.
inline std::string DataFolder(const std::string& sub = "") {
    return std::string(DENTIST_SOURCE_DIR) + "/tests/data/framework-scenes" + (sub.empty() ? "" : "/" + sub);
}

// Switches to another scene folder (the resources stay the game's).
inline void UseScenes(const std::string& folder) {
    // The order counts: the resources are pointed back at the game's own folder after the content
    // root has moved, and the build list is reloaded last so that it is read from the new root.
    Engine::SetContentRoot(folder);
    Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
    Engine::SceneManager::ReloadBuildList();
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Platform::Reset();
        // A new store in memory for each test keeps saved values from passing from one test to the
        // next.
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        // The registry lives as long as the process while SetUp runs for every test, so the types
        // are registered only the first time.
        static bool registered = false;
        if (!registered) {
            auto& registry = Engine::TypeRegistry::Get();
            Engine::RegisterCoreTypes(registry);
            Engine::RegisterRenderTypes(registry);
            Engine::RegisterInputTypes(registry);
            Engine::RegisterUiTypes(registry);
            Vorn::Register(registry);
            Vorn::SceneManagement::Register(registry);
            registered = true;
        }
        UseScenes(DataFolder());
        Vorn::VornSettings::Reload();
        SceneLoaderBase::ResetState();
        Vorn::SceneLoader::OnSceneLoaded().Clear();
        harness = std::make_unique<Engine::Testing::Harness>();
        Vorn::Utility::VornDebugExtensions::SetEnabled(Vorn::Utility::VornDebug::SceneLoader, true);
        // A fixed answer keeps the offers and the waits independent of the network of the machine
        // that runs the tests.
        Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::ViaLocalAreaNetwork);
        Engine::SceneManager::LoadScene(StartScene());
        harness->Step();
    }

    void TearDown() override {
        SceneLoaderBase::ResetState();
        Vorn::SceneLoader::OnSceneLoaded().Clear();
        Vorn::SceneLoader::advertising = {};
        // A test may end with an advert still reported as open, as the one about the timeout does.
        // The state is static and would hold up the next test's transition.
        if (Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible()) Vorn::ADS::Core::AdsInterop::isFullscreenAdVisible(false);
        Engine::Net::Reachability::SetOverride(std::nullopt);
        harness.reset();
        Engine::Platform::Reset();
    }

    // A derived fixture can start elsewhere, but the scene must be in the shared data folder,
    // because SetUp loads it from there.
    virtual std::string StartScene() const { return "MainMenu"; }

    // Steps frames until the condition holds; false when `seconds` of frames passed first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        // A frame is taken as a sixtieth of a second, so 10 s gives 601 frames. The extra one
        // means that even 0 s runs a frame.
        const int frames = static_cast<int>(seconds * 60.0) + 1;
        for (int i = 0; i < frames; ++i) {
            // The condition is checked before each step, so one that already holds costs no frame.
            // The check after the loop covers the last step.
            if (condition()) return true;
            harness->Step();
        }
        return condition();
    }
    bool RunUntilIdle(double seconds = 10.0) {
        return RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, seconds);
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name; }
    Engine::Testing::LogCapture& Log() { return harness->GetLog(); }

    std::unique_ptr<Engine::Testing::Harness> harness;
};

// Records every progress value while it lives.
struct ProgressRecorder {
    std::vector<float> values;
    void Take(float value) { values.push_back(value); }
    Vorn::SceneManagement::LoadProgressEvent::Callback Callback() {
        // The callback is bound to this object's address, so the recorder must not be moved or
        // destroyed while progress can still be sent.
        return Vorn::SceneManagement::LoadProgressEvent::Callback::Bind(this, &ProgressRecorder::Take);
    }
};

}  // namespace SceneTests
