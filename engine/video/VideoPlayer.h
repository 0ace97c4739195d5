#pragma once
// Video in scenes. VideoPlayer plays a clip, a local file or a URL on its entity and shows the
// picture on a SpriteRenderer (its own, or the one `targetRenderer` names). VideoClipAsset is
// how a video file found by path (content/Resources/Intro/Logo.mp4) becomes something data
// can refer to.
//
// The player advances in its own Update() with the frame's unscaled delta, so it plays through
// the game's pause; nothing else has to be called per frame. Events are raised from Update()
// on the main thread; a throwing subscriber is logged and the others still run.
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoFit.h"
#include "engine/video/VideoPicture.h"
#include "engine/video/VideoPlaybackCore.h"

namespace Engine {

class VideoAudioOutput;

// A video file loaded through Resources (.mp4, .webm, .ogv). It only records where the file
// is: decoding starts when a player plays it.
class VideoClipAsset final : public Asset {
public:
    explicit VideoClipAsset(std::string file);
    const std::string& FilePath() const { return file_; }

private:
    std::string file_;
};

enum class VideoSource { VideoClip, Url };
// None: the sound is not decoded at all. Direct: it plays through the audio layer.
enum class VideoAudioOutputMode { None, Direct };

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // ---- what plays ----
    VideoSource Source() const { return source_; }
    void SetSource(VideoSource source) { source_ = source; }
    const std::shared_ptr<VideoClipAsset>& Clip() const { return clip_; }
    // Also makes the clip the source.
    void SetClip(std::shared_ptr<VideoClipAsset> clip);
    // A file path (relative to the working folder) or a file, http or https URL.
    const std::string& Url() const { return url_; }
    // Also makes the URL the source.
    void SetUrl(std::string url);
    // The path or URL the next Prepare() or Play() opens (a different one than playing stops
    // the old); empty when nothing is set.
    std::string ResolvedSource() const;

    // ---- how it plays ----
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // At the end, loopPointReached is raised and playback starts over.
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    VideoAudioOutputMode AudioOutputMode() const { return audioMode_; }
    // Takes effect at the next prepare.
    void SetAudioOutputMode(VideoAudioOutputMode mode) { audioMode_ = mode; }
    bool Mute() const { return core_.IsMuted(); }
    void SetMute(bool mute) { core_.SetMuted(mute); }
    float Volume() const { return core_.Volume(); }
    // Clamped to 0..1 where applied.
    void SetVolume(float volume) { core_.SetVolume(volume); }
    // Pictures never lag the clock: Update() waits for the decoder. For tests, replays and
    // screenshots; the game leaves it off.
    bool Lockstep() const { return lockstep_; }
    void SetLockstep(bool lockstep);

    // ---- where it shows ----
    // Null: the SpriteRenderer on the player's entity, if any.
    const Ref<SpriteRenderer>& TargetRenderer() const { return target_; }
    void SetTargetRenderer(Ref<SpriteRenderer> renderer) { target_ = std::move(renderer); ++fitGeneration_; }
    // The box the picture is fitted into, in the target's local units, by AspectRatio().
    // Zero: the picture's own pixel size at 100 pixels a unit.
    Vector2 TargetSize() const { return targetSize_; }
    void SetTargetSize(Vector2 size);
    VideoAspectMode AspectRatio() const { return aspect_; }
    void SetAspectRatio(VideoAspectMode mode) { aspect_ = mode; ++fitGeneration_; }

    // ---- control ----
    // Opens the source in the background; `prepared` (or `errorReceived`) follows.
    void Prepare();
    // Prepares first when needed; resumes a pause; after the end starts over.
    void Play();
    void Pause();
    // Back to the start and unprepared; the last picture stays on the target.
    void Stop();

    bool IsPrepared() const { return core_.IsPrepared(); }
    bool IsPlaying() const { return core_.IsPlaying(); }
    bool IsPaused() const { return core_.IsPaused(); }
    // Seconds from the start of the playthrough.
    double Time() const { return core_.Time(); }
    // Seconds; 0 until prepared or when the source does not tell.
    double Length() const { return core_.Info().duration; }
    int Width() const { return core_.Info().width; }
    int Height() const { return core_.Info().height; }
    // The last failure; empty when none.
    const std::string& Error() const { return core_.Error(); }

    // The picture; null before the first one. Its pixels change in place as the video plays.
    const std::shared_ptr<Texture>& GetTexture() const { return picture_.GetTexture(); }
    // The sprite over the picture that the target shows; null before the first picture.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }

    // ---- events ----
    Event<VideoPlayer&>& Prepared() { return prepared_; }
    // Each playthrough, not on resuming a pause.
    Event<VideoPlayer&>& Started() { return started_; }
    // The end of each playthrough (also when looping); never after an error.
    Event<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }
    Event<VideoPlayer&, const std::string&>& ErrorReceived() { return errorReceived_; }

    // The direct sound output while one is in use (diagnostics and tests).
    const std::shared_ptr<VideoAudioOutput>& DirectOutput() const { return output_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplySource();
    void ShowOnTarget();
    SpriteRenderer* ResolveTarget();

    VideoPlaybackCore core_;
    VideoPicture picture_;
    std::shared_ptr<VideoAudioOutput> output_;
    std::shared_ptr<Sprite> sprite_;

    VideoSource source_ = VideoSource::VideoClip;
    std::shared_ptr<VideoClipAsset> clip_;
    std::string url_;
    bool playOnAwake_ = true;
    bool looping_ = false;
    bool lockstep_ = false;
    VideoAudioOutputMode audioMode_ = VideoAudioOutputMode::Direct;
    VideoAspectMode aspect_ = VideoAspectMode::FitInside;
    Vector2 targetSize_;
    Ref<SpriteRenderer> target_;

    // What the sprite on the target was made for; a change makes a new one.
    std::uint64_t fitGeneration_ = 0;
    std::uint64_t shownFit_ = ~std::uint64_t{0};
    std::uint64_t shownTexture_ = ~std::uint64_t{0};
    int shownOn_ = 0;  // instance id of the renderer last given the sprite
    bool noTargetLogged_ = false;

    Event<VideoPlayer&> prepared_;
    Event<VideoPlayer&> started_;
    Event<VideoPlayer&> loopPointReached_;
    Event<VideoPlayer&, const std::string&> errorReceived_;
};

// Where a picture of frameWidth x frameHeight goes inside a box of `box` units (aspect kept
// or not, by mode): the part of the picture shown, in texture pixels from the bottom left,
// and its size in units. Modes that overflow the box are cropped to it; a zero box takes the
// picture's own size at 100 pixels a unit.
struct VideoSpriteFit {
    Rect textureRect;
    Vector2 size;
};
VideoSpriteFit FitVideoToBox(VideoAspectMode mode, int frameWidth, int frameHeight, Vector2 box);

}  // namespace Engine
