/*
 * Turns a video record into an entry of the process-wide queue and opens the scene that plays it.
 * Play() first asks for whatever the record's source needs, a download or a bundle, then queues
 * the record and switches scene. Both loads report back through weak pointers and change the
 * record in place, so the playing scene finds a local path or a clip in it.
 */
#include "framework/media/VideoHandler.h"

#include <filesystem>

#include "engine/bundles/ContentBundle.h"
#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/video/VideoPlayer.h"
#include "framework/scenes/BundlesManager.h"
#include "framework/core/CatchedException.h"
#include "framework/core/VornSettings.h"
#include "framework/media/LoadableVideo.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::Video {

using SceneManagement::SceneLoaderBase;

void VideoHandler::SetLocalVideoPath(const std::string& path) {
    if (path.empty()) return;
    // Changing the mode along with the source makes playback open the cached file instead of the
    // address.
    videoMode = VideoMode::LocalPath;
    videoSource = path;
}

void VideoHandler::CallComplete() {
    if (!complete) return;
    // A throwing completion is logged here, so a caller that runs several in a row still reaches
    // the others.
    try {
        complete();
    } catch (...) {
        CatchedException::LogCurrent("VideoHandler");
    }
}

namespace {
// The player reads files: a video from a bundle is written once into the temporary cache,
// named by a hash of the bundle and the asset.
std::shared_ptr<Engine::VideoClipAsset> ExtractVideo(Engine::ContentBundle& bundle, const std::string& name) {
    std::string error;
    auto bytes = bundle.ReadAsset(name, {}, &error);
    if (!bytes) return nullptr;
    const std::string folder = Engine::Platform::TemporaryCachePath() + "/BundleVideos/";
    std::error_code ec;
    // The error code form does not throw; a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(folder, ec);
    // The line break between the names keeps "ab" + "c" apart from "a" + "bc". The same pair gives
    // the same path again, so repeated plays do not pile up files.
    const std::string path = folder + Engine::Hash::Sha256Hex(bundle.Name() + "\n" + name).substr(0, 32) + ".video";
    if (!Engine::Platform::WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))) {
        Engine::Log::Error(std::string(VideoHandler::log_prefix) + "cannot write " + path);
        return nullptr;
    }
    return std::make_shared<Engine::VideoClipAsset>(path);
}
}  // namespace

bool VideoHandler::QueueBundleVideo() {
    if (!VornSettings::AllowedAssetBundles()) {
        Engine::Log::Error(std::string(log_prefix) + "Play video skipped because Asset Bundle Storage disabled in Vorn Settings.");
        return false;
    }
    try {
        // Weak, so a pending bundle load does not keep a record alive after the queue has dropped
        // it.
        std::weak_ptr<VideoHandler> weak = weak_from_this();
        const std::string name = videoSource;
        const int index = bundleIndex;
        AssetBundles::BundlesManager::LoadForNextScene(index, [weak, name, index](std::shared_ptr<Engine::ContentBundle> bundle) {
            auto self = weak.lock();
            if (!self) return;
            if (!bundle) {
                Engine::Log::Error("LoadAssetAsync: AssetBundle with index " + std::to_string(index) + " not found.");
                return;
            }
            self->videoClip = ExtractVideo(*bundle, name);
            if (!self->videoClip) Engine::Log::Error(std::string(log_prefix) + "Video " + name + " not found in AssetBundle.");
        });
        // True means that the load was requested, not that the clip exists: a missing bundle or
        // asset is only logged later and leaves videoClip as it was.
        return true;
    } catch (...) {
        CatchedException::LogCurrent("Play video skipped.");
        return false;
    }
}

std::shared_ptr<VideoHandler> VideoHandler::Play() {
    // Throws std::bad_weak_ptr unless a shared_ptr already owns this record.
    auto self = shared_from_this();
    if (videoMode == VideoMode::URLAndCache) {
        auto loader = std::make_shared<LoadableVideo>(videoSource);
        std::weak_ptr<VideoHandler> weak = self;
        loader->OnVideoCached([weak](const std::string& path) {
            if (auto record = weak.lock()) record->SetLocalVideoPath(path);
        });
        loader->LoadForNextScene();
    } else if (videoMode == VideoMode::AssetBundle && !QueueBundleVideo()) {
        // The record is returned but not queued, and the scene does not change.
        return self;
    }
    if (!videoQueue) videoQueue = std::make_unique<std::vector<std::shared_ptr<VideoHandler>>>();
    videoQueue->push_back(self);
    const std::string& videoScene = VornSettings::settings().video_player_scene_name;
    // In the first two cases the record just waits in the queue. If the video scene is playing, it
    // is picked up when the videos before it have ended.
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
