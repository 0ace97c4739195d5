#pragma once
// Small types every part of the audio module shares: what a clip is to it, the game's group
// numbering, and where sound names are turned into clips.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace Vorn {

// The game's audio groups; the values are the indices of the settings' `audio_groups` rows.
enum class StreamGroup : int32_t { FX = 0, VOICE = 1, MUSIC = 2 };

namespace Audio {

using AudioClipPtr = std::shared_ptr<Engine::AudioClip>;

// Sound names compare without letter case.
bool SameSoundName(std::string_view a, std::string_view b);
// Volumes live in 0..1; what is not a number counts as full.
float ClampVolume(float volume);

// Turns a sound name into its clip. The localization facade plugs its per-language lookup in
// here; until it does, names are the file names of content/Resources/Sounds/NonLanguage/
// (without extension). A name that finds nothing logs one error naming it and gives null.
class SoundLookup {
public:
    using Resolver = std::function<AudioClipPtr(std::string_view name)>;

    static AudioClipPtr GetSound(std::string_view name);
    // An empty resolver brings the resource folder lookup back.
    static void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    // The lookup used without a resolver.
    static AudioClipPtr FromResources(std::string_view name);

    static constexpr const char* kResourceFolder = "Sounds/NonLanguage/";

private:
    static inline Resolver resolver_;
};

}  // namespace Audio
}  // namespace Vorn
