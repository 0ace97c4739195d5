/*
 * Picks the audio backend, then hooks HTTP polling and sound updates into the frame loop. Sound
 * advances on unscaled time, so a changed time scale does not slow or speed its clock.
 */
#include "app/EngineServices.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace App {

void ConnectEngineServices(Engine::Runtime& runtime, const ServiceOptions& options) {
    Engine::AudioDevice::Options audio;
    audio.backend = options.headless ? Engine::AudioDevice::Backend::Null : Engine::AudioDevice::Backend::Default;
    Engine::AudioDevice::Configure(audio);
    runtime.AddHook(Engine::FramePhase::AsyncOperations, [] { Engine::Net::HttpClient::Default().Poll(); });
    runtime.AddHook(Engine::FramePhase::Audio, [] { Engine::AudioSystem::Update(Engine::Time::UnscaledDeltaTime()); });
}

}  // namespace App
