#pragma once
// Video pieces designers place in scenes: a button that plays a video, a component that
// downloads a list of videos into the cache one after another, and the start-up splash.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/media/VideoHandler.h"

namespace Vorn::Video {

class LoadableVideo;

// A click (while its control is interactable) plays `videoInfo`.
class PlayVideoButton : public PointerClickBase {
public:
    VideoHandler videoInfo;

protected:
    void Click(Engine::PointerEventData& eventData) override;
    virtual void Click();
};

// Keeps its object across scenes and downloads root + each address into the cache, one after
// another, skipping empty and cached ones.
class DownloadAndCacheVideos : public Engine::Behaviour {
public:
    std::string root;
    std::vector<std::string> urlVideo;
    bool awakeCacheInEditor = true;
    int index = 0;

    void Start() override;
    void PrepareAll();
    void StopPrepare() { index = 2147483647; }
    void LoadVideo();

private:
    std::shared_ptr<LoadableVideo> loading_;
};

// The start-up splash: the settings' `splash_video_path` full screen on white, filling the
// screen, not skippable.
class SplashMovie {
public:
    static void Play();
};

}  // namespace Vorn::Video
