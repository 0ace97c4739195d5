/*
 * Runs the video scene from the shared queue: Awake mutes the music, keeps the screen awake and
 * opens the first video, and the player's events carry on from there. A video normally passes
 * through InitVideoPlayable, OnPrepared, OnStarted and OnEnded, which fades to the next one or
 * offers the buttons. The scene stays covered until the first video is prepared. SkipVideo and
 * OnError leave the scene, after which leaving_ stops prepared, ended and error events from
 * acting. OnDestroy puts back what Awake changed and drops the queue.
 */
#include "framework/media/VideoPlayback.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/VornSettings.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/media/VideoHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/scenes/TransitionHandler.h"

namespace Vorn::Video {

namespace {
using Audio::AudioControllerBase;
using SceneManagement::SceneLoaderBase;

using SceneManagement::TransitionHandler;

Audio::AudioStreamContainer& Music() { return AudioControllerBase::GetGroup(Audio::AudioGroupSettings::MUSIC); }
Audio::AudioStreamContainer& Voice() { return AudioControllerBase::GetGroup(Audio::AudioGroupSettings::VOICE); }

// A file below the streaming-assets folder, a file URL, or an absolute path.
std::string LocalUrl(const std::string& path) {
    if (path.find("file://") != std::string::npos) return path;
    // The cached copy of a downloaded video may arrive as an absolute path, which must not get the
    // streaming-assets folder put in front.
    if (std::filesystem::path(path).is_absolute()) return path;
    return Engine::Platform::StreamingAssetsPath() + "/" + path;
}
}  // namespace

std::shared_ptr<VideoHandler> VideoPlayback::Current() const {
    auto* queue = VideoHandler::Queue();
    // Null covers a discarded queue as well as an index past the end, which is where the index
    // stands once the last video has ended.
    if (!queue || currentVideoIndex < 0 || static_cast<size_t>(currentVideoIndex) >= queue->size()) return nullptr;
    return (*queue)[static_cast<size_t>(currentVideoIndex)];
}

void VideoPlayback::Awake() {
    auto* queue = VideoHandler::Queue();
    if (!queue || queue->empty()) {
        TransitionHandler::Stop();
        Engine::Log::Error("Info of Video are not found. This Scene must be loaded by VideoPlayback logic.");
        // With leaving_ set and entered_ still false, later skips do nothing and OnDestroy
        // restores nothing, since nothing was changed yet.
        leaving_ = true;
        SceneLoaderBase::SwitchToScene(VornSettings::settings().first_scene_name);
        return;
    }
    entered_ = true;
    lastSleepTimeout = Engine::Platform::SleepTimeout();
    Engine::Platform::SetSleepTimeout(-1);
    // Holds true when the music was already muted, despite the name. OnDestroy passes it back to
    // Mute, so music that was muted before stays muted.
    musicEnabledBefore = Music().IsMuted();
    if (!musicEnabledBefore) Music().Mute(true, false);
    OrderedViewsManager::AddView(this, kOrder);

    if (auto handler = SceneLoaderBase::GetTransitionHandler()) {
        // With no fade-out time the running transition uncovers the scene at once, and the
        // receiver then covers it again until the video is prepared. Without a transition there is
        // no such callback, so the cover is put up directly.
        handler->fade_out_duration = 0.0f;
        ServiceFade::AddReceiver(this);
        listeningFade_ = true;
    } else {
        Cover();
    }
    if (Engine::VideoPlayer* video = player.Get()) {
        Engine::Ref<VideoPlayback> self(this);
        video->SetPlayOnAwake(false);
        video->SetLooping(false);
        // The listeners are added before InitVideoPlayable calls Prepare, so an early prepared or
        // error event is not missed.
        video->ErrorReceived().Add(Engine::Delegate<void(Engine::VideoPlayer&, const std::string&)>::Lambda(
            [self](Engine::VideoPlayer&, const std::string& why) {
                if (self) self->OnError(why);
            },
            this));
        video->LoopPointReached().Add(Engine::Delegate<void(Engine::VideoPlayer&)>::Lambda(
            [self](Engine::VideoPlayer&) {
                if (self) self->OnEnded();
            },
            this));
        video->Started().Add(Engine::Delegate<void(Engine::VideoPlayer&)>::Lambda(
            [self](Engine::VideoPlayer&) {
                if (self) self->OnStarted();
            },
            this));
        video->Prepared().Add(Engine::Delegate<void(Engine::VideoPlayer&)>::Lambda(
            [self](Engine::VideoPlayer&) {
                if (self) self->OnPrepared();
            },
            this));
    }
    InitVideoPlayable();
}

void VideoPlayback::Cover() {
    ServiceFade::SetAlpha(1.0f);
    ServiceFade::ShowLoadingUI();
}

void VideoPlayback::OnScreenBecameFullyVisible() {
    // The transition has uncovered the scene; keep it covered until the video is ready.
    Cover();
}

void VideoPlayback::InitVideoPlayable() {
    auto video = Current();
    Engine::VideoPlayer* screen = player.Get();
    // Also ends a delayed call from a fade: if the scene was skipped meanwhile, the queue is gone
    // and Current() gives null.
    if (!video || !screen) return;
    screen->Stop();
    switch (video->videoMode) {
        case VideoMode::LocalPath: screen->SetUrl(LocalUrl(video->videoSource)); break;
        case VideoMode::URLAndCache: screen->SetUrl(video->videoSource); break;
        case VideoMode::VideoClip:
        case VideoMode::AssetBundle:
            if (video->videoClip) {
                screen->SetClip(video->videoClip);
            } else {
                screen->SetUrl({});  // nothing to open: the player reports the error and the video is skipped
            }
            break;
    }
    screen->SetAspectRatio(video->aspectRatio);
    // Cleared for each video, so OnStarted does not start the previous video's separate sound over
    // one that brings its own.
    hasAudioInfo_ = false;
    if (video->audioMode == AudioMode::AudioClip || video->audioMode == AudioMode::AudioName) {
        audioInfo = video->audioMode == AudioMode::AudioClip
                        ? AudioControllerBase::Play(video->audioClip ? video->audioClip->Clip() : nullptr)
                        : AudioControllerBase::Play(video->audioName);
        // The separate sound is only set up here. OnStarted starts it, so it begins with the
        // picture and not during preparation.
        audioInfo.LikeVoice().Volume(video->volume);
        hasAudioInfo_ = true;
        screen->SetAudioOutputMode(Engine::VideoAudioOutputMode::None);
    } else {
        screen->SetAudioOutputMode(Engine::VideoAudioOutputMode::Direct);
        screen->SetMute(Voice().IsMuted());
        // The video's own sound follows the VOICE group by hand: a group multiplier of 0.5 and a
        // video volume of 0.8 give 0.4. Mute and volume are read once per video.
        screen->SetVolume(Voice().VolumeMultiplierForStreams() * video->volume);
    }
    screen->Prepare();
}

void VideoPlayback::OnPrepared() {
    if (leaving_) return;
    if (listeningFade_) {
        // Must come before the fade-in; otherwise a transition that finishes late would call back
        // and cover the playing video.
        ServiceFade::RemoveReceiver(this);
        listeningFade_ = false;
    }
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0.0f, 0.5f, {});
    if (Engine::VideoPlayer* screen = player.Get()) screen->Play();
}

void VideoPlayback::OnStarted() {
    // A repeated started event does not start the sound a second time.
    if (hasAudioInfo_ && !audioInfo.isSoundStarted()) audioInfo.Start();
}

void VideoPlayback::OnEnded() {
    if (leaving_) return;
    if (auto video = Current()) video->CallComplete();
    // Moved on after the completion has run, so SkipVideo, which begins at this index, does not
    // run it again.
    ++currentVideoIndex;
    auto* queue = VideoHandler::Queue();
    // The size is read anew each time, so a video queued during playback is still played.
    if (queue && static_cast<size_t>(currentVideoIndex) < queue->size()) {
        ServiceFade::FadeScreen(1.0f, 0.5f, [self = Engine::Ref<VideoPlayback>(this)] {
            if (self) self->InitVideoPlayable();
        });
        return;
    }
    AnimateButtons(true);
}

// A video that cannot be opened ends the whole visit, not just its own turn: SkipVideo completes
// the remaining videos and opens the next scene.
void VideoPlayback::OnError(const std::string& message) {
    if (leaving_) return;
    TransitionHandler::Stop();
    if (listeningFade_) {
        ServiceFade::RemoveReceiver(this);
        listeningFade_ = false;
    }
    Engine::Log::Error("Video playback skipped with error: " + message);
    SkipVideo();
}

void VideoPlayback::SkipVideo() {
    if (leaving_) return;
    // Set before the completions run, so a completion that calls SkipVideo or RestartVideo has no
    // effect.
    leaving_ = true;
    if (Engine::VideoPlayer* screen = player.Get()) screen->Stop();
    std::string next;
    if (auto* queue = VideoHandler::Queue()) {
        // Skipping the second of three videos runs the completions at 1 and 2. After the last has
        // ended, the index is 3 and none are left to run.
        for (size_t i = static_cast<size_t>(std::max(currentVideoIndex, 0)); i < queue->size(); ++i) (*queue)[i]->CallComplete();
        // Copied out, because discarding the queue may destroy the record that holds the name.
        if (!queue->empty()) next = queue->back()->nextScene;
    }
    VideoHandler::DiscardQueue();
    // A video without a next scene must not leave the child on a dim screen.
    if (next.empty()) next = VornSettings::settings().first_scene_name;
    SceneLoaderBase::SwitchToScene(next, -1.0f);
}

void VideoPlayback::RestartVideo() {
    if (leaving_) return;
    if (auto video = Current()) {
        // A separate sound is stopped by name, as stopping the player does not reach it. After the
        // last video Current() is null and there is nothing to stop.
        if (video->audioMode == AudioMode::AudioName) AudioControllerBase::StopSound(video->audioName);
        if (video->audioMode == AudioMode::AudioClip && video->audioClip && video->audioClip->Clip())
            AudioControllerBase::StopSound(video->audioClip->Clip()->Name());
    }
    AnimateButtons(false);
    // Replay begins with the first video of the queue, not with the one on screen.
    currentVideoIndex = 0;
    ServiceFade::FadeScreen(1.0f, 0.5f, [self = Engine::Ref<VideoPlayback>(this)] {
        if (self) self->InitVideoPlayable();
    });
}

void VideoPlayback::AnimateButtons(bool offer) {
    offering_ = offer;
    // Two animations at once would both write the same sizes and places, so the earlier one ends
    // first.
    StopRoutine(animation_);
    animation_ = StartRoutine(Animate(Engine::Ref<VideoPlayback>(this), offer));
}

Engine::Routine VideoPlayback::Animate(Engine::Ref<VideoPlayback> self, bool offer) {
    // Over 0.5 s of real time: the dim, the continue button's place and both buttons' sizes.
    struct Span {
        float alpha;
        Engine::Vector2 skipPosition;
        Engine::Vector2 skipSize;
        Engine::Vector2 restartSize;
    };
    auto now = [&]() -> Span {
        Span s{0, {}, {}, {}};
        if (auto* image = self->fadeImage.Get()) s.alpha = image->GetColor().a;
        if (auto* skip = self->skipBtnRect.Get()) {
            // Offering moves the button by local position and the way back by anchored position.
            // The start must be read in the same space that is written below, or the button would
            // jump.
            const auto p = offer ? Engine::Vector2{skip->LocalPosition().x, skip->LocalPosition().y} : skip->AnchoredPosition();
            s.skipPosition = p;
            s.skipSize = skip->SizeDelta();
        }
        if (auto* restart = self->restartBtnRect.Get()) s.restartSize = restart->SizeDelta();
        return s;
    };
    // Starting from the current values lets a reversed animation go on from wherever the other one
    // stopped.
    const Span from = now();
    const Span to = offer ? Span{self->fadeAplha, {100, 0}, {middleSize, middleSize}, {middleSize, middleSize}}
                          : Span{0.0f, {-55, -55}, {normalSize, normalSize}, {0, 0}};
    float t = 0.0f;
    while (true) {
        // Unscaled time keeps the buttons moving while the game is paused. A frame of 0.125 s adds
        // 0.25, so four such frames finish it, and the cap makes the last step land exactly on the
        // target.
        t = std::min(1.0f, t + Engine::Time::UnscaledDeltaTime() / 0.5f);
        auto lerp = [t](float a, float b) { return a + (b - a) * t; };
        auto lerp2 = [&](Engine::Vector2 a, Engine::Vector2 b) { return Engine::Vector2{lerp(a.x, b.x), lerp(a.y, b.y)}; };
        if (auto* image = self->fadeImage.Get()) {
            auto color = image->GetColor();
            color.a = lerp(from.alpha, to.alpha);
            image->SetColor(color);
        }
        if (auto* skip = self->skipBtnRect.Get()) {
            const auto p = lerp2(from.skipPosition, to.skipPosition);
            if (offer) {
                skip->SetLocalPosition({p.x, p.y, 0});
            } else {
                skip->SetAnchoredPosition(p);
            }
            skip->SetSizeDelta(lerp2(from.skipSize, to.skipSize));
        }
        if (auto* restart = self->restartBtnRect.Get()) restart->SetSizeDelta(lerp2(from.restartSize, to.restartSize));
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
}

void VideoPlayback::OnVisibilityChanged(bool visible) {
    if (Engine::VideoPlayer* screen = player.Get()) {
        // Only a playing video is paused and only a paused one resumed, so one still being
        // prepared is not started early.
        if (!visible && screen->IsPlaying()) screen->Pause();
        if (visible && screen->IsPaused()) screen->Play();
    }
}

void VideoPlayback::OnDestroy() {
    if (listeningFade_) ServiceFade::RemoveReceiver(this);
    // When Awake turned back at an empty queue, the saved mute and sleep values were never filled
    // in and must not be applied.
    if (!entered_) return;
    OrderedViewsManager::RemoveView(this);
    Music().Mute(musicEnabledBefore, false);
    Engine::Platform::SetSleepTimeout(lastSleepTimeout);
    // Drops the queue even when the scene was left without SkipVideo, so its videos do not turn up
    // in the next visit.
    VideoHandler::DiscardQueue();
}

}  // namespace Vorn::Video
