/*
 * Builds the fixture shared by the media tests on top of the scene fixture. Setup picks the audio
 * device, registers the types, lets the base create the harness and then hooks the audio update
 * into its frames, so stepping the harness is what moves sounds towards their end. Names passed to
 * the controller go through the resolver to the clip table. Controller, resolver and time scale
 * are static and outlive a test, so they are put back at both ends.
 */
#pragma once
// A headless game with the media library on the null audio output: the scene fixture's
// scenes and resources, every voice advanced each frame, sound names resolved from a table of
// synthesised clips, and the audio controller, vibration and adverts' mute starting fresh.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "framework/media/AudioController.h"
#include "framework/media/Register.h"
#include "framework/media/Vibration.h"
#include "tests/framework/scenes/SceneTestSupport.h"

namespace MediaTests {

using Vorn::AudioController;
using Vorn::StreamGroup;
using Vorn::Audio::AudioControllerBase;
using Vorn::Audio::AudioHandler;
using Vorn::Audio::AudioStreamContainer;
using Vorn::Audio::PlayingSound;
using Vorn::Audio::SoundLookup;
using Vorn::SceneManagement::SceneLoaderBase;

// The sample count is seconds times 8000, cut to a whole number: 0.25 s gives 2000 samples, each
// of the same value.
inline std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
    const int frequency = 8000;
    return Engine::AudioClip::FromSamples(name, frequency, 1, std::vector<float>(static_cast<size_t>(seconds * frequency), 0.1f));
}

class MediaFixture : public SceneTests::SceneFixture {
protected:
    void SetUp() override {
        // Chosen before the base setup starts the game, so the null backend is already configured
        // by then.
        Engine::AudioDevice::Configure({Engine::AudioDevice::Backend::Null, {}});
        // Setup runs for every test but the type registry lives as long as the process, so the
        // types are registered just the first time.
        static bool registered = false;
        if (!registered) {
            Engine::RegisterAudioTypes(Engine::TypeRegistry::Get());
            Vorn::Audio::Register(Engine::TypeRegistry::Get());
            registered = true;
        }
        SceneFixture::SetUp();
        // Needs the harness, hence after the base setup. Unscaled time keeps voices advancing when
        // a test sets the time scale to zero.
        harness->GetRuntime().AddHook(Engine::FramePhase::Audio, [] { Engine::AudioSystem::Update(Engine::Time::UnscaledDeltaTime()); });
        AudioControllerBase::ResetState();
        Vorn::Vibration::ResetState();
        Vorn::ADS::Core::AdsInterop::muteSounds(false);
        Engine::AudioListenerState::SetVolume(1.0f);
        Engine::Time::SetTimeScale(1.0f);
        clips = {{"a", Clip("a", 1.0f)}, {"b", Clip("b", 0.5f)}, {"x", Clip("x", 0.25f)}, {"y", Clip("y", 0.25f)},
                 {"music", Clip("music", 2.0f)}, {"tune", Clip("tune", 2.0f)}};
        // The lambda holds this fixture's address, so teardown has to remove it before the object
        // goes away. Unknown names give null, which is how tests ask for a missing sound.
        SoundLookup::SetResolver([this](std::string_view name) -> Vorn::Audio::AudioClipPtr {
            auto it = clips.find(std::string(name));
            return it == clips.end() ? nullptr : it->second;
        });
    }

    void TearDown() override {
        AudioControllerBase::ResetState();
        SoundLookup::SetResolver({});
        Engine::Time::SetTimeScale(1.0f);
        SceneFixture::TearDown();
    }

    // The cast is unchecked and relies on the in-memory store being the one installed.
    Engine::MemoryPrefsStore& Prefs() { return static_cast<Engine::MemoryPrefsStore&>(*Engine::Prefs::Store()); }
    static AudioStreamContainer& Group(StreamGroup group) { return AudioController::GetGroup(group); }

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> clips;
};

}  // namespace MediaTests
