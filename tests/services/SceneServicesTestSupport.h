/*
 * Extends the services fixture so that a test starts in a loaded MainMenu and can move between
 * scenes. SetUp registers the types, sets the content folders and only then builds the harness
 * through the base class, since loading a scene needs all of these. SwitchTo asks the loader for a
 * scene and steps frames until loading and fading are both over.
 */
#pragma once
// The services fixture with the scene loader: every library registered, the scenes of
// tests/data/services/Scenes and the game's own resources, a network, and real transitions.
#include <string>

#include "engine/anim/AnimRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Register.h"
#include "engine/net/Reachability.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "framework/core/Register.h"
#include "framework/core/VornSettings.h"
#include "framework/media/Register.h"
#include "framework/scenes/Register.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "game/foundation/Register.h"
#include "game/scripting/Register.h"
#include "services/Register.h"
#include "tests/services/ServicesTestSupport.h"

namespace ServicesTests {

class SceneServicesFixture : public ServicesFixture {
protected:
    void SetUp() override {
        // SetUp runs for each test but the type registry lasts for the whole process, so
        // registration happens once.
        static bool registered = false;
        if (!registered) {
            auto& registry = Engine::TypeRegistry::Get();
            Engine::RegisterCoreTypes(registry);
            Engine::RegisterAudioTypes(registry);
            Engine::RegisterRenderTypes(registry);
            Engine::RegisterInputTypes(registry);
            Engine::RegisterUiTypes(registry);
            Engine::RegisterAnimTypes(registry);
            Engine::RegisterPhysicsTypes(registry);
            Vorn::Register(registry);
            Vorn::SceneManagement::Register(registry);
            Vorn::Audio::Register(registry);
            Velmora::Register(registry);
            Doable::Register(registry);
            Vorn::RegisterServices(registry);
            registered = true;
        }
        Engine::SetContentRoot(std::string(DENTIST_SOURCE_DIR) + "/tests/data/services");
        Engine::Resources::SetRoot(std::string(DENTIST_SOURCE_DIR) + "/content/Resources");
        // The build list and the settings are reloaded after the roots are set, so that they are
        // read from the test's folders.
        Engine::SceneManager::ReloadBuildList();
        Vorn::VornSettings::Reload();
        Vorn::SceneManagement::SceneLoaderBase::ResetState();
        Vorn::ServiceFade::ResetState();
        ServicesFixture::SetUp();
        Engine::Net::Reachability::SetOverride(Engine::Net::NetworkReachability::ViaLocalAreaNetwork);
        // Needs the harness made by the base SetUp; the step after it runs the scene's first
        // frame.
        Engine::SceneManager::LoadScene("MainMenu");
        harness->Step();
    }
    void TearDown() override {
        // Reset while the harness still exists, because the base TearDown destroys it.
        Vorn::SceneManagement::SceneLoaderBase::ResetState();
        ServicesFixture::TearDown();
        Vorn::ServiceFade::ResetState();
        // Takes the override away, so the pretended network doesn't leak into later tests.
        Engine::Net::Reachability::SetOverride(std::nullopt);
    }

    bool SwitchTo(const std::string& scene, double seconds = 20.0) {
        Vorn::SceneManagement::SceneLoaderBase::SwitchToScene(scene, -1.0f);
        return RunUntilIdle(seconds);
    }
    bool RunUntilIdle(double seconds = 20.0) {
        // One frame before the first look, so that a transition which begins on the next frame
        // isn't mistaken for an idle loader.
        harness->Step();
        // The time limit is counted in frames at 60 a second: 20 s gives 1200 steps.
        const int frames = static_cast<int>(seconds * 60.0);
        const auto busy = [] { return Vorn::SceneManagement::SceneLoaderBase::IsLoadingLevel() || Vorn::ServiceFade::IsFading(); };
        for (int i = 0; i < frames && busy(); ++i) harness->Step();
        // False means that the frames ran out while the loader or the fade was still busy.
        return !busy();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name; }
};

}  // namespace ServicesTests
