/*
 * Tells the type registry about the audio enums and sound components, with their field names and
 * defaults, and connects two developer switches to AudioControllerBase. The clip list has its own
 * reader and writer, since each entry goes through the asset field functions. Register() has to
 * run before these types are looked up in the registry.
 */
#include "framework/media/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetField.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/media/SoundComponents.h"

namespace Vorn::Audio {

namespace {
using Velmora::Audio::PlaySoundOnStart;
using Velmora::Audio::SoundPlayType;

// The list is built aside and assigned at the end, so a value that is no array or an entry that
// fails leaves the component's clips as they were.
bool ReadClips(PlaySoundOnStart& component, const Engine::Json& json, Engine::ReadContext& context) {
    if (!json.is_array()) {
        context.Error("expected an array of sounds");
        return false;
    }
    std::vector<std::shared_ptr<Engine::AudioClipAsset>> clips;
    for (const auto& entry : json) {
        std::shared_ptr<Engine::AudioClipAsset> clip;
        if (!Engine::ReadAssetField(clip, entry, context, "sound")) return false;
        clips.push_back(std::move(clip));
    }
    component._clips = std::move(clips);
    return true;
}

// The order is kept, which matters because SingleClip plays the first entry.
Engine::Json WriteClips(const PlaySoundOnStart& component) {
    Engine::Json out = Engine::Json::array();
    for (const auto& clip : component._clips) out.push_back(Engine::WriteAssetField(clip));
    return out;
}
}  // namespace

void Register(Engine::TypeRegistry& registry) {
    // The numbers repeat those of the enum itself, so a change to StreamGroup has to be made here
    // too.
    registry.Enum<StreamGroup>("StreamGroup", {{"FX", 0}, {"VOICE", 1}, {"MUSIC", 2}});
    registry.Enum<SoundPlayType>("SoundPlayType", {{"SingleClip", 0},
                                                   {"RandomClip", 1},
                                                   {"SingleFromPath", 2},
                                                   {"RandomFromPath", 3},
                                                   {"SingleFromPathAsync", 4},
                                                   {"RandomFromPathAsync", 5}});
    // MusicDeprecated keeps its number although AudioToggle::Awake() switches off the entity of
    // such a toggle.
    registry.Enum<Toggles>("Toggles", {{"MusicDeprecated", 0}, {"Sounds", 1}, {"Vibro", 2}, {"FX", 3}, {"Music", 4}, {"Voice", 5}});

    // By these defaults the component loops its first clip in the MUSIC group at volume 1 without
    // a fade, and does nothing when that clip is already the group's current one.
    registry.Component<PlaySoundOnStart>("PlaySoundOnStart")
        .Base("Behaviour")
        .Field("_playType", &PlaySoundOnStart::_playType, SoundPlayType::SingleClip)
        .Custom(
            "_clips", [](PlaySoundOnStart& c, const Engine::Json& json, Engine::ReadContext& context) { return ReadClips(c, json, context); },
            [](const PlaySoundOnStart& c, Engine::WriteContext&) { return WriteClips(c); })
        .Field("_clipPaths", &PlaySoundOnStart::_clipPaths)
        .Field("_group", &PlaySoundOnStart::_group, StreamGroup::MUSIC)
        .Field("_volume", &PlaySoundOnStart::_volume, 1.0f)
        .Field("_fadeInTime", &PlaySoundOnStart::_fadeInTime, 0.0f)
        .Field("_loop", &PlaySoundOnStart::_loop, true)
        .Field("_overrideIfPlaying", &PlaySoundOnStart::_overrideIfPlaying, false)
        .Field("_stopOnDestroy", &PlaySoundOnStart::_stopOnDestroy, false);
    registry.Component<::Audio::PlayMusicOnStart>("PlayMusicOnStart")
        .Base("Behaviour")
        .Field("_music", &::Audio::PlayMusicOnStart::_music, std::string("music"));
    registry.Component<ButtonClickSound>("ButtonClickSound").Base("Behaviour").Method("Play", &ButtonClickSound::Play);
    // The base is ToggleButton because AudioToggle builds on its Awake() and SetToggle().
    registry.Component<AudioToggle>("AudioToggle")
        .Base("ToggleButton")
        .Field("ToggleType", &AudioToggle::ToggleType, Toggles::Sounds);

    Utility::HiddenMenuExtensions::AddUtility(registry, "Vorn.Audio.AudioControllerBase", "AddMuteMusicToHiddenMenu", 0,
                                              &AudioControllerBase::AddMuteMusicToHiddenMenu);
    // From here on, calling audioFollowsTimeScale passes the flag on to the audio controller.
    HiddenInformation::audioFollowsTimeScale = [](bool follow) { AudioControllerBase::ChangeHandleTimeScaleForAudio(follow); };
}

}  // namespace Vorn::Audio
