/*
 * Makes the video components usable from authored data by describing their properties, enums and
 * callable methods to the type registry, and teaches Resources to load video files. Both
 * components take their clip through the shared ClipField() helper, which reads an asset reference
 * and passes it to the component's own setter. The order in which properties are registered
 * carries meaning, because some setters change what an earlier one chose.
 */
#include "engine/video/VideoRegistration.h"

#include "engine/core/AssetField.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/video/SplashVideo.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {
namespace {

bool ReadClip(std::shared_ptr<VideoClipAsset>& out, const Json& json, ReadContext& context) {
    return ReadAssetField(out, json, context, "video");
}

Json WriteClip(const std::shared_ptr<VideoClipAsset>& clip) { return WriteAssetField(clip); }

// Works for a component type with Clip() and SetClip(), so VideoPlayer and SplashVideo read and
// write "clip" alike.
template <class T>
void ClipField(TypeBuilder<T>& type) {
    type.Custom(
        "clip",
        [](T& target, const Json& json, ReadContext& context) {
            std::shared_ptr<VideoClipAsset> clip;
            // A failed read returns before the setter, so the target keeps the clip and source it
            // had.
            if (!ReadClip(clip, json, context)) return false;
            target.SetClip(std::move(clip));
            return true;
        },
        [](const T& target, WriteContext&) { return WriteClip(target.Clip()); });
}

}  // namespace

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.Type<VideoClipAsset>("VideoClip").Base("Asset");
    // The numbers follow the declaration order of the C++ enum; reordering the enumerators means
    // changing them here too.
    registry.Enum<VideoSource>("VideoSource", {{"VideoClip", 0}, {"Url", 1}});
    registry.Enum<VideoAudioOutputMode>("VideoAudioOutputMode", {{"None", 0}, {"Direct", 1}});
    // Data knows this enum as "VideoAspectRatio", while the C++ type is VideoAspectMode.
    registry.Enum<VideoAspectMode>("VideoAspectRatio", {{"NoScaling", 0},
                                                        {"FitVertically", 1},
                                                        {"FitHorizontally", 2},
                                                        {"FitInside", 3},
                                                        {"FitOutside", 4},
                                                        {"Stretch", 5}});

    // "source" comes after "clip" and "url": setting either also picks it as the source, so
    // an authored source must have the last word.
    auto player = registry.Component<VideoPlayer>("VideoPlayer");
    player.Base("Behaviour");
    // Registered before "url": with both authored and no "source", SetUrl() runs last and the URL
    // is what plays.
    ClipField(player);
    // The values pass through the ordinary setters, with their checks and side effects: a negative
    // "targetSize" makes SetTargetSize() throw std::invalid_argument, and "targetRenderer" marks
    // the shown sprite as out of date.
    player.Property("url", &VideoPlayer::Url, [](VideoPlayer& p, const std::string& url) { p.SetUrl(url); })
        .Property("source", &VideoPlayer::Source, &VideoPlayer::SetSource)
        .Property("playOnAwake", &VideoPlayer::PlayOnAwake, &VideoPlayer::SetPlayOnAwake)
        .Property("isLooping", &VideoPlayer::IsLooping, &VideoPlayer::SetLooping)
        .Property("aspectRatio", &VideoPlayer::AspectRatio, &VideoPlayer::SetAspectRatio)
        .Property("audioOutputMode", &VideoPlayer::AudioOutputMode, &VideoPlayer::SetAudioOutputMode)
        .Property("mute", &VideoPlayer::Mute, &VideoPlayer::SetMute)
        .Property("volume", &VideoPlayer::Volume, &VideoPlayer::SetVolume)
        .Property("lockstep", &VideoPlayer::Lockstep, &VideoPlayer::SetLockstep)
        .Property("targetRenderer", &VideoPlayer::TargetRenderer, &VideoPlayer::SetTargetRenderer)
        .Property("targetSize", &VideoPlayer::TargetSize, &VideoPlayer::SetTargetSize)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);

    auto splash = registry.Component<SplashVideo>("SplashVideo");
    splash.Base("Behaviour");
    // Clip before url here as well, but this component registers no "source" property to settle
    // the choice afterwards.
    ClipField(splash);
    splash.Property("url", &SplashVideo::Url, [](SplashVideo& s, const std::string& url) { s.SetUrl(url); })
        .Property("playOnAwake", &SplashVideo::PlayOnAwake, &SplashVideo::SetPlayOnAwake)
        .Property("skippable", &SplashVideo::Skippable, &SplashVideo::SetSkippable)
        .Property("aspectRatio", &SplashVideo::AspectRatio, &SplashVideo::SetAspectRatio)
        .Property("backgroundColor", &SplashVideo::BackgroundColor, &SplashVideo::SetBackgroundColor)
        .Property("audioOutputMode", &SplashVideo::AudioOutputMode, &SplashVideo::SetAudioOutputMode)
        .Property("volume", &SplashVideo::Volume, &SplashVideo::SetVolume)
        .Property("destroyWhenDone", &SplashVideo::DestroyWhenDone, &SplashVideo::SetDestroyWhenDone)
        .Method("Play", &SplashVideo::Play)
        .Method("Skip", &SplashVideo::Skip);

    // The loader ignores the bytes it is given and keeps just the path. The player opens that path
    // later, so the file must still be there when playback is prepared.
    Resources::RegisterLoader({".mp4", ".webm", ".ogv"}, "VideoClip",
                              [](const std::string& file, std::span<const std::uint8_t>) -> std::shared_ptr<Object> {
                                  return std::make_shared<VideoClipAsset>(file);
                              });
}

}  // namespace Engine
