#include "framework/media/VideoHandler.h"

#include "engine/core/Log.h"
#include "framework/core/CatchedException.h"
#include "framework/core/VornSettings.h"
#include "framework/media/LoadableVideo.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::Video {

using SceneManagement::SceneLoaderBase;

void VideoHandler::SetLocalVideoPath(const std::string& path) {
    if (path.empty()) return;
    videoMode = VideoMode::LocalPath;
    videoSource = path;
}

void VideoHandler::CallComplete() {
    if (!complete) return;
    try {
        complete();
    } catch (...) {
        CatchedException::LogCurrent("VideoHandler");
    }
}

bool VideoHandler::QueueBundleVideo() {
    if (!VornSettings::AllowedAssetBundles()) {
        Engine::Log::Error(std::string(log_prefix) + "Play video skipped because Asset Bundle Storage disabled in Vorn Settings.");
        return false;
    }
    try {
        if (!bundleVideoLoader) throw std::runtime_error("no bundle manager is plugged in");
        std::weak_ptr<VideoHandler> weak = weak_from_this();
        const std::string name = videoSource;
        bundleVideoLoader(bundleIndex, name, [weak, name](std::shared_ptr<Engine::VideoClipAsset> clip) {
            auto self = weak.lock();
            if (!self) return;
            if (!clip) Engine::Log::Error(std::string(log_prefix) + "Video " + name + " not found in AssetBundle.");
            self->videoClip = std::move(clip);
        });
        return true;
    } catch (...) {
        CatchedException::LogCurrent("Play video skipped.");
        return false;
    }
}

std::shared_ptr<VideoHandler> VideoHandler::Play() {
    auto self = shared_from_this();
    if (videoMode == VideoMode::URLAndCache) {
        auto loader = std::make_shared<LoadableVideo>(videoSource);
        std::weak_ptr<VideoHandler> weak = self;
        loader->OnVideoCached([weak](const std::string& path) {
            if (auto record = weak.lock()) record->SetLocalVideoPath(path);
        });
        loader->LoadForNextScene();
    } else if (videoMode == VideoMode::AssetBundle && !QueueBundleVideo()) {
        return self;
    }
    if (!videoQueue) videoQueue = std::make_unique<std::vector<std::shared_ptr<VideoHandler>>>();
    videoQueue->push_back(self);
    const std::string& videoScene = VornSettings::settings().video_player_scene_name;
    if (SceneLoaderBase::IsLoadingLevel()) {
        Engine::Log::Warning(std::string(log_prefix) + "Play video delayed because Scene transition still in progress.");
    } else if (SceneLoaderBase::GetCurrentSceneName() == videoScene) {
        Engine::Log::Warning(std::string(log_prefix) + "Play video delayed because current scene already played video.");
    } else {
        SceneLoaderBase::SwitchToScene(videoScene, -1.0f);
    }
    return self;
}

}  // namespace Vorn::Video
