#pragma once
// The component of the video scene: plays the queued videos one after the other, full
// screen above every panel (ordered view -50), with the music muted (restored, unsaved, when
// the scene is left) and the screen kept awake. After the last video the screen dims and the
// continue and replay buttons grow; continue (or a skip at any time) runs the remaining
// videos' completions and opens the last video's next scene, the first scene when it names
// none. Entered without a queued video it goes back to the first scene.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/media/AudioHandler.h"
#include "framework/scenes/IFadeCallbackReceiver.h"

namespace Engine {
class Image;
class RectTransform;
class VideoPlayer;
}  // namespace Engine

namespace Vorn::Video {

class VideoHandler;

class VideoPlayback : public Engine::Behaviour, public IOrderedView, public IFadeCallbackReceiver {
public:
    static constexpr float middleSize = 150.0f;
    static constexpr float normalSize = 100.0f;
    static constexpr int kOrder = -50;

    Engine::Ref<Engine::VideoPlayer> player;
    Engine::Ref<Engine::RectTransform> skipBtnRect;
    Engine::Ref<Engine::RectTransform> restartBtnRect;
    Engine::Ref<Engine::Image> fadeImage;
    float fadeAplha = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    void SkipVideo();
    void RestartVideo();
    int CurrentVideoIndex() const { return currentVideoIndex; }
    bool IsOffering() const { return offering_; }

    void OnVisibilityChanged(bool visible) override;
    void OnScreenBeganToGetDark() override {}
    void OnScreenBecameFullyVisible() override;

private:
    void InitVideoPlayable();
    void OnPrepared();
    void OnStarted();
    void OnEnded();
    void OnError(const std::string& message);
    void Cover();
    void AnimateButtons(bool offer);
    static Engine::Routine Animate(Engine::Ref<VideoPlayback> self, bool offer);
    std::shared_ptr<VideoHandler> Current() const;

    Audio::AudioHandler audioInfo;
    bool hasAudioInfo_ = false;
    int lastSleepTimeout = 0;
    int currentVideoIndex = 0;
    bool musicEnabledBefore = false;
    bool entered_ = false;
    bool leaving_ = false;
    bool offering_ = false;
    bool listeningFade_ = false;
    Engine::RoutineHandle animation_;
};

}  // namespace Vorn::Video
