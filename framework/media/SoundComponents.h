#pragma once
// Sound components designers place in scenes: a sound or music started with the scene, the
// click of UI buttons (with a short vibration), and the settings toggles for the main sound,
// vibration and each group.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/ButtonClickHandler.h"
#include "framework/media/AudioTypes.h"
#include "framework/media/PlayingSound.h"

namespace Engine {
class AudioClipAsset;
class ResourceRequest;
}  // namespace Engine

namespace Vorn::Audio {
class AudioStreamContainer;
}

namespace Velmora::Audio {

enum class SoundPlayType : int32_t {
    SingleClip = 0,
    RandomClip = 1,
    SingleFromPath = 2,
    RandomFromPath = 3,
    SingleFromPathAsync = 4,
    RandomFromPathAsync = 5,
};

// Starts a clip once, when the component first starts, fading it in. Unless told to override,
// a clip its group already plays is left playing (music that goes on across scenes).
class PlaySoundOnStart : public Engine::Behaviour {
public:
    SoundPlayType _playType = SoundPlayType::SingleClip;
    std::vector<std::shared_ptr<Engine::AudioClipAsset>> _clips;
    std::vector<std::string> _clipPaths;
    Vorn::StreamGroup _group = Vorn::StreamGroup::MUSIC;
    float _volume = 1.0f;
    float _fadeInTime = 0.0f;
    bool _loop = true;
    bool _overrideIfPlaying = false;
    bool _stopOnDestroy = false;

    void Start() override;
    void OnDestroy() override;

    const Vorn::Audio::PlayingSound& Sound() const { return _sound; }

    // Keeps the second track in step with the first: it speeds up while behind and slows down
    // while ahead, then returns to pitch 1. Ends with the scene.
    static Engine::RoutineHandle MatchTracks(Vorn::Audio::PlayingSound first, Vorn::Audio::PlayingSound second);

private:
    void Play(std::shared_ptr<Engine::AudioClipAsset> asset, bool loadedByPath);
    static Engine::Routine LoadAndPlay(Engine::Ref<PlaySoundOnStart> self, std::shared_ptr<Engine::ResourceRequest> request);

    Vorn::Audio::AudioStreamContainer* _container = nullptr;
    Vorn::Audio::PlayingSound _sound;
};

}  // namespace Velmora::Audio

namespace Audio {

// The music of a scene by sound name; a track that already plays (from the scene before) goes on.
class PlayMusicOnStart : public Engine::Behaviour {
public:
    std::string _music = "music";
    void Start() override;
};

}  // namespace Audio

namespace Vorn {

// The click of a UI button: the settings' click sound in FX, heard while paused, and a 20 ms
// vibration.
class ButtonClickSound : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void Play() { PlayClick(); }
    // The click and its vibration, for code without a button.
    static void PlayClick();
};

namespace Audio {

enum class Toggles : int32_t { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

// A settings toggle; "on" shows the thing switched off (muted). Sounds is saved; vibration is
// saved; FX, Music and Voice last until the game ends. Vibro shows on Android only.
class AudioToggle : public ToggleButton {
public:
    Toggles ToggleType = Toggles::Sounds;
    bool active = false;

    void Awake() override;
    void OnEnable() override;

protected:
    void OnValueChanged(bool val) override;
};

}  // namespace Audio
}  // namespace Vorn
