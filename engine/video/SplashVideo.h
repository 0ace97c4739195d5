#pragma once
// A clip played full screen in front of everything, then gone: the company splash before the
// first scene. It calls back once, when the clip ends, when it fails, or when the player skips
// it with a tap, a click or Escape (the phone's back key).
//
//   Engine::SplashVideo::Show("content/Video/Splash.mp4", [](Engine::SplashVideoEnd end) {
//       StartGame();                       // whatever the end: ended, failed or skipped
//   });
//
// Drawn as an overlay over every camera and canvas: the background colour over the whole
// screen, the picture on it placed by AspectRatio(). Until the first picture is decoded the
// screen shows the background only, so the scene behind never flashes through.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/render/RenderQueue.h"
#include "engine/video/VideoFit.h"
#include "engine/video/VideoPicture.h"
#include "engine/video/VideoPlaybackCore.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

enum class SplashVideoEnd { Finished, Failed, Skipped };

class SplashVideo : public Behaviour, public IRenderSource {
public:
    SplashVideo();
    ~SplashVideo() override;

    // Plays `pathOrUrl` on a new entity kept across scene loads, calls `done` once and then
    // destroys that entity. Null (logged) without a running engine.
    static Ref<SplashVideo> Show(const std::string& pathOrUrl, std::function<void(SplashVideoEnd)> done = {});

    // ---- what plays ----
    const std::shared_ptr<VideoClipAsset>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<VideoClipAsset> clip) { clip_ = std::move(clip); }
    // Used when no clip is set: a file path or a file, http or https URL.
    const std::string& Url() const { return url_; }
    void SetUrl(std::string url) { url_ = std::move(url); }

    // ---- how ----
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Skippable() const { return skippable_; }
    void SetSkippable(bool skippable) { skippable_ = skippable; }
    VideoAspectMode AspectRatio() const { return aspect_; }
    void SetAspectRatio(VideoAspectMode mode) { aspect_ = mode; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    VideoAudioOutputMode AudioOutputMode() const { return audioMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode mode) { audioMode_ = mode; }
    float Volume() const { return core_.Volume(); }
    void SetVolume(float volume) { core_.SetVolume(volume); }
    // After the end the entity is destroyed (Show() turns it on).
    bool DestroyWhenDone() const { return destroyWhenDone_; }
    void SetDestroyWhenDone(bool destroy) { destroyWhenDone_ = destroy; }
    void SetLockstep(bool lockstep) { core_.SetLockstep(lockstep); }

    // ---- control ----
    // Starts (again, after an end) covering the screen.
    void Play();
    // Ends it now as skipped; nothing when not showing.
    void Skip();
    // From Play() until the end.
    bool IsShowing() const { return showing_; }
    const std::shared_ptr<Texture>& GetTexture() const { return picture_.GetTexture(); }

    // Raised once per showing, after it stopped covering the screen.
    Event<SplashVideoEnd>& Done() { return done_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void CollectOverlay(int screenWidth, int screenHeight, RenderQueue& queue) override;

private:
    void Finish(SplashVideoEnd end, bool mayDestroy = true);
    bool SkipAsked() const;

    VideoPlaybackCore core_;
    VideoPicture picture_;
    std::shared_ptr<VideoAudioSink> output_;
    std::shared_ptr<VideoClipAsset> clip_;
    std::string url_;
    bool playOnAwake_ = true;
    bool skippable_ = true;
    VideoAspectMode aspect_ = VideoAspectMode::FitInside;
    Color background_ = Color(0.0f, 0.0f, 0.0f, 1.0f);
    VideoAudioOutputMode audioMode_ = VideoAudioOutputMode::Direct;
    bool destroyWhenDone_ = false;
    bool showing_ = false;
    bool registered_ = false;
    long long playFrame_ = -1;  // a tap in the frame it started does not skip it
    std::function<void(SplashVideoEnd)> callback_;
    Event<SplashVideoEnd> done_;
};

}  // namespace Engine
