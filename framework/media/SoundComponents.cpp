/*
 * Holds the components that start sounds with a scene, click buttons and switch audio or
 * vibration. PlaySoundOnStart picks a clip in Start(), directly or through the LoadAndPlay()
 * routine, and both ways end in Play(), which keeps the handle in _sound. Clips loaded by path can
 * be unloaded again once their sound completes. AudioToggle reads the current state in OnEnable()
 * and writes changes back in OnValueChanged(), with its active flag keeping the two apart.
 */
#include "framework/media/SoundComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/VornSettings.h"
#include "framework/media/AudioController.h"
#include "framework/media/AudioStreamContainer.h"
#include "framework/media/Vibration.h"

namespace Velmora::Audio {

using Vorn::AudioController;

namespace {
// Unloads a sound file loaded by path once nothing but the cache and this call holds it, so a
// clip another component or a playing sound still uses stays.
void UnloadIfUnused(std::shared_ptr<Engine::AudioClipAsset> asset) {
    if (!asset || !Engine::Resources::IsCached(*asset)) return;
    // The asset itself is one holder of its clip, so a count above 1 means somebody else still
    // uses it. Likewise the asset's two allowed holders are the cache and this parameter.
    const long clipHolders = asset->Clip() ? asset->Clip().use_count() : 0;
    if (asset.use_count() <= 2 && clipHolders <= 1) Engine::Resources::Unload(*asset);
}
}  // namespace

void PlaySoundOnStart::Start() {
    // The group must be set before any case runs, because Play() returns at once without it.
    _container = &AudioController::GetGroup(_group);
    switch (_playType) {
        case SoundPlayType::SingleClip:
            Play(_clips.empty() ? nullptr : _clips.front(), false);
            break;
        case SoundPlayType::RandomClip:
            Play(_clips.empty() ? nullptr : _clips[Engine::Random::Index(_clips.size())], false);
            break;
        case SoundPlayType::SingleFromPath:
        case SoundPlayType::RandomFromPath: {
            // An empty list has to end here, before an index is drawn or the first path is read.
            if (_clipPaths.empty()) break;
            const size_t i = _playType == SoundPlayType::SingleFromPath ? 0 : Engine::Random::Index(_clipPaths.size());
            // The flag is true for the random case alone, so a SingleFromPath clip is not unloaded
            // when its sound completes.
            Play(Engine::Resources::Load<Engine::AudioClipAsset>(_clipPaths[i]), _playType == SoundPlayType::RandomFromPath);
            break;
        }
        case SoundPlayType::SingleFromPathAsync:
        case SoundPlayType::RandomFromPathAsync: {
            if (_clipPaths.empty()) break;
            const size_t i = _playType == SoundPlayType::SingleFromPathAsync ? 0 : Engine::Random::Index(_clipPaths.size());
            StartRoutine(LoadAndPlay(Engine::Ref<PlaySoundOnStart>(this), Engine::Resources::LoadAsync<Engine::AudioClipAsset>(_clipPaths[i])));
            break;
        }
        default:
            Engine::Log::Error("Incorrect play type provided! (" + GetEntity().GetName() + ")");
            break;
    }
}

Engine::Routine PlaySoundOnStart::LoadAndPlay(Engine::Ref<PlaySoundOnStart> self, std::shared_ptr<Engine::ResourceRequest> request) {
    co_await std::static_pointer_cast<Engine::AsyncOperation>(request);
    // The component may be destroyed while the file loads, so the reference is tested after the
    // wait.
    if (self) self->Play(request->GetAs<Engine::AudioClipAsset>(), true);
}

void PlaySoundOnStart::Play(std::shared_ptr<Engine::AudioClipAsset> asset, bool loadedByPath) {
    if (!asset || !asset->Clip() || !_container) return;
    const auto& clip = asset->Clip();
    // A clip that is already the group's current one plays on untouched, and _sound stays empty.
    // The match is made by clip name.
    if (!_overrideIfPlaying && _container->IsCurrentClip(clip->Name())) return;
    // The sound starts silent and is then faded up: with _volume 0.8 and _fadeInTime 2 it goes
    // from 0 to 0.8 in two seconds.
    _sound = AudioController::PlaySound(clip, _group, 0.0f, _loop);
    _sound.FadeVolume(_volume, _fadeInTime);
    // A finished handle would queue the callback for the next frame, so it is added to a live one
    // only.
    if (loadedByPath && _sound.IsLive()) {
        Engine::Ref<PlaySoundOnStart> self(this);
        // A strong pointer kept in the callback would count as a third holder, and
        // UnloadIfUnused() would then never unload the asset.
        std::weak_ptr<Engine::AudioClipAsset> weak = asset;
        _sound.OnComplete([self, weak] {
            if (self) {
                self->_sound.Dispose();
                self->_sound = {};
            }
            UnloadIfUnused(weak.lock());
        });
    }
}

void PlaySoundOnStart::OnDestroy() {
    if (_stopOnDestroy && _sound.IsLive()) _sound.Dispose();
}

namespace {
Engine::Routine MatchRoutine(Vorn::Audio::PlayingSound first, Vorn::Audio::PlayingSound second) {
    if (first.Time() > second.Time()) {
        second.Pitch(1.1f);
        while (first.IsLive() && second.IsLive() && first.Time() > second.Time()) co_await Engine::NextFrame{};
    } else {
        second.Pitch(0.9f);
        while (first.IsLive() && second.IsLive() && second.Time() > first.Time()) co_await Engine::NextFrame{};
    }
    // This is reached when the tracks meet and also when either one ends, so a second track still
    // playing returns to normal pitch.
    second.Pitch(1.0f);
}
}  // namespace

// The routine runs on the scene's handler and not on a component, so it needs no PlaySoundOnStart
// to go on.
Engine::RoutineHandle PlaySoundOnStart::MatchTracks(Vorn::Audio::PlayingSound first, Vorn::Audio::PlayingSound second) {
    return Vorn::CoroutineHandler::StartOnScene(MatchRoutine(std::move(first), std::move(second)));
}

}  // namespace Velmora::Audio

namespace Audio {

void PlayMusicOnStart::Start() { Vorn::AudioController::PlayMusic(_music, 1.0f, true); }

}  // namespace Audio

namespace Vorn {

void ButtonClickSound::OnPointerClick(Engine::PointerEventData&) { Play(); }

void ButtonClickSound::PlayClick() {
    // The sound name is read from the settings at each click, and the pause option is set before
    // Start().
    AudioController::Play(VornSettings::settings().click_btn_sound).IgnorePause().Start();
    Vibration::Vibrate(20);
}

namespace Audio {

void AudioToggle::Awake() {
    // A toggle with nothing to control hides its entity and skips the base Awake().
    if (ToggleType == Toggles::MusicDeprecated ||
        (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Engine::Platform::Kind()))) {
        GetEntity().SetActive(false);
        return;
    }
    ToggleButton::Awake();
}

void AudioToggle::OnEnable() {
    // While active is false OnValueChanged() returns early, so showing the current state does not
    // write it back as a change.
    active = false;
    bool state = false;
    switch (ToggleType) {
        // A set toggle means off or muted: volume 0 gives true here, and so does disabled
        // vibration below.
        case Toggles::Sounds: state = AudioControllerBase::GetVolume() == 0.0f; break;
        case Toggles::Vibro: state = !Vibration::IsEnabled(); break;
        case Toggles::FX: state = AudioController::GetGroup(StreamGroup::FX).IsMuted(); break;
        case Toggles::Music: state = AudioController::GetGroup(StreamGroup::MUSIC).IsMuted(); break;
        case Toggles::Voice: state = AudioController::GetGroup(StreamGroup::VOICE).IsMuted(); break;
        case Toggles::MusicDeprecated: break;
    }
    SetToggle(state);
    active = true;
}

void AudioToggle::OnValueChanged(bool val) {
    if (!active) return;
    switch (ToggleType) {
        case Toggles::Sounds: AudioControllerBase::Mute(val, true); break;
        // Vibration takes the opposite sense to the mute calls, so val true becomes
        // SetEnabled(false).
        case Toggles::Vibro: Vibration::SetEnabled(!val, true); break;
        case Toggles::FX: AudioController::MuteStreams(StreamGroup::FX, val); break;
        case Toggles::Music: AudioController::MuteStreams(StreamGroup::MUSIC, val); break;
        case Toggles::Voice: AudioController::MuteStreams(StreamGroup::VOICE, val); break;
        case Toggles::MusicDeprecated: break;
    }
}

}  // namespace Audio
}  // namespace Vorn
